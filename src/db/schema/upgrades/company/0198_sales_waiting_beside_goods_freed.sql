-- A bill or a line of it that another program deleted or cancelled, or whose line it gave the mark of moving
-- no stock, gave back to their batches what its draws took, while a sale line of its item waited for goods
-- on no batch, and earlier triggers marked nothing in books kept by item: every rebuild draws the waiting line
-- on the goods given back (the sale's triggers now mark the books). Books kept by item holding a live sale
-- line that waits for goods beside a batch of its item, in its godown, that holds goods, moves stock, is not
-- in transit and is not of a cancelled purchase, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 198
  AND NOT EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM c_order3 d
              JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
              JOIN purch1 p ON p.item_code = l.item_code AND p.godown_no <=> l.godown_no
              WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND d.quantity > 0 AND NOT l.not_ef_stk <=> 'Y'
                AND (p.stock > 0 OR p.stock1 > 0) AND NOT p.not_ef_stk <=> 'Y' AND NOT p.in_transit <=> 'Y'
                AND NOT EXISTS (SELECT 1 FROM purchase h WHERE h.pno = p.pno AND p.pno <> 0 AND h.inv_stat = 'X'));
