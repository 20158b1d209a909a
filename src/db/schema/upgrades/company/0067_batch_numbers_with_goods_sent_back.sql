-- In books kept by batch number, the stock by batch number now counts what goes back to suppliers as the
-- batches lose it: a line sent back inside a purchase bill (only another program writes one), which it left
-- out, and a retail line sent back or broken by the company itself, in loose units with its whole boxes,
-- which it counted as packs. Books holding such a line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 67
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE (r.salepur = 'K' AND l.salepur = 'R'
                     OR r.retail = 'Y' AND (r.salepur = 'G' OR r.salepur = 'P' AND l.salepur <> 'B'))
                AND r.status <> 'X' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y');
