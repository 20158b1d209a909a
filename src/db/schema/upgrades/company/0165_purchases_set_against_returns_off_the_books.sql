-- A live purchase set against a live return of goods that reaches no account (back from a customer without a
-- credit note that reaches the accounts, sent back to a supplier without his credit note, or credited without
-- the credit note's day) was paid by that split under earlier versions, though the return posts nothing, so
-- the outstanding lowered the purchase by money that no ledger holds. Such a split now pays the purchase
-- nothing. Books that hold one correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 165
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN purchase p ON p.pno = s.v_rec_no
              JOIN return1 r ON r.return_no = s.sorc_rec
              WHERE s.vrec_type = 'P' AND s.sorc_type = 'R' AND NOT p.inv_stat <=> 'X' AND r.status <> 'X'
                AND (r.salepur IN ('S', 'C') AND NOT (r.credit_nt = 1 AND r.eff_ac = 'Y')
                     OR r.salepur IN ('P', 'M') AND NOT (r.credit_nt = 1 AND r.cn_date <> '')));
