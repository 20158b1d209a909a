-- A customer's return line saved again with fewer goods than the lines drawn on its batch took left that
-- batch below nothing, and nothing marked. Books holding a batch of goods taken back below nothing, on either
-- side, while a line draws on it, are corrected once at their next opening, keeping the draws that fit.
UPDATE schema_version SET correct_stock = 1
WHERE version < 106
  AND (EXISTS (SELECT 1 FROM purch1 p JOIN c_order3 d ON d.p_rec_no = p.p_rec_no
               WHERE p.rec_type = 'G' AND (p.stock < 0 OR p.stock1 < 0))
       OR EXISTS (SELECT 1 FROM bpurch1 p JOIN c_order3 d ON d.p_rec_no = p.p_rec_no
                  WHERE p.rec_type = 'G' AND (p.stock < 0 OR p.stock1 < 0)));
