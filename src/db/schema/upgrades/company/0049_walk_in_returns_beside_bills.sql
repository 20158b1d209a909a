-- Goods that a walk-in customer brings back beside a bill, posted apart from it, are refunded from the till,
-- as a walk-in customer's return of its own is; the running totals now take them so. Books that hold a live
-- such return correct their running totals once at their next opening. The routines and triggers come with
-- the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 49
  AND EXISTS (SELECT 1 FROM return1 WHERE salepur = 'J' AND with_bill <> 'Y' AND ledcode IN (-1, -2)
                                      AND status <> 'X');
