-- What a customer brings back of a sale line on a line without a batch of its own stands in the batches that
-- the sale drew on, by each draw's share; a draw that waited on no batch until the return window gave it the
-- goods that another return took back left its share beside it, as the version before this one moved the
-- draw's own goods alone, so that the batch of those goods held less than the statement counts (the triggers
-- now move the share along, `move_goods_brought_back_with`). Books holding a sale's draw on a batch of goods
-- taken back (`rec_type` 'G') whose line such a live line of the year names are corrected once at their next
-- opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 184
  AND EXISTS (SELECT 1 FROM c_order3 d
              JOIN purch1 b ON b.p_rec_no = d.p_rec_no AND b.rec_type = 'G'
              JOIN return2 l ON l.sp_rec_no = d.s_rec_no AND l.p_rec_no = 0
              JOIN return1 r ON r.return_no = l.return_no
              JOIN c_order1 s ON s.s_rec_no = l.sp_rec_no AND s.item_code = l.item_code
              WHERE d.rec_type = 'S' AND d.quantity <> 0 AND r.salepur = 'S'
                AND NOT r.status <=> 'X' AND NOT r.not_ef_stk <=> 'Y'
                AND NOT l.not_ef_stk <=> 'Y' AND NOT l.salepur <=> 'B'
                AND l.ccode IN (0, (SELECT ccode FROM compinfo LIMIT 1))
                AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1));
