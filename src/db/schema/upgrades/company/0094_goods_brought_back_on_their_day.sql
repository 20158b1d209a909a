-- The stock correction brought the goods of a customer's return line that keeps no batch of its own (only
-- another program writes one) back into its sale's batches only after every line of the year was drawn, so
-- a later line that took them was drawn short; and a regenerate could draw a line of a day before the
-- conversion that takes apart goods taken back that day, which then found them gone and drew on no batch.
-- Books holding such a return line, or a conversion of goods taken back with a draw on another batch than
-- theirs, are corrected once at their next opening, keeping the draws that fit.
UPDATE schema_version SET correct_stock = 1
WHERE version < 94
  AND (EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
               WHERE r.salepur = 'S' AND r.status <> 'X' AND l.p_rec_no = 0 AND l.sp_rec_no > 0
                 AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y')
       OR EXISTS (SELECT 1 FROM conv_stk c JOIN return2 l ON l.rt_rec_no = c.s_rec_no AND l.p_rec_no > 0
                  JOIN c_order3 d ON d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no
                  WHERE c.nature = 'O' AND c.etype = 'R' AND d.p_rec_no <> l.p_rec_no));
