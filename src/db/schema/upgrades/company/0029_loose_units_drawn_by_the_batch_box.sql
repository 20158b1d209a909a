-- A batch counts its loose units by its own box: packs drawn on it take that many loose units each, and loose
-- units of a line of another box take their share of its packs in its own units. Earlier, packs took loose
-- units by the box of the line that drew them, a transfer's or a conversion's by a box of 1. Where a draw on a
-- batch comes from a line whose box is not the batch's, the next opening of the company corrects the stock
-- once, keeping the draws that still fit; the routines come with the opening, as after any step.
UPDATE schema_version SET correct_stock = 1
WHERE version < 29
  AND (EXISTS (SELECT 1 FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no
               JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
               WHERE d.rec_type = 'S' AND GREATEST(l.boxsize, 1) <> GREATEST(p.boxsize, 1))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no
                  JOIN return2 l ON l.rt_rec_no = d.s_rec_no
                  WHERE d.rec_type = 'R' AND GREATEST(l.boxsize, 1) <> GREATEST(p.boxsize, 1))
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no
                  WHERE d.rec_type IN ('T', 'J') AND p.boxsize > 1));
