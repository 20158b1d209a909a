-- In books kept by batch number, a correction of stock that another program wrote, taking goods out on a sale
-- line of no bill, counts that line in the stock by batch number, while the triggers marked nothing for it as
-- it was written, changed or taken away (they now do). Books kept so that hold such a line are corrected once
-- at their next opening, which counts that stock afresh; it may mark books whose stock stands right already,
-- at the cost of one correction.
UPDATE schema_version SET correct_stock = 1
WHERE version < 187
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM stockedit e
              JOIN c_order1 l ON l.s_rec_no = e.sp_rec_no
              WHERE e.change_by <= 0 AND l.not_ef_stk <> 'Y'
                AND NOT EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = l.order_no));
