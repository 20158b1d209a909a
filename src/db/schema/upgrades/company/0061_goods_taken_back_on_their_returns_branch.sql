-- Goods taken back on a customer's return now stand in the stock of the return's branch: the purchase header
-- that holds their batch takes the return's branch, as the saving of a return line writes it. A header that an
-- earlier version made without a branch takes that of the one return whose line names its batch, on its billed
-- copy too; a header that already names a branch, or whose batches lines of returns of two branches name,
-- keeps what it holds. No stored quantity depends on the branch, so nothing is corrected.
UPDATE purchase h
JOIN (SELECT p.pno, MIN(r.br_code) AS br_code
      FROM purch1 p
      JOIN return2 l ON l.p_rec_no = p.p_rec_no
      JOIN return1 r ON r.return_no = l.return_no
      GROUP BY p.pno
      HAVING MIN(r.br_code) = MAX(r.br_code)) b ON b.pno = h.pno
JOIN schema_version v ON v.version < 61
LEFT JOIN bpurchase c ON c.pno = h.pno AND c.inv_type = 'G' AND c.br_code = 0
SET h.br_code = b.br_code, c.br_code = b.br_code
WHERE h.inv_type = 'G' AND h.br_code = 0 AND b.br_code > 0;
