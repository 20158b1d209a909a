-- Under earlier versions another program's plain change or removal of a sale line, or of a line sending goods
-- out (a purchase return, goods sent back inside a purchase bill, self breakage), and its turn of a customer's
-- return's header mark, left the stock by batch number as it stood and marked nothing; the triggers now mark
-- the books for the stock correction, and the header mark moves what the return took back at once. No row
-- shows whether such a change was made, so books kept by batch number that hold such a line, or a return
-- marked on its header alone with goods taken back, are corrected once at their next opening, which counts
-- that stock afresh from the documents and keeps the draws that fit; the triggers come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 104
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND (EXISTS (SELECT 1 FROM c_order1 l JOIN c_order o ON o.order_no = l.order_no
               WHERE l.not_ef_stk <> 'Y' AND o.sale_type NOT IN ('C', 'O'))
       OR EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                  WHERE r.salepur IN ('P', 'K', 'G') AND r.status <> 'X' AND l.not_ef_stk <> 'Y')
       OR EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                  WHERE r.salepur NOT IN ('J', 'L', 'X') AND r.not_ef_stk = 'Y' AND l.p_rec_no > 0));
-- A customer's return line without a batch of its own brings its goods back into the draws of the sale line
-- that it names; where another program cancelled that bill or removed the line, the draws went and the goods
-- brought back stayed in the batches, unmarked. Books holding such a live line naming a sale line that is
-- gone or moves no stock are corrected once, whatever their deduction method.
UPDATE schema_version SET correct_stock = 1
WHERE version < 104
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE r.salepur = 'S' AND r.status <> 'X' AND r.not_ef_stk <> 'Y' AND l.p_rec_no = 0
                AND l.sp_rec_no > 0 AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y'
                AND NOT EXISTS (SELECT 1 FROM c_order1 s JOIN c_order o ON o.order_no = s.order_no
                                WHERE s.s_rec_no = l.sp_rec_no AND s.not_ef_stk <> 'Y' AND o.bil_status <> 'X'));
