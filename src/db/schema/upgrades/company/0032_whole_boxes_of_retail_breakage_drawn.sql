-- A retail self breakage now takes its whole boxes out of the saleable stock with its loose units, as it puts
-- them among the broken goods. Earlier, its draws named only the loose units, so the item kept the boxes in
-- stock. Where the books hold such a line whose draws name less than it takes, the next opening corrects the
-- stock once, and the check draws that line again in full.
UPDATE schema_version SET correct_stock = 1
WHERE version < 32
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 h ON h.return_no = l.return_no
              WHERE h.salepur = 'G' AND h.retail = 'Y' AND h.status <> 'X' AND l.not_ef_stk <> 'Y'
                AND l.case_qnt > 0
                AND COALESCE((SELECT SUM(d.quantity) FROM c_order3 d
                              WHERE d.rec_type = 'R' AND d.s_rec_no = l.rt_rec_no), 0)
                    < ROUND(l.quantity + free_packs(l.free, l.deal)
                            + l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize), 3));
