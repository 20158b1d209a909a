-- A stock issue or a replacement posts nothing to the running totals, neither its party, its cash nor its
-- card payments, and cash lent to no party takes no card payment, as the trial balance has them. The totals
-- kept by the earlier rules are corrected once, at the next opening of the company; the routines and
-- triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1 WHERE version < 21;
