-- A serial number in stock is a pack that its line holds. A carry run again by an earlier version emptied a
-- carried opening line that the receiving year drew on, once the year before no longer held its batch, and
-- left its serial numbers in stock, so that a sale could still take one (the carry now takes them out). Such a
-- line's serials that no line of the year chose go out of stock once.
UPDATE purch2 s JOIN purch1 p ON p.p_rec_no = s.p_rec_no
SET s.stock = 'N'
WHERE s.ent_type = 'P' AND s.stock = 'Y' AND p.rec_type = 'O' AND NOT p.not_ef_stk <=> 'Y'
  AND cal_purch1_qnt(p.quantity, p.free, p.deal, p.boxsize, p.casesize, p.short_qnt, p.l_qnt) = 0
  AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no)
  AND s.pp_rec_no NOT IN (SELECT chosen FROM (SELECT DISTINCT p_rec_no AS chosen FROM purch2
                                              WHERE serial_no LIKE '*$%' AND p_rec_no IS NOT NULL) c)
  AND s.pp_rec_no NOT IN (SELECT data_code FROM oth_info WHERE ent_type = 'SLSR' AND data_code IS NOT NULL);
