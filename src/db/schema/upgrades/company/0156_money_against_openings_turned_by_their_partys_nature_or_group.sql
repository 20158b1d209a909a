-- An opening bill of no nature of its own stands on its party's opening nature, and an opening of neither
-- nature beside its party's bills, which its group decides (`item_side`); another program that changed the
-- party's opening nature or group turned such an opening, and with it what the money set against it takes,
-- while the opening's paid figure kept what it took before. The server now marks the books for the balance
-- correction as such a change is made (`update_led_dbf`). This step changes no row: it sets
-- `correct_balances` where a split stands against an opening bill of neither nature of its own, or against an
-- opening balance of neither nature, so that the opening corrects the paid figures once. It may mark books
-- whose party was never changed so, at the cost of a correction. Its running brings earlier books, too, the
-- triggers that mark the books where another program names a tax slab's accounts anew (`update_tax_slab`).
UPDATE schema_version SET correct_balances = 1
WHERE version < 156
  AND (EXISTS (SELECT 1 FROM rct_det s JOIN op_date o ON o.o_rec_no = s.sorc_rec
               WHERE s.sorc_type = 'O' AND NOT o.nature IN ('D', 'C'))
       OR EXISTS (SELECT 1 FROM rct_det s JOIN led_dbf l ON l.ledcode = s.sorc_rec
                  WHERE s.sorc_type = 'L' AND NOT l.opbalnat IN ('D', 'C')));
