-- An opening bill that another program set against a bill, purchase or other item on its own side of the
-- party's account (a debit opening bill against a bill sold to the party, a credit one against a purchase
-- from him) took from the item under earlier versions, while the ledger holds both whole, so the
-- outstanding lowered the party's balance by it. Such a split now takes nothing. Books that hold one, or an
-- opening bill's split against an opening, voucher line, note or return, whose side this step does not weigh,
-- correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 158
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN op_date o ON o.o_rec_no = s.v_rec_no
              JOIN led_dbf l ON l.ledcode = o.ledcode
              WHERE s.vrec_type = 'O'
                AND (s.sorc_type IN ('O', 'L', 'V', 'R')
                     OR s.sorc_type IN ('S', 'P')
                        AND IF(s.sorc_type = 'S', 'D', 'C')
                            = IF(TRIM(o.nature) IN ('D', 'C'), TRIM(o.nature),
                                 IF(l.opbalnat IN ('D', 'C'), l.opbalnat,
                                    IF(TRIM(l.org_group) = '31', 'C', 'D')))));
