-- A bill that lends cash took no goods out of stock, so a return kept on it or made beside it brings none
-- back: its batch holds nothing. Goods drawn on a purchase that was later cancelled never came, so they are
-- drawn again on the batches that did. Where the books hold a live return of the first kind whose batch holds
-- goods or had goods drawn on it, or draws on the batches of a cancelled purchase, the next opening of the
-- company corrects the stock once, keeping the draws that still fit; the routines come with the opening, as
-- after any step.
UPDATE schema_version SET correct_stock = 1
WHERE version < 27
  AND (EXISTS (SELECT 1 FROM purch1 p JOIN return2 l ON l.p_rec_no = p.p_rec_no
               JOIN return1 r ON r.return_no = l.return_no JOIN c_order o ON o.order_no = r.order_no
               WHERE p.rec_type = 'G' AND r.salepur = 'J' AND r.status <> 'X' AND o.sale_type = 'C'
                 AND (p.stock <> 0 OR p.stock1 <> 0
                      OR EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = p.p_rec_no)))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no
                  JOIN purchase h ON h.pno = p.pno
                  WHERE h.inv_stat = 'X' AND p.rec_type NOT IN ('O', 'T')));
