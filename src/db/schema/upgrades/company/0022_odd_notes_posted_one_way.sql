-- A note is a credit note when its mark is 1 and a debit note whatever else the mark holds, and each tax
-- on a note's line goes to its own account, so that a line carrying both halves of GST and IGST balances,
-- and a VAT line's CST goes to the CST account, as the trial balance has them. The totals kept by the
-- earlier rules are corrected once, at the next opening of the company; the routines and triggers come
-- with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1 WHERE version < 22;
