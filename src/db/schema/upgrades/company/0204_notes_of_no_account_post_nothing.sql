-- A note of no account (none, a code below 0 or one that no account has) is no one's: the trial balance posts
-- nothing of it, and the running totals now leave out what it gave the account it is raised against, its
-- taxes, its add/less and its TCS. Earlier versions and their correction posted those without the party's
-- side. Books that hold such a live note correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 204
  AND EXISTS (SELECT 1 FROM return1 r
              WHERE r.salepur IN ('L', 'X') AND NOT r.status <=> 'X'
                AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = r.ledcode));
