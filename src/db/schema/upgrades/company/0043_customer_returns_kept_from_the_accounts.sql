-- A customer's return or breakage credited apart from its bill reaches the accounts only when it is marked to
-- (`eff_ac` 'Y'), as the trial balance and every ledger have it; the running totals now take it so too. Books
-- that hold a live one not so marked correct their running totals once at their next opening. The routines
-- and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 43
  AND EXISTS (SELECT 1 FROM return1 WHERE salepur IN ('S', 'C') AND credit_nt = 1 AND eff_ac <> 'Y'
                                      AND status <> 'X');
