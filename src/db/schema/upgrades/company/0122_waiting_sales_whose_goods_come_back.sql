-- A stock check drew a sale line that waited for part of its goods again after every other line, where
-- customers' return lines without a batch of their own named it: the goods that they brought back came into
-- its batches only after every line, so a godown move or another line of the return's day or later that a
-- regenerate drew on them found none, and the batches that those moves filled stood empty. Books holding a
-- sale line waiting on no batch and such a live return line naming it, of its day or later, are corrected
-- once at their next opening, keeping the draws that fit.
UPDATE schema_version SET correct_stock = 1
WHERE version < 122
  AND EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 w ON w.s_rec_no = d.s_rec_no
              JOIN c_order o ON o.order_no = w.order_no
              JOIN return2 l ON l.sp_rec_no = w.s_rec_no AND l.item_code = w.item_code
              JOIN return1 r ON r.return_no = l.return_no
              WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND d.quantity > 0
                AND r.salepur = 'S' AND r.status <> 'X' AND r.date >= o.date AND l.p_rec_no = 0
                AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y');
