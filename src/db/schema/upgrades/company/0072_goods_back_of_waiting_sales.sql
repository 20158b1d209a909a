-- Goods that a customer brought back on a line without a batch of its own (only another program writes one),
-- of a sale line whose draws found no batch for part of its goods, now come back beside that part where such
-- parts lower the items, so that a stock correction raises the item by them; a correction made before left
-- them out. Books holding such a line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 72
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              JOIN c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = l.sp_rec_no AND d.p_rec_no = 0
              WHERE r.salepur = 'S' AND r.status <> 'X' AND l.p_rec_no = 0 AND l.sp_rec_no > 0
                AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y'
                AND l.ccode IN (0, (SELECT ccode FROM compinfo LIMIT 1))
                AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1)
                AND EXISTS (SELECT 1 FROM c_order1 s WHERE s.s_rec_no = l.sp_rec_no AND s.item_code = l.item_code));
