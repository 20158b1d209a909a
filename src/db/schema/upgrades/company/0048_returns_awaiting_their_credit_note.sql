-- A return of goods by or to a party (S, C, P, M) marked as a credit note reaches the accounts on the day of
-- that note, and so reaches none while the note has no day, as the trial balance and every ledger have it;
-- the running totals now take it so too. Books that hold a live such return correct their running totals
-- once at their next opening. The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 48
  AND EXISTS (SELECT 1 FROM return1 WHERE salepur IN ('S', 'C', 'P', 'M') AND credit_nt = 1 AND cn_date = ''
                                      AND status <> 'X');
