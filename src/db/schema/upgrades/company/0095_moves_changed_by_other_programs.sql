-- A godown move whose quantity alone another program changed left the batch that it made, and its twin, at
-- the old quantity under earlier versions, and a purchase line that another program deleted left the
-- transfers out of it drawn on a batch no longer stored; the triggers now give such a batch its move's
-- quantity (`resize_transfer`) and mark the books as such a line goes. Those batches take their move's
-- quantity, and books holding either are corrected once at their next opening, keeping the draws that fit;
-- the routines and triggers come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 95
  AND (EXISTS (SELECT 1 FROM purch1 p JOIN gud_tran t ON t.n_p_rec_no = p.p_rec_no
               WHERE p.rec_type = 'T' AND p.quantity <> t.quantity)
       OR EXISTS (SELECT 1 FROM c_order3 d
                  WHERE d.rec_type = 'T' AND d.p_rec_no > 0
                    AND NOT EXISTS (SELECT 1 FROM purch1 p WHERE p.p_rec_no = d.p_rec_no)));
UPDATE bpurch1 b JOIN gud_tran t ON t.n_p_rec_no = b.p_rec_no
SET b.quantity = t.quantity
WHERE b.rec_type = 'T' AND b.quantity <> t.quantity AND EXISTS (SELECT 1 FROM schema_version WHERE version < 95);
UPDATE purch1 p JOIN gud_tran t ON t.n_p_rec_no = p.p_rec_no
SET p.quantity = t.quantity
WHERE p.rec_type = 'T' AND p.quantity <> t.quantity AND EXISTS (SELECT 1 FROM schema_version WHERE version < 95);
