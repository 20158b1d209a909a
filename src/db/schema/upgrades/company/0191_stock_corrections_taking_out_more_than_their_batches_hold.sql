-- A correction of stock that another program wrote on a sale line of no bill, taking out more than the
-- batches held, leaves the rest drawn on no batch, which the triggers took off the item on side A where sales
-- that find no batch count (estimates adjusted, or stock kept by batch number), while a rebuild of an earlier
-- version gave it back. Every road now takes it off, so books that hold one are corrected once at their next
-- opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 191
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM stockedit e
              JOIN c_order1 l ON l.s_rec_no = e.sp_rec_no
              JOIN c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no AND d.p_rec_no = 0
              WHERE e.change_by <= 0 AND l.not_ef_stk <> 'Y'
                AND NOT EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = l.order_no));
