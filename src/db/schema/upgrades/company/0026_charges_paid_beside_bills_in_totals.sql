-- The cash account's running totals now take the untaxed charges paid in cash beside bills (through triggers
-- on the charge rows); a purchase posts its supplier and its cash only when the trial balance books it (not
-- goods taken back, not a purchase of type A, not one booked through the voucher that it made); a voucher's
-- item lines and lines of no side post nothing; and a bill to a cash account is taken whole by that account,
-- whatever its cash column says. The totals kept by the earlier rules are corrected once, at the next opening
-- of the company; the routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1 WHERE version < 26;
