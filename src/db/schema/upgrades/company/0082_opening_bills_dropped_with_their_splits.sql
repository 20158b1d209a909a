-- An opening bill that its account's window dropped, or took away with the party's bill-wise balancing, left
-- what the year's money and notes had set against it naming a bill no report lists: the outstanding and the
-- dues lost it while the ledger held it whole, and the balance correction took it away. The window now lets
-- such splits go as their settling documents' advances, as a deleted bill does; those left since the last
-- such step go so here, and a purchase's such split goes, its books corrected once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 82 AND EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'O'
                               AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = s.sorc_rec));
DELETE FROM rct_det WHERE vrec_type = 'P' AND sorc_type = 'O'
                      AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = rct_det.sorc_rec);
UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0
WHERE sorc_type = 'O' AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = rct_det.sorc_rec);
