-- An opening stock line that moves stock and brings goods holds all that it brought but what drew on it.
-- Another program's sparing of a line's mark of moving no stock left such a line holding nothing of its goods
-- with nothing drawn on it (the update trigger of lines now marks that change). Books holding such a line,
-- not in transit, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 151
  AND EXISTS (SELECT 1 FROM purch1 b
              WHERE b.rec_type = 'O' AND NOT b.not_ef_stk <=> 'Y' AND NOT b.in_transit <=> 'Y'
                AND b.stock = 0 AND b.stock1 = 0
                AND cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt) <> 0
                AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = b.p_rec_no));
