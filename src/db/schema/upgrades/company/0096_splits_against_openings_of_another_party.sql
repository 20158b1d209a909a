-- A payment, receipt, note or voucher line that another program moved to another party kept, under earlier
-- versions, what it had set against the former party's opening bills or opening balance, and so did a note
-- moved while or as it was cancelled, whose resume put it back there: the former party's ledger holds the
-- opening whole while his outstanding and dues set that money against it. Such a split becomes its
-- document's advance here, as a move now leaves it (`let_former_party_go`, `keep_splits_on_account`); a
-- purchase keeps no advance, so what it set against another supplier's opening goes and is owed on it again.
-- A note raised against the opening's party is left alone. Books that held any correct their paid figures
-- once at their next opening.
CREATE TEMPORARY TABLE moved_opening_splits (rct_rec_no INT NOT NULL PRIMARY KEY, vrec_type CHAR(1));
INSERT INTO moved_opening_splits
SELECT rct_rec_no, vrec_type FROM (
    SELECT s.rct_rec_no, s.vrec_type,
           IF(s.sorc_type = 'L', (SELECT l.ledcode FROM led_dbf l WHERE l.ledcode = s.sorc_rec),
              (SELECT o.ledcode FROM op_date o WHERE o.o_rec_no = s.sorc_rec)) AS owner,
           CASE s.vrec_type
               WHEN 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by) FROM draft d
                              WHERE d.d_rec_no = s.v_rec_no)
               WHEN 'V' THEN (SELECT w.ledcode FROM vouchar w WHERE w.v_rec_no = s.v_rec_no)
               WHEN 'R' THEN (SELECT r.ledcode FROM return1 r WHERE r.return_no = s.v_rec_no)
               WHEN 'P' THEN (SELECT b.ledcode FROM purchase b WHERE b.pno = s.v_rec_no) END AS payer,
           IF(s.vrec_type = 'R', (SELECT r.against FROM return1 r WHERE r.return_no = s.v_rec_no), NULL)
               AS raised_against
    FROM rct_det s WHERE s.sorc_type IN ('O', 'L')) f
WHERE owner IS NOT NULL AND payer IS NOT NULL AND owner <> payer AND NOT raised_against <=> owner
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 96);
UPDATE schema_version SET correct_balances = 1
WHERE version < 96 AND EXISTS (SELECT 1 FROM moved_opening_splits);
DELETE s FROM rct_det s JOIN moved_opening_splits m USING (rct_rec_no) WHERE m.vrec_type = 'P';
UPDATE rct_det s JOIN moved_opening_splits m USING (rct_rec_no) SET s.sorc_type = 'A', s.sorc_rec = 0;
DROP TEMPORARY TABLE moved_opening_splits;
