-- A correction of stock that another program wrote takes goods out on a sale line of no bill, which only the
-- correction draws again; earlier triggers marked nothing where another program then changed that line in
-- place, so its draws kept what it took out before, while every rebuild draws what it takes out now (the line's
-- update trigger now marks the books). Books holding such a line that moves stock, counted in packs, whose draws
-- do not add up to its quantity and free goods (none at all for a line whose mark of moving no stock was
-- cleared), are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 195
  AND EXISTS (SELECT 1 FROM stockedit e
              JOIN c_order1 l ON l.s_rec_no = e.sp_rec_no
              WHERE e.change_by <= 0 AND l.not_ef_stk <> 'Y' AND l.qnt_unit IN ('', 'P')
                AND NOT EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = l.order_no)
                AND l.quantity + free_packs(l.free, l.deal)
                    <> (SELECT COALESCE(SUM(d.quantity), 0) FROM c_order3 d
                        WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no));
