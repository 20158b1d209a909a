-- A note's party takes its TCS in the running totals, the TCS account the other side of it, and the note
-- add/less account its add/less, as the trial balance posts them. The totals kept by the earlier rules are
-- corrected once, at the next opening of the company; the routines come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1 WHERE version < 19;
