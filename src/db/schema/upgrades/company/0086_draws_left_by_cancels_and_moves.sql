-- A purchase cancelled by its mark alone now gives up its batches' goods at once, and what was drawn on them
-- is drawn again by the stock correction; a godown move or a conversion edited or deleted after something drew
-- on the batch that it made left that draw on no batch. Books holding a draw on a batch of a cancelled
-- purchase, a batch moved out of a cancelled purchase that still holds stock, or a sale or a return sent back
-- that waits on no batch while it names the batch number of its item that a move or a conversion made, are
-- corrected once at their next opening, keeping the draws that still fit; the routines and triggers come with
-- the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 86
  AND (EXISTS (SELECT 1 FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no
               JOIN purchase h ON h.pno = p.pno AND h.inv_stat = 'X'
               WHERE p.rec_type <> 'O' AND p.rec_type <> 'G')
       OR EXISTS (SELECT 1 FROM purch1 p JOIN purchase h ON h.pno = p.pno AND h.inv_stat = 'X'
                  WHERE p.rec_type = 'T' AND (p.stock <> 0 OR p.stock1 <> 0))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
                  WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND l.batch <> ''
                    AND EXISTS (SELECT 1 FROM purch1 m WHERE m.item_code = l.item_code AND m.batch = l.batch
                                AND m.rec_type IN ('T', 'J')))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no
                  WHERE d.rec_type = 'R' AND d.p_rec_no = 0 AND l.batch <> ''
                    AND EXISTS (SELECT 1 FROM purch1 m WHERE m.item_code = l.item_code AND m.batch = l.batch
                                AND m.rec_type IN ('T', 'J'))));
