-- A live credit note that another program set against an item standing on its own side of the party's
-- account (our credit note to a party against a purchase from him or an item in his credit, a company's credit
-- note against our bill to it or an item in its debit) stands beside that item: the party's ledger holds both
-- on one side. The readers, the triggers and the balance correction now take nothing from such an item and
-- count the split as the note's advance (`posting::takes_from_item`). Books that hold any correct their paid
-- figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 127
  AND EXISTS (SELECT 1 FROM rct_det s JOIN return1 n ON n.return_no = s.v_rec_no
              WHERE s.vrec_type IN ('R', 'B', 'C') AND n.credit_nt = 1 AND n.status <> 'X'
                AND n.salepur IN ('L', 'X')
                AND IF(n.salepur = 'X', 'C', 'D') = CASE s.sorc_type
                        WHEN 'P' THEN 'C'
                        WHEN 'S' THEN 'D'
                        WHEN 'V' THEN (SELECT l.cr_dr FROM vouchar l WHERE l.v_rec_no = s.sorc_rec)
                        WHEN 'R' THEN (SELECT IF((i.salepur = 'L') <> (i.credit_nt = 1), 'C', 'D')
                                       FROM return1 i WHERE i.return_no = s.sorc_rec AND i.salepur IN ('L', 'X'))
                        WHEN 'O' THEN (SELECT COALESCE(NULLIF(TRIM(o.nature), ''), p.opbalnat)
                                       FROM op_date o JOIN led_dbf p ON p.ledcode = o.ledcode
                                       WHERE o.o_rec_no = s.sorc_rec)
                        WHEN 'L' THEN (SELECT p.opbalnat FROM led_dbf p WHERE p.ledcode = s.sorc_rec)
                    END);
