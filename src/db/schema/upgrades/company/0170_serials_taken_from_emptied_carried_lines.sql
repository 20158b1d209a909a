-- A serial chosen on an outgoing line takes its pack out of its batch whatever the batch holds; an earlier
-- version's rebuild left a carried line that brings nothing (the year before emptied it after the carry) at
-- nothing beside such a draw of the new year, so that the line and its item held the pack that had gone.
-- Books holding a carried line that moves stock and brings nothing, not in transit, with a serial chosen on a
-- line and more stock than its draws leave, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 170
  AND EXISTS (SELECT 1 FROM purch2 m
              JOIN purch2 s ON s.pp_rec_no = m.p_rec_no AND s.ent_type = 'P'
              JOIN purch1 b ON b.p_rec_no = s.p_rec_no
              WHERE m.serial_no LIKE '*$%' AND b.pno = 0 AND b.rec_type NOT IN ('T', 'G', 'J')
                AND NOT b.in_transit <=> 'Y' AND NOT b.not_ef_stk <=> 'Y'
                AND cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt) <= 0
                AND b.stock + COALESCE((SELECT SUM(d.quantity) FROM c_order3 d WHERE d.p_rec_no = b.p_rec_no), 0)
                    > 0.01);
