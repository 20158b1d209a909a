-- A retail bill's line (or a job card's), or a line in packs with cases on a bill whose cases count in no
-- quantity, that another program changed in place kept its draws as they were, while every rebuild draws it
-- as it now stands, and earlier triggers marked nothing in books kept by item (the line's update trigger now
-- marks the books). Books holding such a line that moves stock and keeps draws that do not add up to what it
-- takes out (a retail line's loose units and free goods with its whole boxes, to three places; another
-- line's quantity and free goods) are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 202
  AND EXISTS (SELECT 1 FROM c_order1 l
              JOIN c_order h ON h.order_no = l.order_no
              JOIN (SELECT s_rec_no, SUM(quantity) AS drawn FROM c_order3 WHERE rec_type = 'S'
                    GROUP BY s_rec_no) d ON d.s_rec_no = l.s_rec_no
              WHERE l.not_ef_stk <> 'Y'
                AND IF(COALESCE(h.sale_type, '') IN ('R', 'J'),
                       d.drawn <> ROUND(l.quantity + free_packs(l.free, l.deal)
                                        + l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize), 3),
                       l.qnt_unit IN ('', 'P') AND l.case_qnt <> 0 AND h.case_eff <> 'Y'
                       AND d.drawn <> l.quantity + free_packs(l.free, l.deal)));
