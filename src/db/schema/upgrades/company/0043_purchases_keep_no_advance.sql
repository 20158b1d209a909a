-- A purchase bill keeps no advance: what it set against a note that is saved again, cancelled or deleted is
-- owed on the bill again. An earlier version, and the step before this one, made such a split the purchase's
-- advance, which stood on no account while it kept the bill paid. Those splits go here, and books that held
-- any correct their paid figures once at their next opening, where the balance correction works them out
-- afresh from the splits. The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 43 AND EXISTS (SELECT 1 FROM rct_det WHERE vrec_type = 'P' AND sorc_type = 'A');
DELETE FROM rct_det WHERE vrec_type = 'P' AND sorc_type = 'A';
