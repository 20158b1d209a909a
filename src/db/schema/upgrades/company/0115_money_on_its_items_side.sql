-- A receipt that another program set against a purchase, or a payment against a bill, stands on the item's own
-- side of the party's account, and so does a voucher line crediting a party set against a purchase or one
-- debiting a party set against a bill; the party's ledger holds the money and the item whole. The readers, the
-- savers, the triggers and the balance correction now take nothing from the item for such a split and count it
-- as its document's advance (`posting::draft_on_items_side`, `posting::line_on_items_side`). Books that hold
-- any correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 115
  AND (EXISTS (SELECT 1 FROM rct_det s JOIN draft d ON d.d_rec_no = s.v_rec_no
               WHERE s.vrec_type = 'D'
                 AND (s.sorc_type = 'P' AND NOT d.dd_nature <=> 'O' OR s.sorc_type = 'S' AND d.dd_nature <=> 'O'))
       OR EXISTS (SELECT 1 FROM rct_det s JOIN vouchar v ON v.v_rec_no = s.v_rec_no
                  WHERE s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O') AND NOT v.from_other <=> 'P'
                    AND (s.sorc_type = 'P' AND v.cr_dr = 'C' OR s.sorc_type = 'S' AND v.cr_dr = 'D')));
