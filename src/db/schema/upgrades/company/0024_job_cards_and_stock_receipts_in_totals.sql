-- The running totals now take a billed job card, which its customer owes (or a walk-in customer pays into
-- the till) at its bill's total, keep a cancelled payment's commission on its payer, and leave out a stock
-- receipt, which owes and pays nothing, as the trial balance posts them. The totals kept by the earlier rules
-- are corrected once, at the next opening of the company; the routines and triggers come with the opening,
-- as after any step.
UPDATE schema_version SET correct_balances = 1 WHERE version < 24;
