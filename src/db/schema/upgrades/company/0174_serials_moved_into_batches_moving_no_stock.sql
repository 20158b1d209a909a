-- A godown move into a batch that moves no stock moves nothing, serials as other goods, and the stock
-- statement leaves what it drew in the batch it left; an earlier version's rebuild took the pack of a serial
-- chosen on such a move out of the serial's batch and brought it into none, so that the batch and its item
-- held a pack less than they had. Books holding a move with a serial chosen, whose batch made moves no stock,
-- of a serial whose batch moves stock, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 174
  AND EXISTS (SELECT 1 FROM purch2 m
              JOIN gud_tran t ON t.t_rec_no = leading_number(SUBSTRING(m.serial_no, 3))
              JOIN purch1 n ON n.p_rec_no = t.n_p_rec_no
              JOIN purch2 s ON s.pp_rec_no = m.p_rec_no AND s.ent_type = 'P'
              JOIN purch1 b ON b.p_rec_no = s.p_rec_no
              WHERE m.ent_type = 'T' AND m.serial_no LIKE '*$%' AND n.not_ef_stk = 'Y'
                AND NOT b.not_ef_stk <=> 'Y');
