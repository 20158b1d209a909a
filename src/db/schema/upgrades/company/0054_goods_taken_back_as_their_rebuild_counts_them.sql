-- The saving of a customer's return line counted into its batch the cases of an ordinary return that counts
-- cases, kept the batch of a line saved again as moving no stock, and left the loose units of a kit's parts
-- unset, where the stock correction counts none of them; and deleting a line in loose units left them in the
-- stock by batch number. The delete trigger of return lines that the opening lays after this step takes out
-- what the batch brought in; books that hold such a batch are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 54
  AND (EXISTS (SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no
               WHERE p.rec_type = 'G' AND l.not_ef_stk = 'Y')
       OR EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                  JOIN purch1 p ON p.p_rec_no = l.p_rec_no
                  WHERE p.rec_type = 'G' AND r.case_eff = 'Y' AND NOT r.retail <=> 'Y' AND p.case_qnt <> 0)
       OR EXISTS (SELECT 1 FROM conv_stk c JOIN purch1 p ON p.p_rec_no = c.p_rec_no
                  WHERE c.etype = 'R' AND c.nature = 'I'
                    AND p.stock1 <> p.stock * IF(p.boxsize = 0, 1, p.boxsize))
       OR EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
          AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                      WHERE r.retail = 'Y'));
