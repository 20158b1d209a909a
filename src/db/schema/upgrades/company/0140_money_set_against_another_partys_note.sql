-- A payment, receipt, note or voucher line that another program set against a note or return of another
-- party than its own (the party a note is raised against among them, whose ledger the note reaches on the
-- other side) took, under earlier versions, from that note in the outstanding, the dues lists and its stored
-- figure, while both ledgers hold the money and the note whole. The readers, the savers and the balance
-- correction now take nothing from such an item and count the split as its document's advance
-- (`posting::joins_own_party`, `split_joins_own_party`). Books that hold any correct their figures once at
-- their next opening (one whose split took nothing there, on the item's own side, is corrected to what it
-- already holds).
UPDATE schema_version SET correct_balances = 1
WHERE version < 140
  AND EXISTS (SELECT 1 FROM (
                  SELECT (SELECT n.ledcode FROM return1 n WHERE n.return_no = s.sorc_rec AND n.ledcode > 0
                                                            AND NOT n.status <=> 'X') AS owner,
                         NULLIF(CASE
                                    WHEN s.vrec_type = 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
                                                                 FROM draft d WHERE d.d_rec_no = s.v_rec_no)
                                    WHEN s.vrec_type IN ('R', 'B', 'C') THEN (SELECT r.ledcode FROM return1 r
                                                                              WHERE r.return_no = s.v_rec_no)
                                    ELSE (SELECT w.ledcode FROM vouchar w WHERE w.v_rec_no = s.v_rec_no)
                                END, 0) AS payer
                  FROM rct_det s
                  WHERE s.sorc_type = 'R' AND s.vrec_type NOT IN ('P', 'S', 'O')) f
              WHERE owner IS NOT NULL AND payer IS NOT NULL AND owner <> payer);
