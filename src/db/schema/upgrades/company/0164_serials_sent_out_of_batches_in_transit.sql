-- A serial chosen on an outgoing line takes its pack out of its batch whatever the batch holds, and the stock
-- statement counts that draw; an earlier version's rebuild left a batch in transit with all that it brought
-- in beside such a draw, so that the batch and its item held the pack that had gone. Books holding a batch in
-- transit that moves stock, on a live purchase or the opening stock, with a serial chosen on a line and more
-- stock than its line brought in less what its draws took out, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 164
  AND EXISTS (SELECT 1 FROM purch2 m
              JOIN purch2 s ON s.pp_rec_no = m.p_rec_no AND s.ent_type = 'P'
              JOIN purch1 b ON b.p_rec_no = s.p_rec_no
              WHERE m.serial_no LIKE '*$%' AND b.in_transit = 'Y' AND NOT b.not_ef_stk <=> 'Y'
                AND b.rec_type NOT IN ('T', 'G', 'J')
                AND (b.pno = 0 OR EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno
                                          AND NOT p.inv_stat <=> 'X'))
                AND b.stock + COALESCE((SELECT SUM(d.quantity) FROM c_order3 d WHERE d.p_rec_no = b.p_rec_no), 0)
                    > cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt)
                      + 0.01);
