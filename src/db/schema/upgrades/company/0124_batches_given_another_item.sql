-- In books kept by batch number the stock by batch number counts a batch, and what lines drew on it, under
-- its item, number and printed price. Another program's plain change of a batch's item left that stock
-- counting the goods under the former item, and none under the new one, until some other change marked the
-- books; the change now marks them. Books whose stock by batch number holds goods received under a label
-- that no batch of the item bears, or counts fewer goods under a label than the lines of live purchases and
-- of the opening stock bearing it brought in (it counts those and what came in from other batches besides),
-- are corrected once at their next opening, which counts the goods under the items that their batches bear.
UPDATE schema_version SET correct_stock = 1
WHERE version < 124
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND (EXISTS (SELECT 1 FROM batch_stock t
               WHERE t.rcvd_qnt <> 0
                 AND NOT EXISTS (SELECT 1 FROM purch1 b WHERE b.item_code = t.item_code AND b.batch = t.batch
                                 AND ROUND(b.mrp, 2) = ROUND(t.mrp, 2)))
       OR EXISTS (SELECT 1 FROM (SELECT b.item_code, b.batch, ROUND(b.mrp, 2) AS mrp,
                                        SUM(cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize,
                                                           b.short_qnt, b.l_qnt)) AS brought
                                 FROM purch1 b
                                 WHERE b.rec_type NOT IN ('T', 'G', 'J') AND NOT b.not_ef_stk <=> 'Y'
                                   AND (b.pno = 0 OR EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno
                                                             AND NOT p.inv_stat <=> 'X'))
                                 GROUP BY b.item_code, b.batch, ROUND(b.mrp, 2)) l
                  WHERE ROUND(l.brought, 2) > COALESCE((SELECT SUM(t.rcvd_qnt) FROM batch_stock t
                                                        WHERE t.item_code = l.item_code AND t.batch = l.batch
                                                          AND ROUND(t.mrp, 2) = l.mrp), 0)));
