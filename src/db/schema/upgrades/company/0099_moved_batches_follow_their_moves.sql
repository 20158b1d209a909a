-- A godown move whose item, batch number, MRP or godown another program changed in place left the batch that
-- it made as it was under earlier versions, so the stock correction drew the move on its new item while the
-- batch kept the goods under the old one. Such batches, and their twins, take their move's item, number, MRP
-- and godown, and books holding one are corrected once at their next opening; the triggers, which now move the
-- batch with its move, come with the opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 99
  AND EXISTS (SELECT 1 FROM purch1 p JOIN gud_tran t ON t.n_p_rec_no = p.p_rec_no
              WHERE p.rec_type = 'T'
                AND NOT (p.item_code, p.batch, p.mrp, p.godown_no) <=> (t.item_code, t.batch, t.mrp, t.to_cd));
UPDATE bpurch1 b JOIN gud_tran t ON t.n_p_rec_no = b.p_rec_no
SET b.item_code = t.item_code, b.batch = t.batch, b.mrp = t.mrp, b.godown_no = t.to_cd
WHERE b.rec_type = 'T' AND NOT (b.item_code, b.batch, b.mrp, b.godown_no) <=> (t.item_code, t.batch, t.mrp, t.to_cd)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 99);
UPDATE purch1 p JOIN gud_tran t ON t.n_p_rec_no = p.p_rec_no
SET p.item_code = t.item_code, p.batch = t.batch, p.mrp = t.mrp, p.godown_no = t.to_cd
WHERE p.rec_type = 'T' AND NOT (p.item_code, p.batch, p.mrp, p.godown_no) <=> (t.item_code, t.batch, t.mrp, t.to_cd)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 99);
