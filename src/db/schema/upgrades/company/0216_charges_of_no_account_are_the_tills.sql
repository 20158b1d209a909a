-- A charge of a live bill or purchase whose account is gone (deleted while the bill names it) is the till's,
-- as a voucher line of no account is: the trial balance, the cash ledger, the cash book, the day book and the
-- correction of the running totals put the account's side of it in the till, so that a charge paid in cash
-- beside its bill moves the till not at all. Earlier versions dropped that side. Books that hold such a charge
-- correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 216
  AND (EXISTS (SELECT 1 FROM oth_info c JOIN c_order o ON o.order_no = c.src_rec_no
               WHERE c.src_type = 'S' AND c.ent_type IN ('+', '-') AND c.eff_vat <> 'Y' AND c.amount <> 0
                 AND NOT o.bil_status <=> 'X' AND o.sale_type NOT IN ('I', 'P')
                 AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = c.data_code))
       OR EXISTS (SELECT 1 FROM oth_info c JOIN purchase p ON p.pno = c.src_rec_no
                  WHERE c.src_type = 'P' AND c.ent_type IN ('+', '-') AND c.eff_vat <> 'Y' AND c.amount <> 0
                    AND NOT p.inv_stat <=> 'X'
                    AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = c.data_code)));
