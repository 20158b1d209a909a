-- The running totals now follow a change of whether bills paid all in cash are shown to their parties, which
-- moves such bills to a cash account between that account and the company's cash account at once, and they
-- follow the lines that bear a purchase's voucher number in whatever order they are written or removed. Books
-- that hold such a bill, or a purchase whose voucher number a voucher line bears, may have kept totals by the
-- order their rows came in; the next opening of the company corrects the balances once. The routines and
-- triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 31
  AND (EXISTS (SELECT 1 FROM c_order o JOIN led_dbf a ON a.ledcode = o.ledcode AND a.org_group = '14'
               WHERE o.bil_status <> 'X' AND o.cash <> 0 AND o.total = o.cash
                 AND o.ledcode <> (SELECT cash_ac FROM ac_dbf LIMIT 1))
       OR EXISTS (SELECT 1 FROM purchase p WHERE p.vno <> 0 AND p.inv_stat <> 'X'
                  AND EXISTS (SELECT 1 FROM vouchar v WHERE v.vno = p.vno)));
