-- A retail bill's line (or a job card's) of a box size of 0 with whole boxes takes each box out as one unit,
-- as its draws take it, while the windows save its total with those boxes at nothing; the stock by batch
-- number of earlier versions counted the total, and so stood apart from the batches by the boxes. Books kept
-- by batch number that hold such a line moving stock are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 211
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM c_order1 l
              JOIN c_order h ON h.order_no = l.order_no
              WHERE h.sale_type IN ('R', 'J') AND h.bil_status <> 'X' AND l.not_ef_stk <> 'Y'
                AND l.boxsize = 0 AND l.case_qnt <> 0
                AND l.tot_qnt <> l.case_qnt + l.quantity + free_packs(l.free, l.deal));
