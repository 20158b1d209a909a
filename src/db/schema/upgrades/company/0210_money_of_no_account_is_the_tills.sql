-- A side of a payment or receipt that names no account (none, or a code that no account has, as a party
-- deleted while his money stands) is the till's, as a voucher line of no account is: the trial balance, the
-- running totals and their correction post it to the cash account, so that the document posts whole. Earlier
-- versions dropped it, and the other side stood alone. Books that hold such a payment or receipt correct their
-- figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 210
  AND EXISTS (SELECT 1 FROM draft d
              WHERE (d.amount <> 0 OR d.commission <> 0)
                AND (NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = d.paid_by)
                     OR NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = d.paid_to)));
