-- A godown move of a serial takes the serial's pack out of its batch and brings it into the batch that the
-- move made, as the triggers and the stock statement count it; an earlier version's rebuild took the pack out
-- and brought nothing in, so the batch made by the move and its item held less than had come. Books holding
-- a move with a serial chosen whose batch holds less than the move's draws brought in less what drew on it
-- (in loose units of the drawing line's box where a retail sale or return drew them, as the draws take them)
-- are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 167
  AND EXISTS (SELECT 1 FROM purch2 m
              JOIN gud_tran t ON t.t_rec_no = leading_number(SUBSTRING(m.serial_no, 3))
              JOIN purch1 n ON n.p_rec_no = t.n_p_rec_no
              WHERE m.ent_type = 'T' AND m.serial_no LIKE '*$%' AND NOT n.not_ef_stk <=> 'Y'
                AND n.stock + COALESCE(
                        (SELECT SUM(IF(d.rec_type = 'S' AND o.sale_type IN ('R', 'J')
                                       OR d.rec_type = 'R' AND r.retail = 'Y',
                                       ROUND(d.quantity / GREATEST(COALESCE(s.boxsize, l.boxsize, 1), 1), 3),
                                       d.quantity))
                         FROM c_order3 d
                         LEFT JOIN c_order1 s ON d.rec_type = 'S' AND s.s_rec_no = d.s_rec_no
                         LEFT JOIN c_order o ON o.order_no = s.order_no
                         LEFT JOIN return2 l ON d.rec_type = 'R' AND l.rt_rec_no = d.s_rec_no
                         LEFT JOIN return1 r ON r.return_no = l.return_no
                         WHERE d.p_rec_no = n.p_rec_no), 0)
                    < COALESCE((SELECT SUM(d.quantity) FROM c_order3 d JOIN purch1 b ON b.p_rec_no = d.p_rec_no
                                WHERE d.rec_type = 'T' AND d.s_rec_no = t.t_rec_no
                                  AND NOT b.not_ef_stk <=> 'Y'), 0)
                      - 0.01);
