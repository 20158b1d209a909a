-- The return window gave a sale waiting for a batch the goods of a line that it then took apart, and the
-- stock correction let a line of an earlier day take such goods, so that they were both sold and made into
-- their parts, or their conversion found them gone. Books where a line other than that conversion draws on
-- a batch of goods taken apart are corrected once at their next opening, keeping the draws that fit.
UPDATE schema_version SET correct_stock = 1
WHERE version < 105
  AND EXISTS (SELECT 1 FROM conv_stk c JOIN return2 l ON l.rt_rec_no = c.s_rec_no AND l.p_rec_no > 0
              JOIN c_order3 d ON d.p_rec_no = l.p_rec_no
              WHERE c.nature = 'O' AND c.etype = 'R'
                AND NOT (d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no));
