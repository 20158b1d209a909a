-- In the running totals a note with lines is now worth its lines whatever its header states, one without
-- lines its amount whatever its export marks, the header's own tax posts nothing, and each line's tax goes to
-- the accounts of its rate, as the trial balance posts them. The totals kept by the earlier rules are
-- corrected once, at the next opening of the company; the routines come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1 WHERE version < 20;
