-- No window sets an opening bill against anything; another program may. What it set of an opening bill against
-- an item on the bill's own side of the party's account (a sale in his debit, a purchase in his credit, an
-- opening, voucher line, note or return where it posts him) now takes nothing from the item, where it took and
-- the outstanding moved the party's balance away from his ledger, which holds the opening and the item whole.
-- Books that hold such a split correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 159
  AND EXISTS (
      SELECT 1
      FROM (SELECT s.sorc_type, s.sorc_rec,
                   IF(COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat) IN ('D', 'C'),
                      COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat), IF(TRIM(l.org_group) = '31', 'C', 'D'))
                       AS bill_side
            FROM rct_det s JOIN op_date b ON b.o_rec_no = s.v_rec_no JOIN led_dbf l ON l.ledcode = b.ledcode
            WHERE s.vrec_type = 'O') o
      WHERE o.bill_side = CASE o.sorc_type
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
      END);
