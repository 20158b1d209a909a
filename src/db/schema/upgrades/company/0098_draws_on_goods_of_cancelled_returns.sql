-- A customer's return cancelled by another program's mark, or deleted, while a sale or a godown move drew on
-- the goods that it took back into a batch of their own left that draw on goods that never came, or on no
-- batch, unmarked; the triggers now mark the books as it goes. Books holding a draw on a batch of goods taken
-- back by a cancelled return are corrected once at their next opening, keeping the draws that still fit; the
-- triggers come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 98
  AND EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON l.p_rec_no = d.p_rec_no
              JOIN return1 r ON r.return_no = l.return_no
              WHERE l.p_rec_no > 0 AND r.status = 'X' AND r.salepur NOT IN ('L', 'X')
                AND r.date >= (SELECT finyr FROM compinfo LIMIT 1));
