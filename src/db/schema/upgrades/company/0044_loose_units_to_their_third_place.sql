-- A stock correction of all items kept a batch's loose units to two places, where the saving of its line and
-- the correction of one item keep every place that the line gives them. Books holding a batch whose loose
-- units received have a third place may hold figures rounded so: the next opening corrects the stock once.
UPDATE schema_version SET correct_stock = 1
WHERE version < 44
  AND EXISTS (SELECT 1 FROM purch1 p
              WHERE p.boxsize > 1 AND p.not_ef_stk <> 'Y' AND p.rec_type NOT IN ('G', 'T')
                AND (p.quantity + free_packs(p.free, p.deal) - leading_number(p.short_qnt)) * p.boxsize + p.l_qnt
                    <> ROUND((p.quantity + free_packs(p.free, p.deal) - leading_number(p.short_qnt)) * p.boxsize
                             + p.l_qnt, 2));
