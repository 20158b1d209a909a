-- An opening bill or opening balance of neither nature counts in no book, and every report lists it, and what
-- is set against it, beside its party's bills: in a supplier's credit, in any other party's debit. A payment,
-- receipt, note, return or voucher line of its own party set against such an opening from that same side (a
-- payment to a customer, which her payment window offers against such a bill, our debit note to her or her
-- company's credit note; a receipt from a supplier, our credit note to him or his company's debit note, as
-- another program may write them) stands on the opening's own side: the readers, the triggers and the balance
-- correction now take nothing from it and count the split as its document's advance, a debit note staying open
-- by its own amount, where they took from it and showed the money on the wrong side of the party's account.
-- Books that hold any correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 141
  AND EXISTS (SELECT 1 FROM rct_det s
              LEFT JOIN op_date o ON s.sorc_type = 'O' AND o.o_rec_no = s.sorc_rec
              JOIN led_dbf p ON p.ledcode = IF(s.sorc_type = 'L', s.sorc_rec, o.ledcode)
              LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no AND NOT d.dd_status <=> 'X'
              LEFT JOIN return1 n ON s.vrec_type IN ('R', 'B', 'C') AND n.return_no = s.v_rec_no
                                     AND NOT n.status <=> 'X'
              LEFT JOIN vouchar v ON s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O')
                                     AND v.v_rec_no = s.v_rec_no AND NOT v.from_other <=> 'P'
              WHERE s.sorc_type IN ('O', 'L')
                AND NOT COALESCE(IF(s.sorc_type = 'O', NULLIF(TRIM(o.nature), ''), NULL), p.opbalnat, '')
                        IN ('D', 'C')
                AND p.ledcode IN (IF(d.dd_nature <=> 'O', d.paid_to, d.paid_by), n.ledcode, n.against, v.ledcode)
                AND IF(TRIM(p.org_group) = '31', 'C', 'D')
                    = COALESCE(IF(d.d_rec_no IS NULL, NULL, IF(d.dd_nature <=> 'O', 'D', 'C')),
                               CASE WHEN n.salepur IN ('L', 'X')
                                        THEN IF((n.salepur = 'X') = (n.credit_nt = 1), 'C', 'D')
                                    WHEN n.salepur = 'J' AND n.with_bill <> 'Y'
                                         OR n.salepur IN ('S', 'C') AND n.credit_nt = 1 AND n.eff_ac = 'Y'
                                        THEN 'C'
                                    WHEN n.salepur = 'K' OR n.salepur IN ('P', 'M') AND n.credit_nt = 1
                                        THEN 'D'
                               END,
                               v.cr_dr));
