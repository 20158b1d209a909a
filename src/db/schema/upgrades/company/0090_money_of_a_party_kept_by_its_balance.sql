-- A payment or receipt saved while its party was kept by its balance alone sets nothing against the party's
-- items and keeps no advance; once the party was kept bill by bill again, the outstanding and the dues
-- counted it nowhere while its ledger held it whole. Each such payment or receipt of the year, not cancelled,
-- keeps its whole amount here as its advance, as the account window now does when it saves the party bill by
-- bill. The copies that the year's carry brought over count in its openings already and are left alone. Books
-- that held any correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 90
  AND EXISTS (SELECT 1 FROM draft d JOIN led_dbf l ON l.ledcode = IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
              WHERE UPPER(l.balmthd) = 'B' AND d.dd_status <> 'X' AND d.amount > 0
                AND NOT (d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
                        AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no))
                AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no));
INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)
SELECT 'D', d.d_rec_no, 'A', 0, d.amount
FROM draft d JOIN led_dbf l ON l.ledcode = IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
WHERE UPPER(l.balmthd) = 'B' AND d.dd_status <> 'X' AND d.amount > 0
  AND NOT (d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
                        AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no))
  AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no);
