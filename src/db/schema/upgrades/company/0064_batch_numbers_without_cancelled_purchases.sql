-- In books kept by batch number, the stock by batch number now leaves out the lines of a purchase cancelled
-- on its header alone (only another program cancels one so), as the batches themselves do; a correction made
-- before counted them received. Books holding such a line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 64
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM purch1 p JOIN purchase h ON h.pno = p.pno
              WHERE h.inv_stat = 'X' AND p.not_ef_stk <> 'Y' AND p.rec_type NOT IN ('O', 'T', 'G'));
