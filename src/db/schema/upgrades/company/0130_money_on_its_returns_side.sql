-- A receipt, or a voucher line crediting a party, that another program set against goods back from a customer
-- that reach her account, and a payment or a debit line set against goods sent back to a supplier that reach
-- his, stand on the return's own side of the party's account; the party's ledger holds the money and the return
-- whole. The readers, the triggers and the balance correction now take nothing from such a return and count the
-- split as its document's advance (`item_side`). Books that hold any correct their paid figures once at their
-- next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 130
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN return1 n ON n.return_no = s.sorc_rec
              LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no
              LEFT JOIN vouchar v ON s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O')
                                     AND v.v_rec_no = s.v_rec_no AND NOT v.from_other <=> 'P'
              WHERE s.sorc_type = 'R'
                AND CASE WHEN n.salepur = 'J' AND n.with_bill <> 'Y'
                              OR n.salepur IN ('S', 'C') AND n.credit_nt = 1 AND n.eff_ac = 'Y' THEN 'C'
                         WHEN n.salepur = 'K' OR n.salepur IN ('P', 'M') AND n.credit_nt = 1 THEN 'D'
                    END = COALESCE(IF(d.dd_nature <=> 'O', 'D', IF(d.d_rec_no IS NULL, NULL, 'C')), v.cr_dr));
