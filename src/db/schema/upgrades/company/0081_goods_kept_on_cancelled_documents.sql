-- Goods returned on a document are part of it, so a live return kept on a cancelled sale bill (`SALEPUR` 'J',
-- `WITH_BILL` 'Y') or booked inside a cancelled purchase ('K') moves no broken stock, and goods sent back
-- inside a cancelled purchase leave no batch: the triggers now move them when the bill or the purchase is
-- cancelled or made live again. Books holding such a return with a line of stock effect that went into the
-- broken stock or out of it, or that drew on batches, are corrected once at their next opening, keeping the
-- draws that still fit; the routines and triggers come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 81
  AND EXISTS (SELECT 1 FROM return1 r JOIN return2 l ON l.return_no = r.return_no
              WHERE r.status <> 'X' AND NOT l.not_ef_stk <=> 'Y'
                AND (r.salepur = 'J' AND r.with_bill = 'Y' AND l.salepur = 'B'
                     AND EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = r.order_no AND o.bil_status = 'X')
                     OR r.salepur = 'K' AND NOT r.not_ef_stk <=> 'Y'
                        AND (l.salepur = 'B' OR EXISTS (SELECT 1 FROM c_order3 d
                                                         WHERE d.rec_type = 'R' AND d.s_rec_no = l.rt_rec_no))
                        AND EXISTS (SELECT 1 FROM purchase p WHERE p.pno = r.order_no AND p.inv_stat = 'X')));
