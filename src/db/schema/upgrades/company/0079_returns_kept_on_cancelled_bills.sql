-- Goods returned on a bill are part of it, so a return kept on a cancelled bill brings nothing back, as a
-- cancelled return does: its batch holds nothing, and the triggers now take its goods out when the bill is
-- cancelled and put them back when it is live again. Books holding a live return kept on a cancelled bill
-- whose goods came back as a batch are corrected once at their next opening, keeping the draws that still
-- fit; the routines and triggers come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 79
  AND EXISTS (SELECT 1 FROM return1 r JOIN c_order o ON o.order_no = r.order_no
              JOIN return2 l ON l.return_no = r.return_no JOIN purch1 p ON p.p_rec_no = l.p_rec_no
              WHERE r.salepur = 'J' AND r.with_bill = 'Y' AND r.status <> 'X' AND o.bil_status = 'X'
                AND p.rec_type = 'G');
