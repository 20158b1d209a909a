-- Goods sent back broken on a purchase return, on its own or inside a purchase bill, leave the broken stock,
-- as the line's saver has always taken them out; the stock correction drew them on saleable batches and gave
-- them back to the broken stock. Books that hold such a line may have either figure. Whole boxes returned
-- alone beside a bill that was later saved over as an ordinary one were read as no goods by the roads that
-- read the bill's kind; the stock correction now marks such a return retail, as its batch shows it was
-- written. Where the books hold either, the next opening corrects the stock once.
UPDATE schema_version SET correct_stock = 1
WHERE version < 38
  AND (EXISTS (SELECT 1 FROM return2 l JOIN return1 h ON h.return_no = l.return_no
               WHERE h.salepur IN ('P', 'K') AND l.salepur = 'B' AND h.status <> 'X' AND l.not_ef_stk <> 'Y'
                 AND h.not_ef_stk <> 'Y' AND h.date >= (SELECT finyr FROM compinfo LIMIT 1))
       OR EXISTS (SELECT 1 FROM return1 r
                  WHERE r.salepur = 'J' AND NOT r.retail <=> 'Y' AND NOT r.with_bill <=> 'Y'
                    AND NOT EXISTS (SELECT 1 FROM c_order s WHERE s.order_no = r.order_no AND s.sale_type = 'R')
                    AND EXISTS (SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no
                                WHERE l.return_no = r.return_no AND l.salepur = 'R' AND p.rec_type = 'G'
                                  AND p.l_qnt = 0 AND l.quantity = 0 AND l.case_qnt <> 0
                                  AND p.quantity = l.case_qnt)));
