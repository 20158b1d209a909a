-- A payment or receipt that goes, or is cancelled, now takes off its items what its own splits raised before
-- the splits go with it, whichever program deletes or cancels it; the triggers and routines that an opening
-- lays anew after any step bring that. The correction of the balances now counts in a bill's paid figure what
-- a note from the party that is no credit note sets against it, as the settling raises it, where it left that
-- out: books holding such a split of a live note correct their running totals once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 62
  AND EXISTS (SELECT 1 FROM rct_det s JOIN return1 r ON r.return_no = s.v_rec_no
              WHERE s.vrec_type = 'R' AND s.sorc_type = 'S' AND r.credit_nt <> 1 AND r.status <> 'X'
                AND r.salepur <> 'X');
