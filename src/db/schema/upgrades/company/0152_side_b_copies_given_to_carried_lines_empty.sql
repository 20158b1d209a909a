-- A carry run again into a year in use gave the side B copy that it added to a line of an earlier run, whose
-- batch had gained its own copy since, no quantities and nothing held, so that side B lacked the batch. Such
-- a copy of a carried opening line takes its line's quantities, and the books are marked for the stock
-- correction, which gives the copy what it holds and side B its totals. The copies are written after the
-- mark, which the triggers of twins may set too, and are found by it.
UPDATE schema_version SET correct_stock = 1
WHERE version < 152
  AND EXISTS (SELECT 1 FROM bpurch1 b JOIN purch1 p ON p.p_rec_no = b.p_rec_no
              WHERE p.rec_type = 'O' AND p.quantity <> 0 AND b.quantity = 0 AND b.stock = 0 AND b.stock1 = 0
                AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no));
SET @empty_copies_marked = (SELECT version < 152 AND correct_stock = 1 FROM schema_version);
UPDATE bpurch1 b JOIN purch1 p ON p.p_rec_no = b.p_rec_no
SET b.quantity = p.quantity, b.free = p.free, b.deal = p.deal, b.short_qnt = p.short_qnt, b.l_qnt = p.l_qnt
WHERE @empty_copies_marked AND p.rec_type = 'O' AND p.quantity <> 0 AND b.quantity = 0 AND b.stock = 0
  AND b.stock1 = 0 AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no);
SET @empty_copies_marked = NULL;
