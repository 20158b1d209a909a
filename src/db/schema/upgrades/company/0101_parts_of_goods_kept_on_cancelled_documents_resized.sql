-- A strip-size correction counted, in the new strips, the packs that a conversion's part brought in where the
-- conversion takes apart goods kept on a cancelled document or taken back by a cancelled return, which bring
-- nothing, so that such a batch kept the loose units of its old strips beside its packs. Books holding such a
-- batch whose loose units stand apart from its packs in its strips are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 101
  AND EXISTS (SELECT 1 FROM purch1 p
              JOIN conv_stk c ON c.p_rec_no = p.p_rec_no AND c.nature = 'I' AND c.etype = 'R'
              JOIN return1 r ON r.return_no = c.conv_id
              WHERE p.rec_type = 'J' AND p.boxsize > 1 AND ABS(p.stock * p.boxsize - p.stock1) >= 0.01
                AND (r.status = 'X'
                     OR r.salepur = 'J' AND r.with_bill = 'Y'
                        AND EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = r.order_no AND o.bil_status = 'X')
                     OR r.salepur = 'K'
                        AND EXISTS (SELECT 1 FROM purchase h WHERE h.pno = r.order_no AND h.inv_stat = 'X')));
