-- A correction of stock that another program wrote, taking goods out on a sale line of no bill, is counted by
-- the stock by batch number, where the books keep it, and drawn by the rebuild where it has no draws of its
-- own, while the triggers marked nothing as such a correction was written, changed or taken away (they now
-- do). Books that hold such a line, kept by batch number or without its draws, are corrected once at their
-- next opening; it may mark books whose stock stands right already, at the cost of one correction.
UPDATE schema_version SET correct_stock = 1
WHERE version < 188
  AND EXISTS (SELECT 1 FROM stockedit e
              JOIN c_order1 l ON l.s_rec_no = e.sp_rec_no
              WHERE e.change_by <= 0 AND l.not_ef_stk <> 'Y'
                AND NOT EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = l.order_no)
                AND (EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
                     OR NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no)));
