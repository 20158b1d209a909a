-- A serial chosen on an outgoing line takes its pack out of its batch whatever the batch holds, and the stock
-- statement counts that draw; an earlier version's rebuild left a batch in transit with all that it brought
-- in beside such a draw, so that the batch and its item held the pack that had gone. Books holding a batch in
-- transit that moves stock, on a live purchase or the opening stock, with a serial chosen on a line and more
-- stock than its line brought in and what customers brought back into it on lines that move stock without a
-- batch of their own (by the share of each sale's draws that it bore) less what its draws took out (in packs,
-- loose units of a retail line by its box, as the draws take them), are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 164
  AND EXISTS (SELECT 1 FROM purch2 m
              JOIN purch2 s ON s.pp_rec_no = m.p_rec_no AND s.ent_type = 'P'
              JOIN purch1 b ON b.p_rec_no = s.p_rec_no
              WHERE m.serial_no LIKE '*$%' AND b.in_transit = 'Y' AND NOT b.not_ef_stk <=> 'Y'
                AND b.rec_type NOT IN ('T', 'G', 'J')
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
                    > cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt)
                      + COALESCE(
                          (SELECT SUM((l.quantity
                                       * IF(NOT r.retail <=> 'Y' AND l.qnt_unit = 'C'
                                            AND ROUND(leading_number(l.casesize), 3) > 0,
                                            ROUND(leading_number(l.casesize), 3), 1)
                                       + free_packs(l.free, l.deal)
                                       + IF(r.retail <=> 'Y', l.case_qnt * GREATEST(l.boxsize, 1), 0))
                                      * d.quantity
                                      / (SELECT SUM(a.quantity) FROM c_order3 a
                                         WHERE a.rec_type = 'S' AND a.s_rec_no = d.s_rec_no)
                                      / IF(r.retail <=> 'Y', GREATEST(l.boxsize, 1), 1))
                           FROM c_order3 d
                           JOIN return2 l ON l.sp_rec_no = d.s_rec_no AND l.p_rec_no = 0
                           JOIN return1 r ON r.return_no = l.return_no
                           WHERE d.rec_type = 'S' AND d.p_rec_no = b.p_rec_no AND r.salepur = 'S'
                             AND NOT r.status <=> 'X' AND NOT r.not_ef_stk <=> 'Y'
                             AND NOT l.not_ef_stk <=> 'Y' AND NOT l.salepur <=> 'B'), 0)
                      + 0.01);
