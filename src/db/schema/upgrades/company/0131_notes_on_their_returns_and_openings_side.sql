-- A note that another program set against a return, or against an opening that stands on no side of its
-- party's account, now takes from it by the side the return posts its party, or the opening's lack of one
-- (`item_side`): a debit note, ours standing in the party's debit and a company's in his credit, takes nothing
-- from a return on its own side and takes from one on the other, where it read a return of a credit mark as
-- standing in the party's credit and any other in his debit (goods sent back to a supplier debit him); a
-- credit note takes nothing from a return on its own side, where it took; and our debit note takes from an
-- opening of no side, as a company's does, where it took nothing. Books that hold any correct their paid
-- figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 131
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN return1 n ON n.return_no = s.v_rec_no
              LEFT JOIN (SELECT r.return_no, r.credit_nt,
                                CASE WHEN r.salepur = 'J' AND r.with_bill <> 'Y'
                                          OR r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND r.eff_ac = 'Y'
                                         THEN 'C'
                                     WHEN r.salepur = 'K' OR r.salepur IN ('P', 'M') AND r.credit_nt = 1
                                         THEN 'D'
                                END AS side
                         FROM return1 r WHERE r.salepur NOT IN ('L', 'X')) r
                     ON s.sorc_type = 'R' AND r.return_no = s.sorc_rec
              LEFT JOIN op_date o ON s.sorc_type = 'O' AND o.o_rec_no = s.sorc_rec
              LEFT JOIN led_dbf p ON p.ledcode = IF(s.sorc_type = 'L', s.sorc_rec, o.ledcode)
              WHERE s.vrec_type IN ('R', 'B', 'C') AND n.status <> 'X' AND n.salepur IN ('L', 'X')
                AND (r.return_no IS NOT NULL
                         AND IF(n.credit_nt = 1, r.side = IF(n.salepur = 'X', 'C', 'D'),
                                NOT r.side <=> IF(r.credit_nt = 1, 'C', 'D'))
                     OR n.credit_nt <> 1 AND n.salepur = 'X' AND s.sorc_type IN ('O', 'L')
                        AND COALESCE(NULLIF(TRIM(o.nature), ''), p.opbalnat) = ''));
