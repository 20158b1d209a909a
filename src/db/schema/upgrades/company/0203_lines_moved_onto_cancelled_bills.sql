-- A bill cancelled by its mark draws nothing, and its cancel marks each of its lines as moving no stock; the
-- stock by batch number of earlier versions left out a sale line by that mark alone, so a line that another
-- program moved onto a cancelled bill, its own mark left as it was, stood there as gone. Books kept by batch
-- number that hold such a line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 203
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM c_order1 l
              JOIN c_order h ON h.order_no = l.order_no
              WHERE h.bil_status = 'X' AND l.not_ef_stk <> 'Y' AND h.sale_type NOT IN ('C', 'O'));
