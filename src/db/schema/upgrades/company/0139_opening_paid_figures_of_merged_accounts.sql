-- A merge of two accounts by an earlier version moved one's documents to the other with their splits, and
-- what they had set against the other's opening bills and opening balance, which took nothing while the two
-- were apart, stayed off its paid figure once they were one, as a merge now raises it. An opening's paid
-- figure is what the splits of its own party's documents (and of purchases, sales and opening bills) set
-- against it take, the rule of the correction leaving out money on the opening's own side; the splits of a
-- cancelled note, payment, receipt or purchase take nothing, nor do a debit note's, which stands on the
-- side of the openings its window offers. Books holding an opening paid below the rest correct their paid
-- figures once at their next opening (one whose money on the opening's own side took nothing, or a debit
-- note's against an opening in the other side, is corrected to what it already holds).
UPDATE schema_version SET correct_balances = 1
WHERE version < 139
  AND EXISTS (SELECT 1 FROM led_dbf a JOIN (
                  SELECT owner, SUM(amount) AS most FROM (
                      SELECT IF(s.sorc_type = 'L', s.sorc_rec,
                                (SELECT o.ledcode FROM op_date o WHERE o.o_rec_no = s.sorc_rec)) AS owner,
                             s.amount, s.vrec_type,
                             CASE
                                 WHEN s.vrec_type IN ('R', 'B', 'C') THEN EXISTS (
                                     SELECT 1 FROM return1 r WHERE r.return_no = s.v_rec_no
                                       AND NOT r.status <=> 'X'
                                       AND NOT (r.salepur IN ('L', 'X') AND NOT r.credit_nt <=> 1))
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
                      FROM rct_det s WHERE s.sorc_type IN ('L', 'O')) f
                  WHERE owner IS NOT NULL AND counts AND (payer IS NULL OR payer = owner)
                  GROUP BY owner) t ON t.owner = a.ledcode
              WHERE a.ob_paid < t.most);
