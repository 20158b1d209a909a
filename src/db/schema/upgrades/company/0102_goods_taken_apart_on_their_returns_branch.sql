-- Goods that a customer's return took apart into the parts of their formula stood on no branch under earlier
-- versions, and the parts' batches in no godown, so that a branch's or a godown's stock kept the goods and
-- lacked the parts. The conversions take their return's branch, and the parts' batches, on both sides, that
-- branch and the godown into which the return's line took the goods back. No quantity moves.
UPDATE conv_stk c JOIN return1 r ON r.return_no = c.conv_id
SET c.br_code = r.br_code
WHERE c.etype = 'R' AND c.br_code = 0 AND r.br_code <> 0
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 102);

UPDATE bpurch1 b JOIN conv_stk c ON c.p_rec_no = b.p_rec_no JOIN return2 l ON l.rt_rec_no = c.s_rec_no
JOIN return1 r ON r.return_no = l.return_no
SET b.br_code = r.br_code, b.godown_no = l.godown_no
WHERE c.etype = 'R' AND c.nature = 'I' AND c.p_rec_no > 0 AND b.rec_type = 'J' AND b.br_code = 0
  AND b.godown_no = 0 AND (r.br_code <> 0 OR l.godown_no <> 0)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 102);

UPDATE purch1 p JOIN conv_stk c ON c.p_rec_no = p.p_rec_no JOIN return2 l ON l.rt_rec_no = c.s_rec_no
JOIN return1 r ON r.return_no = l.return_no
SET p.br_code = r.br_code, p.godown_no = l.godown_no
WHERE c.etype = 'R' AND c.nature = 'I' AND c.p_rec_no > 0 AND p.rec_type = 'J' AND p.br_code = 0
  AND p.godown_no = 0 AND (r.br_code <> 0 OR l.godown_no <> 0)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 102);
