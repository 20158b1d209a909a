-- A receipt, or a voucher line crediting a party, that another program set against a voucher line or a note
-- standing in the party's credit (a line crediting him, our credit note to him, a company's debit note), and
-- a payment or a debit line set against one standing in his debit, stand on the item's own side of the party's
-- account; the party's ledger holds the money and the item whole. The readers, the triggers and the balance
-- correction now take nothing from such an item and count the split as its document's advance
-- (`posting::draft_on_items_side`, `posting::line_on_items_side`). Books that hold any correct their paid
-- figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 125
  AND EXISTS (SELECT 1 FROM rct_det s
              LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no
              LEFT JOIN vouchar v ON s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O')
                                     AND v.v_rec_no = s.v_rec_no AND NOT v.from_other <=> 'P'
              WHERE s.sorc_type IN ('V', 'R')
                AND CASE s.sorc_type
                        WHEN 'V' THEN (SELECT l.cr_dr FROM vouchar l WHERE l.v_rec_no = s.sorc_rec)
                        ELSE (SELECT IF((n.salepur = 'X') = (n.credit_nt = 1), 'C', 'D') FROM return1 n
                              WHERE n.return_no = s.sorc_rec AND n.salepur IN ('L', 'X'))
                    END = COALESCE(IF(d.dd_nature <=> 'O', 'D', IF(d.d_rec_no IS NULL, NULL, 'C')), v.cr_dr));
