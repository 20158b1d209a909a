-- A note that names another party as its other side (`AGAINST`) posts that party on the other side from its
-- own, and its window sets it only against its own party's items. A split that another program stored of a
-- live note against a bill, purchase, opening bill or the opening balance of the party it is raised against
-- took, under earlier versions, from that item in the outstanding, the dues lists and the stored paid
-- figures, while both ledgers hold the note and the item whole. The readers, the triggers and the balance
-- correction now take nothing from such an item and count the split as the note's advance
-- (`posting::joins_own_party`, `split_joins_own_party`). Books that hold any correct their paid figures once
-- at their next opening (one whose split took nothing there, on the note's own side, is corrected to what it
-- already holds).
UPDATE schema_version SET correct_balances = 1
WHERE version < 137
  AND EXISTS (SELECT 1 FROM (
                  SELECT CASE s.sorc_type
                             WHEN 'S' THEN (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec
                                                                              AND o.ledcode > 0
                                                                              AND NOT o.bil_status <=> 'X')
                             WHEN 'P' THEN (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec
                                                                               AND p.ledcode > 0
                                                                               AND NOT p.inv_stat <=> 'X')
                             WHEN 'O' THEN (SELECT b.ledcode FROM op_date b WHERE b.o_rec_no = s.sorc_rec
                                                                              AND b.ledcode > 0)
                             ELSE (SELECT l.ledcode FROM led_dbf l WHERE l.ledcode = s.sorc_rec)
                         END AS owner,
                         NULLIF(r.ledcode, 0) AS party, NULLIF(r.against, 0) AS raised_against
                  FROM rct_det s JOIN return1 r ON r.return_no = s.v_rec_no
                  WHERE s.vrec_type IN ('R', 'B', 'C') AND s.sorc_type IN ('S', 'P', 'O', 'L')
                    AND NOT r.status <=> 'X') f
              WHERE owner IS NOT NULL AND party IS NOT NULL AND owner <> party AND owner = raised_against);
