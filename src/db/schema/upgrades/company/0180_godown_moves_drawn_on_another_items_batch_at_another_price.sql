-- Where stock is kept by batch number and MRPs are asked for, a godown move that another program drew on
-- another item's batch of its number at another MRP took that batch's MRP as its own under earlier versions,
-- and a rebuild then sought the moved goods at that MRP among its own item's batches. Such a draw now gives the
-- move no price, so a rebuild draws it afresh by its own. Books that hold one are corrected once at their next
-- opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 180
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM ask_field WHERE ask_mrp = 'Y')
  AND EXISTS (SELECT 1 FROM c_order3 d
              JOIN gud_tran t ON d.rec_type = 'T' AND t.t_rec_no = d.s_rec_no
              JOIN purch1 b ON b.p_rec_no = d.p_rec_no
              WHERE t.item_code <> b.item_code AND t.batch <> '' AND t.batch = b.batch
                AND ROUND(t.mrp, 2) <> ROUND(b.mrp, 2));
