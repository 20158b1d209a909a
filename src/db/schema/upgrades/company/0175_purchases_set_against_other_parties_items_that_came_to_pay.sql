-- A bill made live again or an ordinary bill, a note or return made live again or turned into its supplier's
-- debit, or a voucher line turned to its debit side, paid under earlier versions every live purchase that
-- another program had set against it, and the bill's or note's own figure counted them, whatever the
-- purchase's party; the readers take a purchase set against another party's item as paying nothing, as each
-- party's ledger holds its own document whole. Books that hold a live purchase's split against a live bill, or
-- a live note, return or debit voucher line that pays purchases, of an account other than the purchase's
-- correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 175
  AND EXISTS (SELECT 1 FROM rct_det s JOIN purchase p ON p.pno = s.v_rec_no
              WHERE s.vrec_type = 'P' AND p.ledcode > 0 AND NOT p.inv_stat <=> 'X'
                AND p.ledcode <> (CASE s.sorc_type
                    WHEN 'S' THEN (SELECT c.ledcode FROM c_order c WHERE c.order_no = s.sorc_rec AND c.ledcode > 0
                                                                    AND NOT c.bil_status <=> 'X'
                                                                    AND NOT COALESCE(c.sale_type, '') IN ('I', 'P'))
                    WHEN 'R' THEN (SELECT r.ledcode FROM return1 r WHERE r.return_no = s.sorc_rec AND r.ledcode > 0
                                                                     AND NOT r.status <=> 'X'
                                     AND (r.salepur IN ('L', 'X') AND (r.salepur = 'X') <> (r.credit_nt = 1)
                                          OR r.salepur = 'K'
                                          OR r.salepur IN ('P', 'M') AND r.credit_nt = 1 AND r.cn_date <> ''))
                    WHEN 'V' THEN (SELECT v.ledcode FROM vouchar v WHERE v.v_rec_no = s.sorc_rec AND v.ledcode > 0
                                                                    AND v.cr_dr = 'D')
                END));
