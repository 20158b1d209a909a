-- A bill or a purchase that another program moved to another party, or turned into a stock issue or a
-- replacement, which owe nothing, kept what the former party's receipts, payments, notes and voucher lines
-- had set against it: his ledger held that money while his outstanding and dues set it against an item of
-- someone else's, and the new party's showed the item paid by money his ledger never held. Those splits become
-- their documents' advances here, as such a change now leaves them (`release_splits_against`); a purchase keeps
-- no advance, so what it set against such an item goes and is owed on the purchase again. Books that held any
-- correct their paid figures once at their next opening. The routines and triggers come with the opening.
CREATE TEMPORARY TABLE moved_splits (rct_rec_no INT NOT NULL PRIMARY KEY, vrec_type CHAR(1));
INSERT INTO moved_splits
SELECT rct_rec_no, vrec_type FROM (
    SELECT s.rct_rec_no, s.vrec_type,
           CASE s.sorc_type
               WHEN 'S' THEN (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec)
               WHEN 'P' THEN (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec) END AS owner,
           CASE s.vrec_type
               WHEN 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by) FROM draft d
                              WHERE d.d_rec_no = s.v_rec_no)
               WHEN 'V' THEN (SELECT w.ledcode FROM vouchar w WHERE w.v_rec_no = s.v_rec_no)
               WHEN 'R' THEN (SELECT r.ledcode FROM return1 r WHERE r.return_no = s.v_rec_no)
               WHEN 'P' THEN (SELECT b.ledcode FROM purchase b WHERE b.pno = s.v_rec_no) END AS payer,
           s.sorc_type = 'S' AND EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = s.sorc_rec
                                         AND o.sale_type IN ('I', 'P')) AS owes_nothing,
           s.vrec_type = 'R' AND EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = s.v_rec_no
                                         AND r.against <> 0 AND r.against = IF(s.sorc_type = 'S',
                                             (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec),
                                             (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec)))
               AS raised_against_owner
    FROM rct_det s WHERE s.sorc_type IN ('S', 'P')) f
WHERE (owes_nothing OR owner IS NOT NULL AND payer IS NOT NULL AND owner <> payer AND NOT raised_against_owner)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 85);
UPDATE schema_version SET correct_balances = 1
WHERE version < 85 AND EXISTS (SELECT 1 FROM moved_splits);
DELETE s FROM rct_det s JOIN moved_splits m USING (rct_rec_no) WHERE m.vrec_type = 'P';
UPDATE rct_det s JOIN moved_splits m USING (rct_rec_no) SET s.sorc_type = 'A', s.sorc_rec = 0;
DROP TEMPORARY TABLE moved_splits;
