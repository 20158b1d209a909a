-- In books kept by batch number with printed prices asked for, a line whose draw another program put on
-- another item's batch of its number, which that item's purchase then gave another price, seeks its own
-- item's goods by its own price on every road: an earlier version's rebuild sent it after the other batch's
-- price, which none of its own item's batches bore, and so to no batch, and its check kept the draw. Books
-- holding such a draw are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 175
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM ask_field WHERE ask_mrp = 'Y')
  AND (EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
               JOIN purch1 b ON b.p_rec_no = d.p_rec_no
               WHERE d.rec_type = 'S' AND l.item_code <> b.item_code AND l.batch <> '' AND l.batch = b.batch
                 AND ROUND(l.mrp, 2) <> ROUND(b.mrp, 2))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no
                  JOIN purch1 b ON b.p_rec_no = d.p_rec_no
                  WHERE d.rec_type = 'R' AND l.item_code <> b.item_code AND l.batch <> '' AND l.batch = b.batch
                    AND ROUND(l.mrp, 2) <> ROUND(b.mrp, 2))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN gud_tran t ON t.t_rec_no = d.s_rec_no
                  JOIN purch1 b ON b.p_rec_no = d.p_rec_no
                  WHERE d.rec_type = 'T' AND t.item_code <> b.item_code AND t.batch <> '' AND t.batch = b.batch
                    AND ROUND(t.mrp, 2) <> ROUND(b.mrp, 2)));
