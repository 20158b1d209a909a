-- A purchase line that another program spared the mark of moving no stock, writing its goods back in the same
-- change, left what of its item waited for goods waiting, where the stock correction draws it on those goods,
-- and marked nothing (the trigger now does). Books that hold a live sale line waiting on no batch beside a batch
-- of its item that moves stock, stands outside transit, holds goods and was there by the sale's day (the
-- opening's, or a live purchase received by then) are corrected once at their next opening; it may mark books
-- whose draws stand as the allocation leaves them, at the cost of one correction.
UPDATE schema_version SET correct_stock = 1
WHERE version < 189
  AND EXISTS (SELECT 1 FROM c_order3 d
              JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
              JOIN c_order h ON h.order_no = l.order_no
              JOIN purch1 p ON p.item_code = l.item_code
              LEFT JOIN purchase r ON r.pno = p.pno
              WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND d.quantity <> 0
                AND l.not_ef_stk <> 'Y' AND NOT h.bil_status <=> 'X'
                AND p.not_ef_stk <> 'Y' AND NOT p.in_transit <=> 'Y' AND (p.stock > 0 OR p.stock1 > 0)
                AND p.rec_type NOT IN ('T', 'G', 'J')
                AND (p.pno = 0 OR p.rec_type = 'O' OR NOT r.inv_stat <=> 'X' AND r.invrcvdt <= h.date));
