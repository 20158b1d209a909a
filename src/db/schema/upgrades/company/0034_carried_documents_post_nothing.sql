-- A payment, return or note posted before the year's first day belongs to the year before, whose closing
-- balances the year opens with, as do those that the year's carry brings over only to be settled here: the
-- running totals now leave it out, as the trial balance and the ledgers do. Books that hold one counted it a
-- second time, and the next opening of the company corrects the balances once. The routines and triggers come
-- with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 34
  AND (EXISTS (SELECT 1 FROM draft d WHERE d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1))
       OR EXISTS (SELECT 1 FROM return1 r
                  WHERE IF(r.salepur IN ('S', 'C', 'P', 'M'), r.cn_date, r.date) <> ''
                    AND IF(r.salepur IN ('S', 'C', 'P', 'M'), r.cn_date, r.date)
                        < (SELECT finyr FROM compinfo LIMIT 1)));
