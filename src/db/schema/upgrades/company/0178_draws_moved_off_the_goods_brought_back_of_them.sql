-- What a customer brings back of a sale line on a line without a batch of its own stands in the batches that
-- the sale drew on, by each draw's share; a draw that another program moved to another batch left its share
-- in the batch it drew on before, as the version before this one moved the draw's own goods alone, so that
-- the batch it now draws on held less than the statement counts and the other more (the triggers now move
-- the share along, `move_goods_brought_back_with`). Books holding a batch that moves stock, here, on a live
-- purchase or the opening stock, drawn on by a sale line of its item that such a live line of the year names, that holds
-- less than its line brought in and the goods brought back into it (by the share of each sale's
-- draws that it bore, loose units of a retail return by its box) less what its draws took out (in packs,
-- loose units of a retail line by its box), are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 178
  AND EXISTS (SELECT 1 FROM purch1 b
              JOIN (SELECT d.p_rec_no,
                           SUM((l.quantity
                                * IF(NOT r.retail <=> 'Y' AND l.qnt_unit = 'C'
                                     AND ROUND(leading_number(l.casesize), 3) > 0,
                                     ROUND(leading_number(l.casesize), 3), 1)
                                + free_packs(l.free, l.deal)
                                + IF(r.retail <=> 'Y', l.case_qnt * GREATEST(l.boxsize, 1), 0))
                               * d.quantity
                               / (SELECT SUM(a.quantity) FROM c_order3 a
                                  WHERE a.rec_type = 'S' AND a.s_rec_no = d.s_rec_no)
                               / IF(r.retail <=> 'Y', GREATEST(l.boxsize, 1), 1)) AS brought_back
                    FROM c_order3 d
                    JOIN return2 l ON l.sp_rec_no = d.s_rec_no AND l.p_rec_no = 0
                    JOIN return1 r ON r.return_no = l.return_no
                    WHERE d.rec_type = 'S' AND d.p_rec_no > 0 AND r.salepur = 'S'
                      AND NOT r.status <=> 'X' AND NOT r.not_ef_stk <=> 'Y'
                      AND NOT l.not_ef_stk <=> 'Y' AND NOT l.salepur <=> 'B'
                      AND l.ccode IN (0, (SELECT ccode FROM compinfo LIMIT 1))
                      AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1)
                      AND EXISTS (SELECT 1 FROM c_order1 s WHERE s.s_rec_no = l.sp_rec_no
                                  AND s.item_code = l.item_code)
                    GROUP BY d.p_rec_no) g ON g.p_rec_no = b.p_rec_no
              WHERE NOT b.in_transit <=> 'Y' AND NOT b.not_ef_stk <=> 'Y' AND b.rec_type NOT IN ('T', 'G', 'J')
                AND (b.pno = 0 OR EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno
                                          AND NOT p.inv_stat <=> 'X'))
                AND b.stock + COALESCE(
                        (SELECT SUM(IF(d.rec_type = 'S' AND o.sale_type IN ('R', 'J')
                                       OR d.rec_type = 'R' AND r.retail = 'Y',
                                       ROUND(d.quantity / GREATEST(COALESCE(c.boxsize, l.boxsize, 1), 1), 3),
                                       d.quantity))
                         FROM c_order3 d
                         LEFT JOIN c_order1 c ON d.rec_type = 'S' AND c.s_rec_no = d.s_rec_no
                         LEFT JOIN c_order o ON o.order_no = c.order_no
                         LEFT JOIN return2 l ON d.rec_type = 'R' AND l.rt_rec_no = d.s_rec_no
                         LEFT JOIN return1 r ON r.return_no = l.return_no
                         WHERE d.p_rec_no = b.p_rec_no), 0)
                    < cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt)
                      + g.brought_back - 0.01);
