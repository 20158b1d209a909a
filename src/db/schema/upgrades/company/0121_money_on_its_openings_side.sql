-- A receipt, or a voucher line crediting a party, that another program set against an opening bill or the
-- opening balance standing in the party's credit, and a payment or a debit line set against one standing in
-- its debit, stand on the item's own side of the party's account; the party's ledger holds the money and the
-- opening whole. The readers, the triggers and the balance correction now take nothing from the opening for
-- such a split and count it as its document's advance (`posting::draft_on_items_side`,
-- `posting::line_on_items_side`). Books that hold any correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 121
  AND EXISTS (SELECT 1 FROM rct_det s
              LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no
              LEFT JOIN vouchar v ON s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O')
                                     AND v.v_rec_no = s.v_rec_no AND NOT v.from_other <=> 'P'
              WHERE s.sorc_type IN ('O', 'L')
                AND CASE s.sorc_type
                        WHEN 'O' THEN (SELECT COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat)
                                       FROM op_date b JOIN led_dbf l ON l.ledcode = b.ledcode
                                       WHERE b.o_rec_no = s.sorc_rec)
                        ELSE (SELECT l.opbalnat FROM led_dbf l WHERE l.ledcode = s.sorc_rec)
                    END = COALESCE(IF(d.dd_nature <=> 'O', 'D', IF(d.d_rec_no IS NULL, NULL, 'C')), v.cr_dr));
