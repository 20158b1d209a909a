-- No window sets an opening bill against anything, nor a purchase against another party's items; another
-- program may set either against a bill, purchase, opening, note, return or voucher line of an account other
-- than the document's own. Each party's ledger holds its own document whole, so such a split now takes
-- nothing from the item and pays or uses nothing of the purchase or opening bill, where it took from an item
-- on the other side of the document's and the outstanding of both parties moved away from their ledgers.
-- Books that hold one correct their paid figures once at their next opening. A purchase's split against an
-- opening, note or return of the other party that paid it nothing before either (one in that party's credit, a
-- note or return of no side, or a return that reaches no account) leaves them as they are.
UPDATE schema_version SET correct_balances = 1
WHERE version < 169
  AND EXISTS (
      SELECT 1
      FROM (SELECT s.sorc_type, s.sorc_rec, b.ledcode AS party,
                   IF(COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat) IN ('D', 'C'),
                      COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat), IF(TRIM(l.org_group) = '31', 'C', 'D'))
                       AS bill_side
            FROM rct_det s JOIN op_date b ON b.o_rec_no = s.v_rec_no JOIN led_dbf l ON l.ledcode = b.ledcode
            WHERE s.vrec_type = 'O' AND b.ledcode > 0 AND s.sorc_type IN ('S', 'P', 'O', 'L', 'R', 'V')) o
      WHERE o.party <> (CASE o.sorc_type
                WHEN 'S' THEN (SELECT c.ledcode FROM c_order c WHERE c.order_no = o.sorc_rec AND c.ledcode > 0
                                                                AND NOT c.bil_status <=> 'X')
                WHEN 'P' THEN (SELECT p.ledcode FROM purchase p WHERE p.pno = o.sorc_rec AND p.ledcode > 0
                                                                 AND NOT p.inv_stat <=> 'X')
                WHEN 'O' THEN (SELECT i.ledcode FROM op_date i WHERE i.o_rec_no = o.sorc_rec AND i.ledcode > 0)
                WHEN 'R' THEN (SELECT r.ledcode FROM return1 r WHERE r.return_no = o.sorc_rec AND r.ledcode > 0
                                                                 AND NOT r.status <=> 'X')
                WHEN 'V' THEN (SELECT v.ledcode FROM vouchar v WHERE v.v_rec_no = o.sorc_rec AND v.ledcode > 0)
                ELSE (SELECT p.ledcode FROM led_dbf p WHERE p.ledcode = o.sorc_rec)
            END)
        AND NOT COALESCE(o.bill_side = CASE o.sorc_type
            WHEN 'S' THEN 'D'
            WHEN 'P' THEN 'C'
            WHEN 'O' THEN (SELECT IF(COALESCE(NULLIF(TRIM(i.nature), ''), p.opbalnat) IN ('D', 'C'),
                                     COALESCE(NULLIF(TRIM(i.nature), ''), p.opbalnat),
                                     IF(TRIM(p.org_group) = '31', 'C', 'D'))
                           FROM op_date i JOIN led_dbf p ON p.ledcode = i.ledcode WHERE i.o_rec_no = o.sorc_rec)
            WHEN 'L' THEN (SELECT IF(p.opbalnat IN ('D', 'C'), p.opbalnat, IF(TRIM(p.org_group) = '31', 'C', 'D'))
                           FROM led_dbf p WHERE p.ledcode = o.sorc_rec)
            WHEN 'V' THEN (SELECT v.cr_dr FROM vouchar v WHERE v.v_rec_no = o.sorc_rec)
            WHEN 'R' THEN (SELECT CASE WHEN r.salepur IN ('L', 'X') THEN IF((r.salepur = 'X') = (r.credit_nt = 1), 'C', 'D')
                                       WHEN r.salepur = 'J' AND r.with_bill <> 'Y'
                                            OR r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND r.eff_ac = 'Y' THEN 'C'
                                       WHEN r.salepur = 'K' OR r.salepur IN ('P', 'M') AND r.credit_nt = 1 THEN 'D'
                                  END
                           FROM return1 r WHERE r.return_no = o.sorc_rec)
        END, FALSE))
  OR version < 169
     AND EXISTS (SELECT 1 FROM rct_det s JOIN purchase p ON p.pno = s.v_rec_no
                 WHERE s.vrec_type = 'P' AND p.ledcode > 0 AND NOT p.inv_stat <=> 'X'
                   AND p.ledcode <> (CASE s.sorc_type
                       WHEN 'S' THEN (SELECT c.ledcode FROM c_order c WHERE c.order_no = s.sorc_rec AND c.ledcode > 0
                                                                       AND NOT c.bil_status <=> 'X')
                       WHEN 'O' THEN (SELECT i.ledcode FROM op_date i JOIN led_dbf l ON l.ledcode = i.ledcode
                                      WHERE i.o_rec_no = s.sorc_rec AND i.ledcode > 0
                                        AND IF(COALESCE(NULLIF(TRIM(i.nature), ''), l.opbalnat) IN ('D', 'C'),
                                               COALESCE(NULLIF(TRIM(i.nature), ''), l.opbalnat),
                                               IF(TRIM(l.org_group) = '31', 'C', 'D')) = 'D')
                       WHEN 'L' THEN (SELECT l.ledcode FROM led_dbf l WHERE l.ledcode = s.sorc_rec
                                        AND IF(l.opbalnat IN ('D', 'C'), l.opbalnat,
                                               IF(TRIM(l.org_group) = '31', 'C', 'D')) = 'D')
                       WHEN 'R' THEN (SELECT r.ledcode FROM return1 r WHERE r.return_no = s.sorc_rec AND r.ledcode > 0
                                                                        AND NOT r.status <=> 'X'
                                        AND (r.salepur IN ('L', 'X') AND (r.salepur = 'X') <> (r.credit_nt = 1)
                                             OR r.salepur = 'K'
                                             OR r.salepur IN ('P', 'M') AND r.credit_nt = 1 AND r.cn_date <> ''))
                       WHEN 'V' THEN (SELECT v.ledcode FROM vouchar v WHERE v.v_rec_no = s.sorc_rec AND v.ledcode > 0
                                                                       AND v.cr_dr = 'D')
                   END));
