-- Goods that a customer's return took back into batches of their own, and their conversions, came back on the
-- return's day, but a return moved to another day kept them on the former one under earlier versions; the
-- purchases made for those goods, on both sides, and the conversions take the return's day, and books where
-- any moved are corrected once at their next opening, keeping the draws that fit. In books kept by batch
-- number, a return or a bill cancelled by another program's mark alone kept its goods in that stock, and a
-- later delete of a cancelled return's line took its goods out again: books holding a cancelled return that
-- took goods back or sent them out, or a cancelled bill of goods, are corrected once too. The routines and
-- triggers, which now move them at the mark, come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 92
  AND (EXISTS (SELECT 1 FROM return1 r JOIN return2 l ON l.return_no = r.return_no
               JOIN purch1 p ON p.p_rec_no = l.p_rec_no JOIN purchase h ON h.pno = p.pno
               WHERE l.p_rec_no > 0 AND p.rec_type = 'G' AND h.inv_type = 'G' AND r.salepur NOT IN ('L', 'X')
                 AND r.date <> '' AND h.invrcvdt <> r.date)
       OR EXISTS (SELECT 1 FROM return1 r JOIN conv_stk c ON c.etype = 'R' AND c.conv_id = r.return_no
                  WHERE r.date <> '' AND c.date <> r.date)
       OR EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
          AND (EXISTS (SELECT 1 FROM return1 r JOIN return2 l ON l.return_no = r.return_no
                       WHERE r.status = 'X' AND r.salepur NOT IN ('L', 'X') AND l.not_ef_stk <> 'Y'
                         AND (l.quantity <> 0 OR l.case_qnt <> 0))
               OR EXISTS (SELECT 1 FROM c_order o JOIN c_order1 l ON l.order_no = o.order_no
                          WHERE o.bil_status = 'X' AND (l.quantity <> 0 OR l.case_qnt <> 0))));

-- Read once: the triggers of the rows moved may mark the books themselves, which no statement reading the
-- version could let them do.
SET @before_returns_kept_their_day = (SELECT version < 92 FROM schema_version LIMIT 1);

UPDATE purchase h JOIN purch1 p ON p.pno = h.pno JOIN return2 l ON l.p_rec_no = p.p_rec_no
JOIN return1 r ON r.return_no = l.return_no
SET h.invsedt = r.date, h.invrcvdt = r.date
WHERE @before_returns_kept_their_day AND l.p_rec_no > 0 AND p.rec_type = 'G' AND h.inv_type = 'G'
  AND r.salepur NOT IN ('L', 'X') AND r.date <> '' AND h.invrcvdt <> r.date;

UPDATE bpurchase h JOIN purch1 p ON p.pno = h.pno JOIN return2 l ON l.p_rec_no = p.p_rec_no
JOIN return1 r ON r.return_no = l.return_no
SET h.invsedt = r.date, h.invrcvdt = r.date
WHERE @before_returns_kept_their_day AND l.p_rec_no > 0 AND p.rec_type = 'G' AND h.inv_type = 'G'
  AND r.salepur NOT IN ('L', 'X') AND r.date <> '' AND h.invrcvdt <> r.date;

UPDATE conv_stk c JOIN return1 r ON r.return_no = c.conv_id
SET c.date = r.date
WHERE @before_returns_kept_their_day AND c.etype = 'R' AND r.date <> '' AND c.date <> r.date;

SET @before_returns_kept_their_day = NULL;
