-- A customer's return or breakage credited apart from its bill reaches the accounts only when it is marked to
-- (`eff_ac` 'Y'), as the trial balance and every ledger have it, and a job card billed but not yet delivered
-- posts nothing until its day of delivery is written; the running totals now take both so too. Books that
-- hold a live return not so marked, or such a card, correct their running totals once at their next opening.
-- The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 45
  AND (EXISTS (SELECT 1 FROM return1 WHERE salepur IN ('S', 'C') AND credit_nt = 1 AND eff_ac <> 'Y'
                                       AND status <> 'X')
       OR EXISTS (SELECT 1 FROM jcard WHERE lab_blno <> '' AND del_date IS NULL));
