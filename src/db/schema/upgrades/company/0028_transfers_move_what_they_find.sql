-- A godown transfer now moves goods only between two batches that hold stock: the batch that it makes holds
-- what the transfer drew on other batches, and a transfer into a batch that holds no stock takes nothing.
-- Earlier versions gave the batch it made the whole quantity moved, and let a transfer take goods into a batch
-- that holds none. Where the books hold such a transfer, the next opening corrects their stock once, keeping
-- the draws that still fit.
UPDATE schema_version SET correct_stock = 1
WHERE version < 28
  AND EXISTS (SELECT 1 FROM gud_tran t JOIN purch1 a ON a.p_rec_no = t.n_p_rec_no
              WHERE a.not_ef_stk = 'Y' AND EXISTS (SELECT 1 FROM c_order3 d
                                                   WHERE d.rec_type = 'T' AND d.s_rec_no = t.t_rec_no
                                                     AND d.p_rec_no > 0)
                 OR a.not_ef_stk <> 'Y'
                    AND a.quantity <> COALESCE((SELECT SUM(d.quantity) FROM c_order3 d
                                                WHERE d.rec_type = 'T' AND d.s_rec_no = t.t_rec_no
                                                  AND d.p_rec_no > 0 AND d.p_rec_no <> a.p_rec_no), 0));
