-- Goods taken back on a customer's return dated before the year's first day came back in the year before and
-- stand in its carried stock, so the stock correction leaves their batch empty; earlier versions' stock
-- statements and stock by batch number still counted them, and another program that dated a return of the
-- year so left its batch holding them until a correction. Books holding such a batch with stock, or, kept by
-- batch number, with goods, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 193
  AND EXISTS (SELECT 1 FROM return2 l
              JOIN return1 r ON r.return_no = l.return_no
              JOIN purch1 p ON p.p_rec_no = l.p_rec_no
              WHERE l.p_rec_no > 0 AND p.rec_type = 'G' AND r.date < (SELECT finyr FROM compinfo LIMIT 1)
                AND (p.stock <> 0 OR p.stock1 <> 0
                     OR p.quantity <> 0 AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)));
