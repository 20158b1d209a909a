-- Books kept by batch number with printed prices asked for held every conversion's goods taken apart on no
-- batch, where the stock correction of an earlier version held them to a printed price that a conversion
-- never names: the goods stayed in stock beside the goods made of them. The books are corrected once at their
-- next opening, which draws such a conversion on the goods of its item.
UPDATE schema_version SET correct_stock = 1
WHERE version < 107
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM ask_field WHERE ask_mrp = 'Y')
  AND EXISTS (SELECT 1 FROM conv_stk c
              WHERE c.nature = 'O' AND NOT c.etype <=> 'R' AND c.quantity <> 0
                AND NOT EXISTS (SELECT 1 FROM c_order3 d
                                WHERE d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no AND d.p_rec_no > 0));
