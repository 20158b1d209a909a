-- Where stock is kept by batch number and MRPs are asked for, a sale line or a line sent back to a supplier
-- that another program drew on another item's batch of its number at another MRP took that batch's MRP as its
-- own under earlier versions: a check kept the draw, and a rebuild then sought the line's goods at that MRP
-- among its own item's batches. Such a draw now gives the line no price, so a check draws the line afresh by
-- its own. Books that hold one are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 177
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM ask_field WHERE ask_mrp = 'Y')
  AND EXISTS (SELECT 1 FROM c_order3 d
              JOIN purch1 b ON b.p_rec_no = d.p_rec_no
              LEFT JOIN c_order1 s ON d.rec_type = 'S' AND s.s_rec_no = d.s_rec_no
              LEFT JOIN return2 r ON d.rec_type = 'R' AND r.rt_rec_no = d.s_rec_no
              WHERE COALESCE(s.item_code, r.item_code) <> b.item_code
                AND COALESCE(s.batch, r.batch) <> '' AND COALESCE(s.batch, r.batch) = b.batch
                AND ROUND(COALESCE(s.mrp, r.mrp), 2) <> ROUND(b.mrp, 2));
