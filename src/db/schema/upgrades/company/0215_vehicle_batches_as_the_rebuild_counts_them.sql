-- A vehicle sale's draw on a batch that stands in transit, or on a line of no purchase that brings nothing,
-- takes its vehicle out of that batch, as the stock statement counts it; the rebuild of earlier versions
-- lowered only the batches that lines may draw on, and so gave a sold vehicle back to a batch that another
-- program put in transit after the sale. It also gave a vehicle that no sale took its one whatever its line
-- brought, so that a vehicle received short stood in stock. Books holding either are corrected once at their
-- next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 215
  AND (EXISTS (SELECT 1 FROM c_order3 d
               JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
               JOIN c_order h ON h.order_no = l.order_no
               JOIN purch1 p ON p.p_rec_no = d.p_rec_no
               WHERE d.rec_type = 'S' AND h.sale_type = 'V' AND p.not_ef_stk <> 'Y'
                 AND (p.in_transit = 'Y'
                      OR p.rec_type <> 'T' AND p.quantity <= 0
                         AND NOT EXISTS (SELECT 1 FROM purchase b WHERE b.pno = p.pno)))
       OR EXISTS (SELECT 1 FROM purch1 p
                  JOIN product1 i ON i.item_code = p.item_code
                  WHERE i.prd_type = 'V' AND p.not_ef_stk <> 'Y' AND p.stock > 0
                    AND p.quantity + free_packs(p.free, p.deal) - leading_number(p.short_qnt) <= 0
                    AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = p.p_rec_no)));
