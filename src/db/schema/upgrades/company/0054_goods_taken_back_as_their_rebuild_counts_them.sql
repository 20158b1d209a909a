-- The saving of a customer's return line counted into its batch the cases of an ordinary return that counts
-- cases, kept the batch of a line saved again as moving no stock, left the loose units of a kit's parts unset
-- and the parts out of the stock by batch number, and counted goods returned on a bill lending cash as come
-- in by batch number; deleting a line in loose units left them there; and the stock correction drew a
-- returned line taken apart on any batch but the one that took its goods back. The delete trigger of return
-- lines that the opening lays after this step takes out what the batch brought in; books that hold such a
-- line are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 54
  AND (EXISTS (SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no
               WHERE p.rec_type = 'G' AND l.not_ef_stk = 'Y')
       OR EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                  JOIN purch1 p ON p.p_rec_no = l.p_rec_no
                  WHERE p.rec_type = 'G' AND r.case_eff = 'Y' AND NOT r.retail <=> 'Y' AND p.case_qnt <> 0)
       OR EXISTS (SELECT 1 FROM conv_stk c WHERE c.etype = 'R' AND c.nature IN ('I', 'O'))
       OR EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
          AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                      WHERE r.retail = 'Y' OR r.salepur = 'J' AND r.order_no > 0));
