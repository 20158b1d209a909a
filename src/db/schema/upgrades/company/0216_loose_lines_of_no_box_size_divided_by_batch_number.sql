-- A retail bill's line (or a job card's) of a box size of 0 takes out its whole boxes, its loose units and its
-- free units, as its draws take them, whatever total is stored beside it; an earlier version divided such a
-- line with whole boxes onto batches by folding the boxes into loose units and sharing out its total by
-- units, so that each part's total left out its share of the boxes, and the stock by batch number counted
-- those totals. Books kept by batch number that hold such a part moving stock are corrected once at their
-- next opening (a line with whole boxes is step 211's).
UPDATE schema_version SET correct_stock = 1
WHERE version < 216
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM c_order1 l
              JOIN c_order h ON h.order_no = l.order_no
              WHERE h.sale_type IN ('R', 'J') AND h.bil_status <> 'X' AND l.not_ef_stk <> 'Y'
                AND l.boxsize = 0 AND l.case_qnt = 0
                AND l.tot_qnt <> l.quantity + free_packs(l.free, l.deal));
