-- A purchase credits its party. What another program set of one against an item in that party's credit (an
-- opening bill or balance on his credit side, or of neither nature beside a supplier's bills, a credit voucher
-- line, a note or return that credits him) now takes nothing from the item and pays nothing of the purchase,
-- where both took and the outstanding lowered his credit by it twice. Books that hold such a
-- split of a live purchase correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 147
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN purchase p ON p.pno = s.v_rec_no AND NOT p.inv_stat <=> 'X'
              LEFT JOIN op_date o ON s.sorc_type = 'O' AND o.o_rec_no = s.sorc_rec
              LEFT JOIN led_dbf l ON s.sorc_type IN ('O', 'L')
                                     AND l.ledcode = IF(s.sorc_type = 'L', s.sorc_rec, o.ledcode)
              LEFT JOIN vouchar v ON s.sorc_type = 'V' AND v.v_rec_no = s.sorc_rec
              LEFT JOIN return1 n ON s.sorc_type = 'R' AND n.return_no = s.sorc_rec
              WHERE s.vrec_type = 'P'
                AND (l.ledcode IS NOT NULL
                        AND IF(COALESCE(IF(s.sorc_type = 'O', NULLIF(TRIM(o.nature), ''), NULL), l.opbalnat)
                               IN ('D', 'C'),
                               COALESCE(IF(s.sorc_type = 'O', NULLIF(TRIM(o.nature), ''), NULL), l.opbalnat),
                               IF(TRIM(l.org_group) = '31', 'C', 'D')) = 'C'
                     OR v.cr_dr = 'C'
                     OR CASE WHEN n.salepur IN ('L', 'X') THEN IF((n.salepur = 'X') = (n.credit_nt = 1), 'C', 'D')
                             WHEN n.salepur = 'J' AND n.with_bill <> 'Y'
                                  OR n.salepur IN ('S', 'C') AND n.credit_nt = 1 AND n.eff_ac = 'Y' THEN 'C'
                             WHEN n.salepur = 'K' OR n.salepur IN ('P', 'M') AND n.credit_nt = 1 THEN 'D'
                        END = 'C'));
