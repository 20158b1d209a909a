-- Goods returned in loose units beside a bill that was later saved over as an ordinary one were counted in
-- packs by the roads that read the bill's kind. The stock correction now reads such a return in the loose
-- units its batch holds. Where the books hold one, the next opening corrects the stock once.
UPDATE schema_version SET correct_stock = 1
WHERE version < 36
  AND EXISTS (SELECT 1 FROM return1 r
              WHERE r.salepur = 'J' AND NOT r.retail <=> 'Y' AND NOT r.with_bill <=> 'Y'
                AND NOT EXISTS (SELECT 1 FROM c_order s WHERE s.order_no = r.order_no AND s.sale_type = 'R')
                AND EXISTS (SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no
                            WHERE l.return_no = r.return_no AND l.salepur = 'R' AND p.rec_type = 'G'
                              AND p.l_qnt <> 0));
