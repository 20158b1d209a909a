-- What the year's carry never brings counts in the openings of every report, like a bill of the year before:
-- goods taken back beside a sale bill and dated before the year's first day, and a sale or purchase return
-- credited, or a note written, before it that the carry did not copy (it links each copy that it makes to its
-- original, and only those copies post nothing). The running totals left such returns and notes out; books
-- that hold one correct their balances once at their next opening. The routines and triggers come with the
-- opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 39
  AND EXISTS (SELECT 1 FROM return1 r
              WHERE r.status <> 'X'
                AND (r.salepur = 'J' AND r.with_bill <> 'Y' AND r.date <> ''
                     AND r.date < (SELECT finyr FROM compinfo LIMIT 1)
                     OR (r.salepur IN ('S', 'C', 'P', 'M') AND r.credit_nt = 1 AND r.cn_date <> ''
                         AND r.cn_date < (SELECT finyr FROM compinfo LIMIT 1)
                         OR r.salepur IN ('L', 'X') AND r.date <> ''
                         AND r.date < (SELECT finyr FROM compinfo LIMIT 1))
                        AND NOT EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'R1'
                                        AND f.curr_rec = r.return_no)));
