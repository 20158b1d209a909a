-- A year carried again kept what the receiving year had set against an opening bill that was no longer open
-- and so no longer written: the split named a bill that no report lists, and its receipt or payment counted
-- nowhere in the outstanding while its ledger held it whole. The carry now lets such splits go as their
-- settling documents' advances (`release_splits_against`), as a deleted bill does; those left by an earlier
-- version go so here. A purchase keeps no advance: what it set against such a bill goes, and books that
-- held one correct their paid figures once at their next opening. The routines and triggers come with the
-- opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 78 AND EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'P' AND s.sorc_type = 'O'
                               AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = s.sorc_rec));
DELETE FROM rct_det WHERE vrec_type = 'P' AND sorc_type = 'O'
                      AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = rct_det.sorc_rec);
UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0
WHERE sorc_type = 'O' AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = rct_det.sorc_rec);
