-- A correction of stock that another program wrote, taking goods out on a sale line of no bill, was drawn by
-- the triggers, while earlier versions' rebuilds and stock statements left it out and gave its goods back to
-- its batches. Such a line now stands before every document of the year on every road, so books that hold
-- one are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 185
  AND EXISTS (SELECT 1 FROM stockedit e
              JOIN c_order1 l ON l.s_rec_no = e.sp_rec_no
              WHERE e.change_by <= 0 AND l.not_ef_stk <> 'Y'
                AND NOT EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = l.order_no)
                AND EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no));
