-- A godown move of a serial whose made batch counts nothing (another program took it away, or marked it as
-- moving no stock) sends the serial's pack nowhere, as every other move into such a batch sends its goods and
-- as the stock statement counts the move, where an earlier version's rebuild took the pack out of the
-- serial's batch; and a move that another program made larger than its serials finds no stock for the rest,
-- which the statement takes out of the batch the move made again, where that rebuild drew the serials alone.
-- Books holding such a move still drawn on a batch, or drawn short of its quantity, are corrected once at
-- their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 176
  AND EXISTS (SELECT 1 FROM purch2 m
              JOIN gud_tran t ON t.t_rec_no = leading_number(SUBSTRING(m.serial_no, 3))
              LEFT JOIN purch1 n ON n.p_rec_no = t.n_p_rec_no
              WHERE m.ent_type = 'T' AND m.serial_no LIKE '*$%'
                AND ((n.p_rec_no IS NULL OR n.not_ef_stk = 'Y')
                     AND EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'T' AND d.s_rec_no = t.t_rec_no
                                                            AND d.p_rec_no > 0)
                     OR n.p_rec_no IS NOT NULL AND NOT n.not_ef_stk <=> 'Y'
                        AND t.quantity > COALESCE((SELECT SUM(d.quantity) FROM c_order3 d
                                                   WHERE d.rec_type = 'T' AND d.s_rec_no = t.t_rec_no), 0)
                                         + 0.001));
