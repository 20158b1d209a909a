-- A payment or receipt saved while its party was kept by its balance alone may set part of itself against
-- items, as its window then asks for no total; once the party was kept bill by bill again, or the money moved
-- by another program to a bill-wise party, the outstanding and the dues counted only that part while the
-- ledger held it whole. What the splits of each such payment or receipt of the year leave of its amount, not
-- cancelled, becomes its advance here, as the account window and the server now make it. The copies that the
-- year's carry brought over count in its openings already and are left alone; money with no split at all had
-- its advance from step 90. Books that held any correct their paid figures once at their next opening.
CREATE TEMPORARY TABLE money_partly_set AS
SELECT d.d_rec_no, d.amount - s.settled AS rest
FROM draft d JOIN led_dbf l ON l.ledcode = IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
JOIN (SELECT v_rec_no, SUM(amount) AS settled FROM rct_det WHERE vrec_type = 'D' GROUP BY v_rec_no) s
  ON s.v_rec_no = d.d_rec_no
WHERE (SELECT version FROM schema_version) < 100
  AND UPPER(l.balmthd) = 'B' AND d.dd_status <> 'X' AND d.amount > s.settled
  AND NOT (d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
           AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no));
INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)
SELECT 'D', d_rec_no, 'A', 0, rest FROM money_partly_set;
UPDATE schema_version SET correct_balances = 1
WHERE version < 100 AND EXISTS (SELECT 1 FROM money_partly_set);
DROP TEMPORARY TABLE money_partly_set;
