-- A payment or receipt resumed, whose cancel took its splits, or moved by another program from a party kept
-- by its balance alone to one kept bill by bill, set nothing against anything and kept no advance: the
-- outstanding and the dues counted it nowhere while its ledger held it whole. Each such payment or receipt of
-- a bill-wise party, live and of some amount, keeps its whole amount here as its advance, as the update
-- trigger now leaves it (`draft_wants_advance`); the copies that the year's carry brought over count in its
-- openings already and are left alone. Books that held any correct their paid figures once at their next
-- opening.
CREATE TEMPORARY TABLE unsplit_money (d_rec_no INT NOT NULL PRIMARY KEY, amount DECIMAL(18,2));
INSERT INTO unsplit_money
SELECT d.d_rec_no, d.amount
FROM draft d JOIN led_dbf l ON l.ledcode = IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
WHERE UPPER(l.balmthd) = 'B' AND NOT d.dd_status <=> 'X' AND d.amount > 0
  AND NOT (d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
           AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no))
  AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 97);
UPDATE schema_version SET correct_balances = 1
WHERE version < 97 AND EXISTS (SELECT 1 FROM unsplit_money);
INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)
SELECT 'D', d_rec_no, 'A', 0, amount FROM unsplit_money;
DROP TEMPORARY TABLE unsplit_money;
