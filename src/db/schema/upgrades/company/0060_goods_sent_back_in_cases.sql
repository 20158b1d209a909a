-- A line sent back to a supplier that counts its quantity in cases (only another program writes one), on a
-- purchase return or inside a purchase bill, now sends back its cases by their size in a stock correction and
-- in the stock by batch number, as the goods ledger and the supplier's credit count it; a correction made
-- before drew the bare number of cases. Books holding such a line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 60
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE (r.salepur = 'P' AND l.salepur <> 'B' OR r.salepur = 'K' AND l.salepur = 'R')
                AND r.status <> 'X' AND r.retail <> 'Y' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y'
                AND l.qnt_unit = 'C' AND l.quantity <> 0
                AND ROUND(leading_number(l.casesize), 3) > 0 AND ROUND(leading_number(l.casesize), 3) <> 1);
