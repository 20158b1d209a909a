-- Step 139 weighed no debit note's split against an opening, while a debit note takes from an opening on the
-- other side of its party's account from its own: ours to a party, which debits him, from an opening in his
-- credit, and a company's, which credits him, from one in his debit (an opening of neither nature standing
-- beside its party's bills, in a supplier's credit and any other party's debit). A merge of two accounts by an
-- earlier version left such a note of one set against the other's opening off its paid figure once they
-- were one. This is step 139's test with those notes counted: books holding an opening paid below what its
-- own party's documents, and purchases, sales and opening bills, set against it (a cancelled document's and a
-- debit note's on the opening's own side apart) correct their paid figures once at their next opening (one
-- whose money on the opening's own side took nothing is corrected to what it already holds).
UPDATE schema_version SET correct_balances = 1
WHERE version < 144
  AND EXISTS (SELECT 1 FROM led_dbf a JOIN (
                  SELECT owner, SUM(amount) AS most FROM (
                      SELECT IF(s.sorc_type = 'L', s.sorc_rec,
                                (SELECT o.ledcode FROM op_date o WHERE o.o_rec_no = s.sorc_rec)) AS owner,
                             s.amount,
                             CASE
                                 WHEN s.vrec_type IN ('R', 'B', 'C') THEN EXISTS (
                                     SELECT 1 FROM return1 r
                                     LEFT JOIN op_date o ON s.sorc_type = 'O' AND o.o_rec_no = s.sorc_rec
                                     LEFT JOIN led_dbf l ON l.ledcode = IF(s.sorc_type = 'L', s.sorc_rec, o.ledcode)
                                     WHERE r.return_no = s.v_rec_no AND NOT r.status <=> 'X'
                                       AND NOT (r.salepur IN ('L', 'X') AND NOT r.credit_nt <=> 1
                                                AND IF(r.salepur = 'X', 'D', 'C')
                                                    <=> IF(COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat) IN ('D', 'C'),
                                                           COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat),
                                                           IF(TRIM(l.org_group) = '31', 'C', 'D'))))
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
