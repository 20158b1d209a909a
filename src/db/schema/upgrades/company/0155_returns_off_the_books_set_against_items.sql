-- A return of goods that reaches no account (goods back from a customer not credited to her, goods sent back
-- to a supplier without his credit note, or with a credit note that has no day yet), set by another program
-- against an item of its party, took from
-- that item under earlier versions while the books hold nothing of the return, so the outstanding lowered the
-- item by what no ledger holds. Such a split now takes nothing until the return reaches the account. Books
-- that hold one correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 155
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN return1 r ON r.return_no = s.v_rec_no
              WHERE s.vrec_type IN ('R', 'B', 'C') AND s.sorc_type <> 'A'
                AND r.salepur IN ('S', 'C', 'P', 'M') AND NOT r.status <=> 'X'
                AND (r.cn_date = ''
                     OR NOT COALESCE(r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND r.eff_ac = 'Y'
                                     OR r.salepur IN ('P', 'M') AND r.credit_nt = 1, FALSE)));
