-- A note raised against a code that no account has (an account deleted while the note names it) is raised
-- against the till, as a voucher line of no account is: the trial balance, the running totals and their
-- correction post its value to the cash account, so that the note posts whole. Earlier versions dropped that
-- side, and the party's stood alone. Books that hold such a note correct their figures once at their next
-- opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 213
  AND EXISTS (SELECT 1 FROM return1 r
              WHERE r.salepur IN ('L', 'X') AND NOT r.status <=> 'X'
                AND EXISTS (SELECT 1 FROM led_dbf p WHERE p.ledcode = r.ledcode)
                AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = r.against));
