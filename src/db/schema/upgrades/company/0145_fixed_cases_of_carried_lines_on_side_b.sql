-- A carry run again into a year in use brought a carried opening line's fixed cases to those its batch had
-- left, while the line's side B copy kept those of the first run, so that side B counted on "Fixed on
-- Secondary Unit" cases that the batch no longer held. The side B copy of every carried line takes its
-- line's fixed cases. No quantity moves.
UPDATE bpurch1 b JOIN purch1 p ON p.p_rec_no = b.p_rec_no
SET b.case_qnt = p.case_qnt
WHERE p.rec_type = 'O' AND NOT b.case_qnt <=> p.case_qnt
  AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 145);
