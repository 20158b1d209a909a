-- A purchase of no account (none, a code below 0 or one that no account has) is no one's: the trial balance
-- posts nothing of it, and the running totals now leave its cash out of the till's too. Earlier versions and
-- their correction credited the till with it. Books that hold such a purchase, booked by itself with cash on
-- it, correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 199
  AND EXISTS (SELECT 1 FROM purchase p
              WHERE p.cash <> 0 AND NOT p.inv_stat <=> 'X' AND COALESCE(p.inv_type, '') NOT IN ('G', 'R')
                AND NOT p.pur_type <=> 'A' AND p.vno NOT IN (SELECT v.vno FROM vouchar v WHERE v.from_other = 'P')
                AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = p.ledcode));
