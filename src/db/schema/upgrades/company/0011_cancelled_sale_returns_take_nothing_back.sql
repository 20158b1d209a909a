-- A cancelled return took nothing back: the goods that returns of this year cancelled by an earlier version
-- still hold in their batches leave them, and the batches' triggers move the items' totals and the twins.
-- The version is raised in the same statement, so that the goods never leave twice.
UPDATE purch1 p JOIN return2 l ON l.p_rec_no = p.p_rec_no JOIN return1 r ON r.return_no = l.return_no
    JOIN schema_version v
SET p.stock = p.stock - ROUND(p.quantity + free_packs(p.free, p.deal)
                              + IF(r.retail = 'Y', p.l_qnt, 0) / IF(p.boxsize = 0, 1, p.boxsize), 4),
    p.stock1 = p.stock1 - ((p.quantity + free_packs(p.free, p.deal)) * IF(p.boxsize = 0, 1, p.boxsize)
                           + IF(r.retail = 'Y', p.l_qnt, 0)),
    v.version = 11
WHERE v.version < 11 AND p.rec_type = 'G' AND r.status = 'X'
  AND r.date >= (SELECT finyr FROM compinfo LIMIT 1);
