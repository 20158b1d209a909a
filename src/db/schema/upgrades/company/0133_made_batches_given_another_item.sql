-- In books kept by batch number a batch that a godown move made, that goods taken back came into or that a
-- conversion made counts under its own item in the stock by batch number, whatever the item of the move, the
-- return line or the conversion that made it. Another program's plain change of such a batch's item left
-- that stock counting its goods under the former item, and nothing under the new one; the change now marks
-- the books, but no figure of the stock by batch number tells such books apart (the goods came in under the
-- former item too, and step 124 finds only what a purchase line or the opening stock brought in). Books that
-- hold such a batch, its item not that of what made it, are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 133
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND (EXISTS (SELECT 1 FROM gud_tran t JOIN purch1 m ON m.p_rec_no = t.n_p_rec_no
               WHERE m.rec_type = 'T' AND m.item_code <> t.item_code)
       OR EXISTS (SELECT 1 FROM return2 l JOIN purch1 g ON g.p_rec_no = l.p_rec_no
                  WHERE g.rec_type = 'G' AND g.item_code <> l.item_code)
       OR EXISTS (SELECT 1 FROM conv_stk c JOIN purch1 j ON j.p_rec_no = c.p_rec_no
                  WHERE c.nature = 'I' AND j.rec_type = 'J' AND j.item_code <> c.item_code));
