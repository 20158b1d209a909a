-- A bill, a purchase, a note or a voucher line that another program moved to another party, or a bill it
-- turned into a stock issue or a replacement, which owe nothing, kept what the former party's receipts,
-- payments, notes and voucher lines had set against it, and a payment, receipt, note or voucher line moved so
-- kept what it had set against the former party's items: his ledger held that money while his outstanding and
-- dues set it against an item of someone else's. Those splits become their documents' advances here, as such
-- a change now leaves them (`release_splits_against`, `let_former_party_go`); a purchase keeps no advance, so
-- what it set against such an item goes and is owed on the purchase again. A note raised against the item's
-- party is left alone. Books that held any correct their paid figures once at their next opening. The routines
-- and triggers come with the opening.
CREATE TEMPORARY TABLE moved_splits (rct_rec_no INT NOT NULL PRIMARY KEY, vrec_type CHAR(1));
INSERT INTO moved_splits
SELECT rct_rec_no, vrec_type FROM (
    SELECT s.rct_rec_no, s.vrec_type,
           CASE s.sorc_type
               WHEN 'S' THEN (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec)
               WHEN 'P' THEN (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec)
               WHEN 'R' THEN (SELECT n.ledcode FROM return1 n WHERE n.return_no = s.sorc_rec)
               WHEN 'V' THEN (SELECT v.ledcode FROM vouchar v WHERE v.v_rec_no = s.sorc_rec) END AS owner,
           IF(s.sorc_type = 'R', (SELECT n.against FROM return1 n WHERE n.return_no = s.sorc_rec), NULL)
               AS owner_raised_against,
           CASE s.vrec_type
               WHEN 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by) FROM draft d
                              WHERE d.d_rec_no = s.v_rec_no)
               WHEN 'V' THEN (SELECT w.ledcode FROM vouchar w WHERE w.v_rec_no = s.v_rec_no)
               WHEN 'R' THEN (SELECT r.ledcode FROM return1 r WHERE r.return_no = s.v_rec_no)
               WHEN 'P' THEN (SELECT b.ledcode FROM purchase b WHERE b.pno = s.v_rec_no) END AS payer,
           s.sorc_type = 'S' AND EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = s.sorc_rec
                                         AND o.sale_type IN ('I', 'P')) AS owes_nothing,
           s.vrec_type = 'R' AND EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = s.v_rec_no
                                         AND r.against <> 0 AND r.against = CASE s.sorc_type
               WHEN 'S' THEN (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec)
               WHEN 'P' THEN (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec)
               WHEN 'R' THEN (SELECT n.ledcode FROM return1 n WHERE n.return_no = s.sorc_rec)
               WHEN 'V' THEN (SELECT v.ledcode FROM vouchar v WHERE v.v_rec_no = s.sorc_rec) END)
               AS raised_against_owner
    FROM rct_det s WHERE s.sorc_type IN ('S', 'P', 'R', 'V')) f
WHERE (owes_nothing OR owner IS NOT NULL AND payer IS NOT NULL AND owner <> payer AND NOT raised_against_owner
       AND NOT payer <=> owner_raised_against)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 85);
UPDATE schema_version SET correct_balances = 1
WHERE version < 85 AND EXISTS (SELECT 1 FROM moved_splits);
DELETE s FROM rct_det s JOIN moved_splits m USING (rct_rec_no) WHERE m.vrec_type = 'P';
UPDATE rct_det s JOIN moved_splits m USING (rct_rec_no) SET s.sorc_type = 'A', s.sorc_rec = 0;
DROP TEMPORARY TABLE moved_splits;
