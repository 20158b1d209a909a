-- In books kept by batch number with printed prices asked for, a line drawn on a batch of its own item and
-- number that its purchase gave another price after the line drew on it keeps that batch through every
-- stock correction: the correction of an earlier version sent such a draw to no batch, and the stock by batch
-- number counted the line under its own price. Books holding such a draw are corrected once at their next
-- opening, which keeps the draw and counts the goods under the price that their batch bears.
UPDATE schema_version SET correct_stock = 1
WHERE version < 118
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM ask_field WHERE ask_mrp = 'Y')
  AND (EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
               JOIN purch1 b ON b.p_rec_no = d.p_rec_no
               WHERE d.rec_type = 'S' AND l.item_code = b.item_code AND l.batch <> '' AND l.batch = b.batch
                 AND ROUND(l.mrp, 2) <> ROUND(b.mrp, 2))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no
                  JOIN purch1 b ON b.p_rec_no = d.p_rec_no
                  WHERE d.rec_type = 'R' AND l.item_code = b.item_code AND l.batch <> '' AND l.batch = b.batch
                    AND ROUND(l.mrp, 2) <> ROUND(b.mrp, 2))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN gud_tran t ON t.t_rec_no = d.s_rec_no
                  JOIN purch1 b ON b.p_rec_no = d.p_rec_no
                  WHERE d.rec_type = 'T' AND t.item_code = b.item_code AND t.batch <> '' AND t.batch = b.batch
                    AND ROUND(t.mrp, 2) <> ROUND(b.mrp, 2)));
