-- A customer's return line without a batch of its own brings its goods back into the draws of the sale line
-- of its item that it names, a line of this year's books; a bill lending cash draws on no batch, so where
-- another program turned that bill to lend cash under an earlier version the draws went and the goods
-- brought back stayed in the batches, unmarked. Books holding such a live line naming a line of a bill that
-- lends cash are corrected once, whatever their deduction method.
UPDATE schema_version SET correct_stock = 1
WHERE version < 114
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              JOIN c_order1 s ON s.s_rec_no = l.sp_rec_no AND s.item_code = l.item_code
              JOIN c_order o ON o.order_no = s.order_no
              WHERE r.salepur = 'S' AND r.status <> 'X' AND r.not_ef_stk <> 'Y' AND l.p_rec_no = 0
                AND l.sp_rec_no > 0 AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y'
                AND l.ccode IN (0, (SELECT ccode FROM compinfo LIMIT 1)) AND o.sale_type = 'C');
-- The goods that a conversion takes apart of what a customer's return took back are its own; where a sale
-- took them first under an earlier version, the conversion drew on no batch, and once that sale was deleted
-- the goods stood in their batch again beside the parts made of them, with no other line drawing on them.
-- Books holding such a conversion drawn on another batch than its goods' are corrected once.
UPDATE schema_version SET correct_stock = 1
WHERE version < 114
  AND EXISTS (SELECT 1 FROM conv_stk c JOIN return2 l ON l.rt_rec_no = c.s_rec_no AND l.p_rec_no > 0
              JOIN c_order3 d ON d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no
              WHERE c.nature = 'O' AND c.etype = 'R' AND d.p_rec_no <> l.p_rec_no);
