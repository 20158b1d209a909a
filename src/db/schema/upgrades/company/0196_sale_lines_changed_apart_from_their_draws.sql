-- A sale line that another program changed in place kept its draws as they were, while every rebuild draws it
-- as it now stands, and earlier triggers marked nothing in books kept by item: a line of no bill that a
-- correction of stock takes goods out on, which only the correction draws again (its quantity changed, or its
-- mark of moving no stock cleared), or a bill's line whose quantity another program changed by a plain update
-- (the line's update trigger now marks the books). Books holding such a line that moves stock, counted in
-- packs, whose draws do not add up to its quantity and free goods (a correction's line without any draws too;
-- a bill's line in packs, not retail and with no fixed cases, that keeps draws), are corrected once at their
-- next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 196
  AND (EXISTS (SELECT 1 FROM stockedit e
               JOIN c_order1 l ON l.s_rec_no = e.sp_rec_no
               WHERE e.change_by <= 0 AND l.not_ef_stk <> 'Y' AND l.qnt_unit IN ('', 'P')
                 AND NOT EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = l.order_no)
                 AND l.quantity + free_packs(l.free, l.deal)
                     <> (SELECT COALESCE(SUM(d.quantity), 0) FROM c_order3 d
                         WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no))
       OR EXISTS (SELECT 1 FROM c_order1 l
                  JOIN c_order h ON h.order_no = l.order_no
                  JOIN (SELECT s_rec_no, SUM(quantity) AS drawn FROM c_order3 WHERE rec_type = 'S'
                        GROUP BY s_rec_no) d ON d.s_rec_no = l.s_rec_no
                  WHERE l.not_ef_stk <> 'Y' AND l.qnt_unit IN ('', 'P') AND l.case_qnt = 0
                    AND NOT COALESCE(h.sale_type, '') IN ('R', 'J')
                    AND d.drawn <> l.quantity + free_packs(l.free, l.deal)));
