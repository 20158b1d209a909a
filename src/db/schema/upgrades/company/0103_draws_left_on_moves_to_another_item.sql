-- A godown move that another program turned to another item under an earlier version left the lines that had
-- drawn the former item's goods on the batch that it made drawing on that batch, which now holds the other
-- item, and a correction kept them there. Those draws wait on no batch, and the books are corrected once at
-- their next opening, which draws them on the goods of the item that their lines take out; the trigger that now
-- sends them so as the move turns comes with the opening.
CREATE TEMPORARY TABLE draws_on_another_item (auto_id INT NOT NULL PRIMARY KEY);
INSERT INTO draws_on_another_item
SELECT d.auto_id FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no AND p.rec_type = 'T'
WHERE NOT CASE d.rec_type
          WHEN 'S' THEN (SELECT l.item_code FROM c_order1 l WHERE l.s_rec_no = d.s_rec_no)
          WHEN 'R' THEN (SELECT l.item_code FROM return2 l WHERE l.rt_rec_no = d.s_rec_no)
          WHEN 'T' THEN (SELECT l.item_code FROM gud_tran l WHERE l.t_rec_no = d.s_rec_no)
          WHEN 'J' THEN (SELECT l.item_code FROM conv_stk l WHERE l.c_rec_no = d.s_rec_no)
          END <=> p.item_code
  AND CASE d.rec_type
      WHEN 'S' THEN EXISTS (SELECT 1 FROM c_order1 l WHERE l.s_rec_no = d.s_rec_no)
      WHEN 'R' THEN EXISTS (SELECT 1 FROM return2 l WHERE l.rt_rec_no = d.s_rec_no)
      WHEN 'T' THEN EXISTS (SELECT 1 FROM gud_tran l WHERE l.t_rec_no = d.s_rec_no)
      WHEN 'J' THEN EXISTS (SELECT 1 FROM conv_stk l WHERE l.c_rec_no = d.s_rec_no)
      ELSE FALSE END
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 103);
UPDATE schema_version SET correct_stock = 1
WHERE version < 103 AND EXISTS (SELECT 1 FROM draws_on_another_item);
UPDATE c_order3 SET p_rec_no = 0 WHERE auto_id IN (SELECT auto_id FROM draws_on_another_item);
DROP TEMPORARY TABLE draws_on_another_item;
