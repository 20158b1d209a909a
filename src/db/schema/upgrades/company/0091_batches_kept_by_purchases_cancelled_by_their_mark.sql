-- A purchase that another program cancelled by its mark alone kept its batches' goods under earlier versions,
-- though the stock correction counts such a batch at nothing; its update trigger now empties them at the mark
-- (`turn_purchase_batches`). Books holding a line of stock effect, not a godown move's, of a cancelled
-- purchase that still holds stock are corrected once at their next opening, keeping the draws that fit; the
-- routines and triggers come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 91
  AND EXISTS (SELECT 1 FROM purch1 p JOIN purchase h ON h.pno = p.pno
              WHERE h.inv_stat = 'X' AND p.not_ef_stk <> 'Y' AND p.rec_type NOT IN ('O', 'T', 'G')
                AND (p.stock <> 0 OR p.stock1 <> 0));
