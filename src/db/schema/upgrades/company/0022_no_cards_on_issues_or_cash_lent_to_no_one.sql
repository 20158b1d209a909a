-- A stock issue or a replacement takes no card payment into the running totals, nor does cash lent to no
-- party, as the trial balance has them. The totals kept by the earlier rule are corrected once, at the next
-- opening of the company; the routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1 WHERE version < 22;
