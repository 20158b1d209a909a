-- Goods that a customer brings back broken on a sale return of its own are broken stock, as the line's saver
-- has always counted them; the stock correction now counts them too. Books that hold such a line may have had
-- them dropped from their broken stock by an earlier correction, so the next opening corrects the stock once.
UPDATE schema_version SET correct_stock = 1
WHERE version < 37
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 h ON h.return_no = l.return_no
              WHERE h.salepur = 'S' AND l.salepur = 'B' AND h.status <> 'X' AND l.not_ef_stk <> 'Y'
                AND h.not_ef_stk <> 'Y' AND h.date >= (SELECT finyr FROM compinfo LIMIT 1));
