-- A line of a cancelled purchase brings nothing, and a line that moves no stock holds nothing and gives
-- nothing to draw on, as the stock correction counts them. Another program's move of a line onto a cancelled
-- purchase, or its mark of moving no stock given to a line, left the line holding its goods and what drew on
-- it; the update trigger of lines now marks such a change. Books holding a line of a cancelled purchase with
-- stock, or a line that moves no stock with stock or with a draw on it, are corrected once at their next
-- opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 143
  AND EXISTS (SELECT 1 FROM purch1 b
              WHERE b.rec_type NOT IN ('T', 'G', 'J')
                AND (b.not_ef_stk = 'Y'
                     AND (b.stock <> 0 OR b.stock1 <> 0
                          OR EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = b.p_rec_no))
                     OR b.rec_type <> 'O' AND (b.stock <> 0 OR b.stock1 <> 0)
                        AND EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno AND b.pno <> 0
                                                               AND p.inv_stat = 'X')));
