-- The stored stock now follows the rules by which the stock correction counts it: a return sent back or goods
-- broken that found no batch take nothing out of the item, whatever the settings; a line that moves no stock
-- holds none and counts on neither side; a vehicle sold takes its loose unit out with it; a return inside a
-- retail bill takes its goods back in loose units. Where the books hold figures that the earlier rules may have
-- kept otherwise, the next opening of the company corrects their stock once, keeping the draws that still fit;
-- the routines and triggers come with the opening, as after any step.
ALTER TABLE schema_version ADD COLUMN IF NOT EXISTS correct_stock INT NOT NULL DEFAULT 0;
UPDATE schema_version SET correct_stock = 1
WHERE version < 25
  AND (EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1)
           AND EXISTS (SELECT 1 FROM c_order3 WHERE rec_type = 'R' AND p_rec_no = 0)
       OR EXISTS (SELECT 1 FROM purch1 WHERE not_ef_stk = 'Y' AND (stock <> 0 OR stock1 <> 0))
       OR EXISTS (SELECT 1 FROM bpurch1 WHERE not_ef_stk = 'Y' AND (stock <> 0 OR stock1 <> 0))
       OR EXISTS (SELECT 1 FROM purch1 p JOIN product1 i ON i.item_code = p.item_code
                  WHERE i.prd_type = 'V' AND p.stock <= 0 AND p.stock1 > 0)
       OR EXISTS (SELECT 1 FROM purch1 p JOIN return2 l ON l.p_rec_no = p.p_rec_no
                  JOIN return1 r ON r.return_no = l.return_no JOIN c_order o ON o.order_no = r.order_no
                  WHERE p.rec_type = 'G' AND p.l_qnt <> 0 AND r.salepur = 'J' AND r.retail <> 'Y'
                    AND o.sale_type = 'R'));
