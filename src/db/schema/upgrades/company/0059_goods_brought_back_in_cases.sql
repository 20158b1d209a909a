-- A customer's return line without a batch of its own that counts its quantity in cases (only another
-- program writes one) now brings back its cases by their size into the batches of its sale, in the stock
-- statement and in a stock correction, as the goods ledger and the return's value count it; a correction
-- made before brought back the bare number of cases. Books holding such a line are corrected once at their
-- next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 59
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE r.salepur = 'S' AND r.status <> 'X' AND r.retail <> 'Y' AND l.p_rec_no = 0
                AND l.sp_rec_no > 0 AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y'
                AND l.qnt_unit = 'C' AND l.quantity <> 0
                AND ROUND(leading_number(l.casesize), 3) > 0 AND ROUND(leading_number(l.casesize), 3) <> 1);
