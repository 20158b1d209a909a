-- A return of goods (S, C, J, P, M, K) posts to its party alone: the account that another program names in
-- `against` takes nothing of it in the running totals now, as in the trial balance and every ledger, where the
-- account and the claim account list it as memoranda. Books that hold a live such return correct their
-- running totals once at their next opening. The routines and triggers come with the opening, as after any
-- step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 50
  AND EXISTS (SELECT 1 FROM return1 WHERE salepur NOT IN ('L', 'X', 'G') AND against <> 0 AND status <> 'X');
