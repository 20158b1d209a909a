-- Another program's plain change of a purchase line under an earlier version left two more shapes that no
-- earlier step finds. A line's goods raised (its quantity, its free goods) moved its item by the line while
-- its batch kept what the line left before, and where sales that wait for a batch move the item an item's
-- total tells nothing: the batch holds less than its line brought in less what its draws took out of it (in
-- loose units of the drawing line's box where a retail sale or return drew them, as the draws take them). A
-- line deleted in books kept by batch number left its goods in the stock by batch number, where other
-- batches of its number and price still stand: a label counts more received than every batch bearing it
-- brings, with what customers' returns bring back into the batches of their sales' draws (a line that counts
-- whole cases in as many packs as its case size holds). Such books are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 150
  AND (EXISTS (SELECT 1 FROM purch1 b
               WHERE b.rec_type NOT IN ('T', 'G', 'J') AND NOT b.not_ef_stk <=> 'Y'
                 AND (b.pno = 0 OR EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno
                                           AND NOT p.inv_stat <=> 'X'))
                 AND b.stock + COALESCE(
                         (SELECT SUM(IF(d.rec_type = 'S' AND o.sale_type IN ('R', 'J')
                                        OR d.rec_type = 'R' AND r.retail = 'Y',
                                        ROUND(d.quantity / GREATEST(COALESCE(s.boxsize, l.boxsize, 1), 1), 3),
                                        d.quantity))
                          FROM c_order3 d
                          LEFT JOIN c_order1 s ON d.rec_type = 'S' AND s.s_rec_no = d.s_rec_no
                          LEFT JOIN c_order o ON o.order_no = s.order_no
                          LEFT JOIN return2 l ON d.rec_type = 'R' AND l.rt_rec_no = d.s_rec_no
                          LEFT JOIN return1 r ON r.return_no = l.return_no
                          WHERE d.p_rec_no = b.p_rec_no), 0)
                     < cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt)
                       - 0.01)
       OR EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
          AND EXISTS (SELECT 1 FROM (SELECT t.item_code, t.batch, ROUND(t.mrp, 2) AS mrp, SUM(t.rcvd_qnt) AS rcvd
                                     FROM batch_stock t GROUP BY t.item_code, t.batch, ROUND(t.mrp, 2)) t
                      WHERE t.rcvd
                            > COALESCE((SELECT SUM(cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize,
                                                                  b.short_qnt, b.l_qnt))
                                        FROM purch1 b
                                        WHERE b.item_code = t.item_code AND b.batch = t.batch
                                          AND ROUND(b.mrp, 2) = t.mrp), 0)
                              + COALESCE((SELECT SUM(l.quantity * IF(l.qnt_unit = 'C',
                                                                     GREATEST(leading_number(l.casesize), 1), 1)
                                                     + leading_number(l.free)
                                                     + l.case_qnt * GREATEST(l.boxsize, 1))
                                          FROM return2 l
                                          WHERE l.item_code = t.item_code AND l.p_rec_no = 0 AND l.sp_rec_no > 0),
                                         0)
                              + 0.01));
