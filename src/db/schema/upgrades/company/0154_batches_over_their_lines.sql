-- Another program's plain lowering of a purchase line's goods (its quantity, its free goods) under an earlier
-- version moved its item by the line while its batch kept what the line left before. Where something drew on
-- the batch, the batch alone may still hold no more than its line brings, and where sales that wait for a
-- batch move the item an item's total tells nothing either: the batch holds more than its line brought in
-- less what its draws took out of it (in loose units of the drawing line's box where a retail sale or return
-- drew them, as the draws take them), even with every customer's return of a sale that drew on it counted as
-- come back into it whole, in the most packs that its quantity, free goods and boxes may stand for. Such books
-- are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 154
  AND EXISTS (SELECT 1 FROM purch1 b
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
                    > cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt)
                      + COALESCE((SELECT SUM(ABS(l.quantity) * GREATEST(leading_number(l.casesize), 1)
                                             + ABS(leading_number(l.free))
                                             + ABS(l.case_qnt) * GREATEST(l.boxsize, 1))
                                  FROM return2 l
                                  WHERE l.sp_rec_no > 0
                                    AND l.sp_rec_no IN (SELECT d.s_rec_no FROM c_order3 d
                                                        WHERE d.rec_type = 'S' AND d.p_rec_no = b.p_rec_no)),
                                 0)
                      + 0.01);
