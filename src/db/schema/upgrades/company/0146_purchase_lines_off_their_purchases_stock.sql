-- A line of a cancelled purchase brings nothing, a line that moves no stock holds nothing and gives nothing
-- to draw on, goods in transit are not there for a sale to draw on, and a twin whose line holds all that it brought holds all that its own quantities bring, as the
-- stock correction counts them. Another program's move of a line onto a cancelled purchase, its mark of moving
-- no stock given to a line or its putting a line in transit, or its change of a twin's quantities alone left
-- the line or the twin holding other goods, and what drew on the line drawing on it; the update triggers of lines and twins now mark such a
-- change. Books holding a line of a cancelled purchase with stock, a line that moves no stock with stock or
-- with a draw on it, a line in transit that a sale draws on, or a twin that moves stock holding other than its quantities bring beside a line of a
-- live purchase or the opening stock that holds all it brought, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 146
  AND (EXISTS (SELECT 1 FROM purch1 b
               WHERE b.rec_type NOT IN ('T', 'G', 'J')
                 AND (b.not_ef_stk = 'Y'
                      AND (b.stock <> 0 OR b.stock1 <> 0
                           OR EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = b.p_rec_no))
                      OR b.rec_type <> 'O' AND (b.stock <> 0 OR b.stock1 <> 0)
                         AND EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno AND b.pno <> 0
                                                                AND p.inv_stat = 'X')
                      OR b.in_transit = 'Y'
                         AND EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = b.p_rec_no AND d.rec_type = 'S')))
       OR EXISTS (SELECT 1 FROM purch1 b JOIN bpurch1 t ON t.p_rec_no = b.p_rec_no
                  WHERE b.rec_type NOT IN ('T', 'G', 'J') AND NOT b.not_ef_stk <=> 'Y'
                    AND t.rec_type NOT IN ('T', 'G') AND NOT t.not_ef_stk <=> 'Y'
                    AND NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = b.pno AND b.pno <> 0
                                                               AND p.inv_stat = 'X')
                    AND ABS(b.stock - cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt,
                                                     b.l_qnt)) < 0.001
                    AND ABS(t.stock - cal_purch1_qnt(t.quantity, t.free, t.deal, t.boxsize, t.casesize, t.short_qnt,
                                                     t.l_qnt)) > 0.001));
