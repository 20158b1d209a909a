-- The export leaves the items' totals of the batches it copies to its redraw, which writes them whole, so the
-- routine that added those batches' stock to the totals beforehand is no longer laid; books made before keep
-- no copy of it.
DROP PROCEDURE IF EXISTS post_new_remainders;
