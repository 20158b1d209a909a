-- Goods taken back beside a sale bill and dated before the year's first day are never brought over by the
-- year's carry: like their bill, they now count in the openings of every report and in the running totals,
-- which left them out. Books that hold one correct their balances once at their next opening. The routines
-- and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 38
  AND EXISTS (SELECT 1 FROM return1 r
              WHERE r.salepur = 'J' AND r.with_bill <> 'Y' AND r.status <> 'X' AND r.date <> ''
                AND r.date < (SELECT finyr FROM compinfo LIMIT 1));
