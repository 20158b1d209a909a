-- A billed job card whose customer names no account (an empty name, or a party's code that no account has,
-- as one deleted while the card stands) is the till's, as a bill of no party is: the trial balance, the
-- running totals and their correction post its bill to the cash account. Earlier versions posted its labour
-- and taxes with no party's side. Books that hold such a card correct their figures once at their next
-- opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 212
  AND EXISTS (SELECT 1 FROM jcard j
              WHERE j.lab_blno <> '' AND j.del_date IS NOT NULL AND (j.cname = '' OR LEFT(j.cname, 1) = ' ')
                AND NOT EXISTS (SELECT 1 FROM led_dbf a
                                WHERE a.ledcode = leading_number(SUBSTRING(j.cname, 2, 6))));
