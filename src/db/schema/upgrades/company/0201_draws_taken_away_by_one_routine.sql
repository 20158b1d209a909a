-- The draws taken away from a sale line, goods sent back, a write-off or a part a conversion uses go by one
-- routine, which marks the books where a line of their item waits for the goods given back; the routine that
-- did so for sale lines alone is no longer laid, and books made before keep no copy of it.
DROP PROCEDURE IF EXISTS take_away_draws_of_sale_line;
