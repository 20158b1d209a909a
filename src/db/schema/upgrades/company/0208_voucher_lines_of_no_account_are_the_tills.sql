-- A voucher line that names no account (none, or a code that no account has) is the till's: the trial
-- balance, the running totals and their correction post it to the cash account, so that the voucher posts
-- whole. Earlier versions dropped it, and the voucher's other lines stood without their other side. Books that
-- hold such a line correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 208
  AND EXISTS (SELECT 1 FROM vouchar v
              WHERE v.cr_dr IN ('D', 'C') AND NOT COALESCE(v.transact, '') IN ('I', 'E') AND v.amount <> 0
                AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = v.ledcode));
