-- Broken goods are each year's own, counted from its breakage lines. An earlier version's carry into a year in
-- use gave an item that it carried there the broken stock that the item held in the year before, which no
-- rebuild followed. Books holding a carried item with broken stock and no return line of it are corrected once
-- at their next opening, which counts its broken stock afresh.
UPDATE schema_version SET correct_stock = 1
WHERE version < 157
  AND EXISTS (SELECT 1 FROM product1 i
              WHERE i.grp_prod = 'P' AND i.l_y_code <> 0 AND i.brk_stock <> 0
                AND NOT EXISTS (SELECT 1 FROM return2 l WHERE l.item_code = i.item_code));
