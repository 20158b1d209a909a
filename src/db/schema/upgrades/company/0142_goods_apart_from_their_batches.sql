-- Another program's plain change of a purchase line's goods (its quantity, free goods, goods received short
-- or loose units) moved its item by the line while its batch, the batch's twin and the stock by batch number
-- kept what the line left before, and a line that it wrote holding goods moved no item; the triggers now
-- mark the books for the stock correction at such a change. Books in which a batch holds more than its line
-- brought in, or, where sales that wait for a batch move no stock, an item's total on either side differs
-- from what its batches or their twins hold, or, kept by batch number, whose stock by batch number counts
-- fewer goods under a label than the lines of live purchases and of the opening stock bearing it brought in
-- (as step 124 sought it in books before it), are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 142
  AND (EXISTS (SELECT 1 FROM purch1 b
               WHERE b.rec_type NOT IN ('T', 'G', 'J') AND NOT b.not_ef_stk <=> 'Y'
                 AND b.stock > cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt,
                                              b.l_qnt) + 0.001)
       OR NOT EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1)
          AND EXISTS (SELECT 1 FROM product1 i
                      WHERE ABS(i.stock_qnt - (SELECT COALESCE(SUM(b.stock), 0) FROM purch1 b
                                               WHERE b.item_code = i.item_code AND NOT b.not_ef_stk <=> 'Y'))
                            > 0.001
                         OR ABS(i.bstock_qnt - (SELECT COALESCE(SUM(b.stock), 0) FROM bpurch1 b
                                                WHERE b.item_code = i.item_code AND NOT b.not_ef_stk <=> 'Y'))
                            > 0.001)
       OR EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
          AND EXISTS (SELECT 1 FROM (SELECT b.item_code, b.batch, ROUND(b.mrp, 2) AS mrp,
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
