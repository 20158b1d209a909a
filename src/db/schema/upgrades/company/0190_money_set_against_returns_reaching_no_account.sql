-- What a payment, receipt, note or voucher line was set against a return of goods that reaches no account (no
-- credit note reaching the party's account, or one of no day yet) counted in the return's figure of what is set
-- against it under earlier versions, as the balance correction wrote it, though every reader takes such money
-- as standing on account until the return reaches the account; the figure now counts it only from then.
-- Books that hold a split against a live return that reaches no account correct their figures once at their
-- next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 190
  AND EXISTS (SELECT 1 FROM rct_det s JOIN return1 r ON r.return_no = s.sorc_rec
              WHERE s.sorc_type = 'R' AND s.amount <> 0 AND r.status <> 'X'
                AND (r.salepur IN ('S', 'C') AND NOT (r.credit_nt = 1 AND r.eff_ac = 'Y' AND r.cn_date <> '')
                     OR r.salepur IN ('P', 'M') AND NOT (r.credit_nt = 1 AND r.cn_date <> '')));
