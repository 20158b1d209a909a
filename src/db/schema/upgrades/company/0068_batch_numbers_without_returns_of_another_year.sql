-- In books kept by batch number, the stock by batch number now takes nothing out for goods sent back to a
-- supplier or broken on a return dated outside the books' year (only another program dates one so), as the
-- batches themselves take nothing out for it; a correction made before counted it gone. Books holding such a
-- line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 68
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE (r.salepur = 'G' OR r.salepur = 'P' AND l.salepur <> 'B' OR r.salepur = 'K' AND l.salepur = 'R')
                AND r.status <> 'X' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y'
                AND r.date NOT BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1));
