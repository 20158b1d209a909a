-- A cancelled note keeps its own splits, which take nothing from their items while it stays cancelled, and
-- what other documents had set against it is their advance, as a cancel now leaves them. A debit note set
-- against items on its own side of the party's account (one from a company against what we owe it, one to a
-- customer against what he owes) pays nothing of them. Settlements of notes cancelled by an earlier version
-- become advances here; books that hold such notes, or debit notes so spread, correct their paid figures once
-- at their next opening, where the balance correction works them out afresh from the splits. The routines
-- and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 42
  AND (EXISTS (SELECT 1 FROM rct_det s JOIN return1 r ON r.return_no = s.v_rec_no
               WHERE s.vrec_type IN ('R', 'B', 'C') AND r.salepur IN ('L', 'X')
                 AND (r.status = 'X' OR r.credit_nt <> 1))
       OR EXISTS (SELECT 1 FROM rct_det s JOIN return1 r ON r.return_no = s.sorc_rec
                  WHERE s.sorc_type = 'R' AND r.salepur IN ('L', 'X') AND r.status = 'X'));
UPDATE rct_det s JOIN return1 r ON r.return_no = s.sorc_rec SET s.sorc_type = 'A', s.sorc_rec = 0
WHERE s.sorc_type = 'R' AND r.salepur IN ('L', 'X') AND r.status = 'X';
