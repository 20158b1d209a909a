-- In books kept by batch number, the stock by batch number now follows the goods to the batches that they
-- left or came back into: what a line drew on a batch of another number or MRP than its own leaves that
-- batch's number, what a conversion took out of a batch leaves it, what a godown move drew on a batch of
-- another number or MRP than the batch it made goes from the one to the other, and what a customer brought
-- back on a line without a batch of its own comes back into the numbers of the batches that its sale drew on.
-- Books holding any of these are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 69
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND (EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'J' AND d.p_rec_no > 0)
       OR EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                  WHERE r.salepur = 'S' AND r.status <> 'X' AND l.p_rec_no = 0 AND l.sp_rec_no > 0
                    AND l.salepur <> 'B')
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
                  JOIN purch1 b ON b.p_rec_no = d.p_rec_no
                  WHERE d.rec_type = 'S' AND (l.item_code <> b.item_code OR l.batch <> b.batch
                                              OR ROUND(l.mrp, 2) <> ROUND(b.mrp, 2)))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no
                  JOIN purch1 b ON b.p_rec_no = d.p_rec_no
                  WHERE d.rec_type = 'R' AND (l.item_code <> b.item_code OR l.batch <> b.batch
                                              OR ROUND(l.mrp, 2) <> ROUND(b.mrp, 2)))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN gud_tran t ON t.t_rec_no = d.s_rec_no
                  JOIN purch1 b ON b.p_rec_no = d.p_rec_no JOIN purch1 m ON m.p_rec_no = t.n_p_rec_no
                  WHERE d.rec_type = 'T' AND (m.item_code <> b.item_code OR m.batch <> b.batch
                                              OR ROUND(m.mrp, 2) <> ROUND(b.mrp, 2))));
