-- Goods sent back broken on a purchase return, on its own or inside a purchase bill, leave the broken stock,
-- as the line's saver has always taken them out; the stock correction drew them on saleable batches and gave
-- them back to the broken stock. Books that hold such a line may have either figure, so the next opening
-- corrects the stock once.
UPDATE schema_version SET correct_stock = 1
WHERE version < 38
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 h ON h.return_no = l.return_no
              WHERE h.salepur IN ('P', 'K') AND l.salepur = 'B' AND h.status <> 'X' AND l.not_ef_stk <> 'Y'
                AND h.not_ef_stk <> 'Y' AND h.date >= (SELECT finyr FROM compinfo LIMIT 1));
