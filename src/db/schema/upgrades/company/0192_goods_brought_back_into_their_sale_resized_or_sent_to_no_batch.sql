-- Goods that a customer brought back on a line without a batch of its own, naming the sale line of its item,
-- stand in the batches that the sale line drew on, each its draw's share, and beside its draws on no batch.
-- An earlier version's correction of an item's strip size left their loose units in the old strips, and its
-- triggers left the share of a draw sent to no batch (by another program, or as its batch was deleted) in the
-- batch it drew on before, or nowhere once that batch was gone. Both now follow the draws, so books that hold
-- such a line naming a drawn sale line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 192
  AND EXISTS (SELECT 1 FROM return2 l
              JOIN return1 r ON r.return_no = l.return_no
              JOIN c_order1 s ON s.s_rec_no = l.sp_rec_no AND s.item_code = l.item_code
              WHERE r.salepur = 'S' AND r.status <> 'X' AND r.not_ef_stk <> 'Y'
                AND l.p_rec_no = 0 AND l.sp_rec_no > 0 AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y'
                AND EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = s.s_rec_no));
