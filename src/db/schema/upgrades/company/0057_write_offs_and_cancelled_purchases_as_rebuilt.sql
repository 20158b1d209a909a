-- Every stock correction now draws a line of self breakage that names the batch it wrote off (`sp_rec_no`) on
-- that batch, as the write-off of expired batches drew it, and gives a batch of a cancelled purchase nothing,
-- whether or not its lines were marked. A write-off of an earlier version named no batch: a line of an item
-- kept by batch, free goods only with a deal as a write-off writes them, whose one draw took all of it from a
-- batch of its item and batch number names that batch here, so that it stays where it is drawn. Books that
-- hold a cancelled purchase's batch with stock are corrected once at their next opening.
UPDATE return2 l
JOIN return1 h ON h.return_no = l.return_no
JOIN product1 i ON i.item_code = l.item_code
JOIN (SELECT s_rec_no, MIN(p_rec_no) AS p_rec_no, SUM(quantity) AS quantity, COUNT(*) AS draws
      FROM c_order3 WHERE rec_type = 'R' GROUP BY s_rec_no) d ON d.s_rec_no = l.rt_rec_no
JOIN purch1 p ON p.p_rec_no = d.p_rec_no AND p.item_code = l.item_code AND TRIM(p.batch) = TRIM(l.batch)
JOIN schema_version v ON v.version < 57
SET l.sp_rec_no = d.p_rec_no
WHERE h.salepur = 'G' AND l.sp_rec_no = 0 AND d.draws = 1
  AND d.quantity = l.quantity AND (TRIM(l.free) = '' OR TRIM(l.deal) <> '')
  AND NOT (i.cum_stk = 'Y' AND i.prd_type <> 'V');
UPDATE schema_version SET correct_stock = 1
WHERE version < 57
  AND EXISTS (SELECT 1 FROM purch1 p JOIN purchase h ON h.pno = p.pno
              WHERE h.inv_stat = 'X' AND p.not_ef_stk <> 'Y' AND p.rec_type NOT IN ('O', 'T', 'G')
                AND (p.stock <> 0 OR p.stock1 <> 0));
