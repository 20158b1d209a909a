-- A return whose header is marked as moving no stock moves none for any of its lines, outside a sale bill,
-- and a line marked so brings nothing into the batch that it kept; the stock correction drew such lines on
-- batches and gave such batches their goods. Books that hold either may have those figures: the next opening
-- corrects the stock once.
UPDATE schema_version SET correct_stock = 1
WHERE version < 41
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 h ON h.return_no = l.return_no
              WHERE h.status <> 'X' AND h.date >= (SELECT finyr FROM compinfo LIMIT 1)
                AND (h.salepur IN ('S', 'P', 'K', 'G') AND h.not_ef_stk = 'Y' AND l.not_ef_stk <> 'Y'
                     OR l.not_ef_stk = 'Y' AND l.p_rec_no > 0));
