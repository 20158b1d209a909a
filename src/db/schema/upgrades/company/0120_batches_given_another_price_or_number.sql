-- In books kept by batch number the stock by batch number counts a batch, and what lines drew on it, under
-- its number and printed price. Another program's plain change of either on a purchase line left that
-- stock counting the goods under the former label until some other change marked the books; the change now
-- marks them. Books whose stock by batch number holds goods received under a label that no batch of the item
-- bears are corrected once at their next opening, which counts them under the labels that their batches bear.
UPDATE schema_version SET correct_stock = 1
WHERE version < 120
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM batch_stock t
              WHERE t.rcvd_qnt <> 0
                AND NOT EXISTS (SELECT 1 FROM purch1 b WHERE b.item_code = t.item_code
                                AND UPPER(TRIM(TRAILING ' ' FROM b.batch)) = UPPER(TRIM(TRAILING ' ' FROM t.batch))
                                AND ROUND(b.mrp, 2) = ROUND(t.mrp, 2)));
