-- A line that brings nothing holds nothing for a line to draw on. A carry run again by an earlier version
-- emptied a carried opening line that the receiving year drew on, once the year before no longer held its
-- batch, and left those draws on it, where the stock correction draws them where goods stand or lets them wait
-- (the carry now marks the books for that correction). Books holding an opening line that moves stock and
-- brings nothing while a draw names it are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 158
  AND EXISTS (SELECT 1 FROM purch1 b JOIN c_order3 d ON d.p_rec_no = b.p_rec_no AND d.quantity <> 0
              WHERE b.rec_type = 'O' AND NOT b.not_ef_stk <=> 'Y'
                AND cal_purch1_qnt(b.quantity, b.free, b.deal, b.boxsize, b.casesize, b.short_qnt, b.l_qnt) = 0);
