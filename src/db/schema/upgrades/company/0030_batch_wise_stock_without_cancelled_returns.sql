-- A cancelled return moves no goods: the batch-wise stock of a company that deducts stock batch by batch no
-- longer counts the goods that it would have taken back, nor those that it would have sent out. Where such a
-- company holds a cancelled return with lines, the next opening corrects the stock once, which writes the
-- batch-wise stock afresh, keeping the draws that fit; the routines come with the opening, as after any step.
UPDATE schema_version SET correct_stock = 1
WHERE version < 30
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no WHERE r.status = 'X');
