-- A carried batch of goods taken back in loose units keeps its loose units and their box size beside the
-- terms of the return that brought it, so that its taxes are shared over as many packs in the new year as in
-- the year that closed it. Batches carried before keep nothing there and are read as they were.
ALTER TABLE l_y_stk
    ADD COLUMN IF NOT EXISTS boxsize INT NOT NULL DEFAULT 0 AFTER adjustment,
    ADD COLUMN IF NOT EXISTS l_qnt DECIMAL(15,3) NOT NULL DEFAULT 0 AFTER item_code;
