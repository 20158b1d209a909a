-- A customer without an account (a walk-in one, or none named on a cash bill) is refunded from the till for
-- what he brings back: goods taken back beside a bill and posted apart from it, and a cash bill's return or
-- breakage, as a walk-in customer's return of its own already was; the running totals now take them so.
-- Books that hold a live such return correct their running totals once at their next opening. The routines
-- and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 53
  AND EXISTS (SELECT 1 FROM return1 WHERE status <> 'X' AND (salepur = 'J' AND with_bill <> 'Y' AND
                                                             ledcode IN (0, -1, -2) OR
                                                             salepur IN ('S', 'C') AND ledcode = 0));
