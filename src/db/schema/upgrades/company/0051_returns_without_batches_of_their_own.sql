-- A stock correction left out the goods that a customer's return brings back on a line that keeps no batch
-- of its own (only another program writes one), where the stock statement and the goods ledger bring them
-- back into the batches that the line's sale drew on. Books holding such a line are corrected once at their
-- next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 51
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE r.salepur = 'S' AND r.status <> 'X' AND l.p_rec_no = 0 AND l.sp_rec_no > 0
                AND l.salepur <> 'B' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y');
