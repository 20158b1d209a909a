-- Goods that a cancelled return (`STATUS` 'X') took back never came back, so the conversion that took them
-- apart (`ETYPE` 'R') moves nothing: it draws on no batch, and the batches of its parts bring nothing in.
-- Books holding such a conversion that still draws, or whose parts hold stock, are corrected once at their
-- next opening, keeping the draws that still fit; the routines and the return trigger, which move such
-- conversions as the return is cancelled or made live again, come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 89
  AND EXISTS (SELECT 1 FROM conv_stk c JOIN return1 r ON r.return_no = c.conv_id
              WHERE c.etype = 'R' AND r.status = 'X'
                AND (c.nature = 'O' AND EXISTS (SELECT 1 FROM c_order3 d
                                                 WHERE d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no)
                     OR c.nature = 'I' AND EXISTS (SELECT 1 FROM purch1 b WHERE b.p_rec_no = c.p_rec_no
                                                   AND (b.stock <> 0 OR b.stock1 <> 0))));
