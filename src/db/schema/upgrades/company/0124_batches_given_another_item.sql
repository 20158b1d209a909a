-- In books kept by batch number the stock by batch number counts a batch, and what lines drew on it, under
-- its item, number and printed price. Another program's plain change of a batch's item left that stock
-- counting the goods under the former item, and none under the new one, until some other change marked the
-- books; the change now marks them. Books whose stock by batch number holds goods received under a label
-- that no batch of the item bears, or that hold a batch of a live purchase or of the opening stock whose
-- goods no row of its item counts as received under its number and price, are corrected once at their next
-- opening, which counts the goods under the items that their batches bear.
UPDATE schema_version SET correct_stock = 1
WHERE version < 124
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND (EXISTS (SELECT 1 FROM batch_stock t
               WHERE t.rcvd_qnt <> 0
                 AND NOT EXISTS (SELECT 1 FROM purch1 b WHERE b.item_code = t.item_code AND b.batch = t.batch
                                 AND ROUND(b.mrp, 2) = ROUND(t.mrp, 2)))
       OR EXISTS (SELECT 1 FROM purch1 b
                  WHERE b.rec_type NOT IN ('T', 'G', 'J') AND NOT b.not_ef_stk <=> 'Y' AND b.quantity > 0
                    AND (b.pno = 0 OR EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno
                                              AND NOT p.inv_stat <=> 'X'))
                    AND NOT EXISTS (SELECT 1 FROM batch_stock t WHERE t.item_code = b.item_code
                                    AND t.batch = b.batch AND ROUND(t.mrp, 2) = ROUND(b.mrp, 2)
                                    AND t.rcvd_qnt <> 0)));
