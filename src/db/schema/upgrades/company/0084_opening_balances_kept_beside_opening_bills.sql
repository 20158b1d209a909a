-- A party whose opening the account window gave opening bills after the year's money had been set against
-- the balance itself kept those splits against an item that no report lists once bills stand for the
-- opening: the outstanding and the dues lost them while the ledger held them whole. The window now lets
-- them go as their settling documents' advances; those left by an earlier version go so here, and a
-- purchase's such split goes, the paid figures corrected once at the books' next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 84 AND EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'L'
                               AND EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = s.sorc_rec));
DELETE FROM rct_det WHERE vrec_type = 'P' AND sorc_type = 'L'
                      AND EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = rct_det.sorc_rec);
UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0
WHERE sorc_type = 'L' AND EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = rct_det.sorc_rec);
