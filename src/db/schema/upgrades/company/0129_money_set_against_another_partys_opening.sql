-- A payment, receipt, note or voucher line that another program set against an opening bill or the opening
-- balance of another party than its own (not of the party a note is raised against) took, under earlier
-- versions, from that opening in the outstanding, the dues lists and the stored paid figures, while both
-- parties' ledgers hold the money and the opening whole. The readers, the triggers and the balance correction
-- now take nothing from such an opening and count the split as its document's advance
-- (`posting::joins_own_party`, `split_joins_own_party`). Books that hold any correct their paid figures once
-- at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 129
  AND EXISTS (SELECT 1 FROM (
                  SELECT IF(s.sorc_type = 'L', (SELECT l.ledcode FROM led_dbf l WHERE l.ledcode = s.sorc_rec),
                            (SELECT o.ledcode FROM op_date o WHERE o.o_rec_no = s.sorc_rec AND o.ledcode > 0))
                             AS owner,
                         NULLIF(CASE
                                    WHEN s.vrec_type = 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
                                                                 FROM draft d WHERE d.d_rec_no = s.v_rec_no)
                                    WHEN s.vrec_type IN ('R', 'B', 'C') THEN (SELECT r.ledcode FROM return1 r
                                                                              WHERE r.return_no = s.v_rec_no)
                                    ELSE (SELECT w.ledcode FROM vouchar w WHERE w.v_rec_no = s.v_rec_no)
                                END, 0) AS payer,
                         IF(s.vrec_type IN ('R', 'B', 'C'),
                            (SELECT NULLIF(r.against, 0) FROM return1 r WHERE r.return_no = s.v_rec_no), NULL)
                             AS raised_against
                  FROM rct_det s
                  WHERE s.sorc_type IN ('O', 'L') AND s.vrec_type NOT IN ('P', 'S', 'O')) f
              WHERE owner IS NOT NULL AND payer IS NOT NULL AND owner <> payer
                AND NOT owner <=> raised_against);
