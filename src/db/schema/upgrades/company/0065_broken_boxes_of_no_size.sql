-- A whole box on a retail return's line of an item without a box size now counts as one loose unit of broken
-- stock, as the goods ledger and every other reader of loose units count it; the line's saving and a stock
-- correction made before counted it as nothing. Books holding such a line are corrected once at their next
-- opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 65
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE r.retail = 'Y' AND r.status <> 'X' AND l.not_ef_stk <> 'Y'
                AND l.boxsize = 0 AND l.case_qnt <> 0
                AND (r.salepur IN ('C', 'G', 'M') OR l.salepur = 'B'));
