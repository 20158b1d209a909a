-- A merge of two accounts moved one's documents to the other with their splits, and what one's money,
-- notes and lines had set against the other's notes and returns, which took nothing while the two were apart,
-- stayed off the note's used figure once they were one, as a merge now raises it. A live note's used figure
-- is what its own party's documents (and purchases, sales and opening bills) set against it take, and a live
-- credit note's also what it set itself; the splits of a cancelled note, payment, receipt or purchase take
-- nothing. A note that another program cancelled or moved to another party while another party's money stood
-- against it gave back what that money had never taken, and fell below nothing (`cancel_return1` now takes off
-- only what its own party's documents took). Books holding a live note used below the rest, or any note used
-- below nothing, correct their figures once at their next opening (one whose money on the note's own side
-- took nothing is corrected to what it already holds).
UPDATE schema_version SET correct_balances = 1
WHERE version < 143
  AND (EXISTS (SELECT 1 FROM return1 WHERE adj_amt < 0)
       OR EXISTS (SELECT 1 FROM return1 n JOIN (
                  SELECT note, SUM(amount) AS most FROM (
                      SELECT s.sorc_rec AS note, s.amount,
                             (SELECT i.ledcode FROM return1 i WHERE i.return_no = s.sorc_rec) AS owner,
                             CASE
                                 WHEN s.vrec_type IN ('R', 'B', 'C') THEN EXISTS (
                                     SELECT 1 FROM return1 r WHERE r.return_no = s.v_rec_no
                                       AND NOT r.status <=> 'X')
                                 WHEN s.vrec_type = 'D' THEN EXISTS (
                                     SELECT 1 FROM draft d WHERE d.d_rec_no = s.v_rec_no AND NOT d.dd_status <=> 'X')
                                 WHEN s.vrec_type = 'P' THEN EXISTS (
                                     SELECT 1 FROM purchase p WHERE p.pno = s.v_rec_no AND NOT p.inv_stat <=> 'X')
                                 ELSE TRUE
                             END AS counts,
                             NULLIF(CASE
                                        WHEN s.vrec_type IN ('P', 'S', 'O') THEN NULL
                                        WHEN s.vrec_type = 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
                                                                     FROM draft d WHERE d.d_rec_no = s.v_rec_no)
                                        WHEN s.vrec_type IN ('R', 'B', 'C') THEN (SELECT r.ledcode FROM return1 r
                                                                                  WHERE r.return_no = s.v_rec_no)
                                        ELSE (SELECT w.ledcode FROM vouchar w WHERE w.v_rec_no = s.v_rec_no)
                                    END, 0) AS payer
                      FROM rct_det s WHERE s.sorc_type = 'R'
                      UNION ALL
                      SELECT s.v_rec_no, s.amount, NULL, TRUE, NULL FROM rct_det s
                      WHERE s.vrec_type IN ('R', 'C')
                        AND EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = s.v_rec_no AND r.credit_nt = 1)) f
                  WHERE counts AND (payer IS NULL OR payer = owner)
                  GROUP BY note) t ON t.note = n.return_no
              WHERE n.ledcode > 0 AND NOT n.status <=> 'X' AND n.adj_amt < t.most));
