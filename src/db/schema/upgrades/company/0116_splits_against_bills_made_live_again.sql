-- A bill or purchase that stood cancelled took whatever was set against it; made live again, or given its
-- party, by an earlier version, it kept in its paid figure what another party's payment, receipt, note or
-- voucher line had set against it meanwhile, which the readers and the balance correction count as that
-- document's advance (`split_joins_own_party`). Such a split becomes its document's advance here, as the
-- triggers now leave it, and books that held any correct their paid figures once at their next opening.
CREATE TEMPORARY TABLE crossing_splits (rct_rec_no INT NOT NULL PRIMARY KEY);
INSERT INTO crossing_splits
SELECT rct_rec_no FROM (
    SELECT s.rct_rec_no,
           IF(s.sorc_type = 'S', (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec
                                  AND o.ledcode > 0 AND NOT o.bil_status <=> 'X'),
              (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec
               AND p.ledcode > 0 AND NOT p.inv_stat <=> 'X')) AS owner,
           CASE WHEN s.vrec_type = 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by) FROM draft d
                                             WHERE d.d_rec_no = s.v_rec_no)
                WHEN s.vrec_type IN ('R', 'B', 'C') THEN (SELECT r.ledcode FROM return1 r
                                                          WHERE r.return_no = s.v_rec_no)
                ELSE (SELECT w.ledcode FROM vouchar w WHERE w.v_rec_no = s.v_rec_no) END AS party,
           IF(s.vrec_type IN ('R', 'B', 'C'), (SELECT NULLIF(r.against, 0) FROM return1 r
                                               WHERE r.return_no = s.v_rec_no), NULL) AS raised_against
    FROM rct_det s WHERE s.sorc_type IN ('S', 'P') AND s.vrec_type NOT IN ('P', 'S', 'O')) f
WHERE owner IS NOT NULL AND party IS NOT NULL AND party <> 0 AND owner <> party AND NOT owner <=> raised_against
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 116);
UPDATE schema_version SET correct_balances = 1
WHERE version < 116 AND EXISTS (SELECT 1 FROM crossing_splits);
UPDATE rct_det s JOIN crossing_splits m USING (rct_rec_no) SET s.sorc_type = 'A', s.sorc_rec = 0;
DROP TEMPORARY TABLE crossing_splits;
