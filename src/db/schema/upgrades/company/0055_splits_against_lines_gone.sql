-- What other documents set against a voucher line now stands on account when the line goes, also where
-- another row's delete takes it (`release_splits_against`): a purchase's or a reverse-charge entry's
-- vouchers go with it. Splits that an earlier version left against lines no longer stored become their
-- documents' advances here, but a purchase's own adjustment, which keeps none and is owed on the bill again,
-- goes; books that held any correct their paid figures once at their next opening, where the balance
-- correction works them out afresh from the splits. The routines and triggers come with the opening, as after
-- any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 55
  AND EXISTS (SELECT 1 FROM rct_det s
              WHERE s.sorc_type = 'V' AND NOT EXISTS (SELECT 1 FROM vouchar v WHERE v.v_rec_no = s.sorc_rec));
DELETE FROM rct_det
WHERE vrec_type = 'P' AND sorc_type = 'V' AND sorc_rec NOT IN (SELECT v_rec_no FROM vouchar);
UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0
WHERE sorc_type = 'V' AND sorc_rec NOT IN (SELECT v_rec_no FROM vouchar);
