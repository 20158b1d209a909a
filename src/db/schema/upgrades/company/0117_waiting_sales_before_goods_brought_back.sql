-- A stock correction drew a sale line that waited for part of its goods again after every other line, on
-- each batch as it stood at the end less all that customers' return lines without a batch of their own
-- brought back into it after the sale's day, though later lines that kept their draws had taken those goods:
-- the sale was given less than it took on its day and its batch stood above what its lines leave. Books
-- holding a sale line waiting on no batch and such a live return line of its item of a later day are
-- corrected once at their next opening, keeping the draws that fit.
UPDATE schema_version SET correct_stock = 1
WHERE version < 117
  AND EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 w ON w.s_rec_no = d.s_rec_no
              JOIN c_order o ON o.order_no = w.order_no
              JOIN return2 l ON l.item_code = w.item_code JOIN return1 r ON r.return_no = l.return_no
              WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND d.quantity > 0
                AND r.salepur = 'S' AND r.status <> 'X' AND r.date > o.date AND l.p_rec_no = 0
                AND l.sp_rec_no > 0 AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y');
