-- A serial chosen on a line whose batch brings nothing (its purchase cancelled, its line marked as moving no
-- stock) has no pack to take: the line draws it on no batch, as the triggers move a draw off a purchase that
-- is cancelled. An earlier version's rebuild drew it on that batch, taking nothing from it, and a line drawn
-- again as its window saved it took the pack out of that batch. Books holding a draw of a line with serials
-- on the batch of one of its serials that brings nothing are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 182
  AND EXISTS (SELECT 1 FROM purch2 m
              JOIN purch2 s ON s.pp_rec_no = m.p_rec_no
              JOIN purch1 b ON b.p_rec_no = s.p_rec_no
              JOIN c_order3 d ON d.rec_type = m.ent_type AND d.p_rec_no = b.p_rec_no
                             AND d.s_rec_no = leading_number(SUBSTRING(m.serial_no, 3))
              WHERE m.serial_no LIKE '*$%' AND m.ent_type IN ('S', 'R', 'T', 'J')
                AND (b.not_ef_stk = 'Y'
                     OR b.rec_type NOT IN ('O', 'T', 'G')
                        AND EXISTS (SELECT 1 FROM purchase h WHERE h.pno = b.pno AND h.inv_stat = 'X')));
