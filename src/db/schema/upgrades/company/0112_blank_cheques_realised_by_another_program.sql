-- A blank cheque that another program gave its amount, not the payment window, set nothing against the
-- party's items and kept no advance, so that the outstanding and the dues counted it nowhere while the ledger
-- held it whole; the server now gives such a cheque its whole amount as its advance. Each payment or receipt
-- of the year of a party kept bill by bill that holds an amount and no split at all, not cancelled and not a
-- copy that the year's carry brought over, keeps its whole amount here as its advance. Books that held any
-- correct their paid figures once at their next opening.
CREATE TEMPORARY TABLE money_set_nowhere AS
SELECT d.d_rec_no, d.amount
FROM draft d JOIN led_dbf l ON l.ledcode = IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
WHERE (SELECT version FROM schema_version) < 112
  AND UPPER(l.balmthd) = 'B' AND d.dd_status <> 'X' AND d.amount > 0
  AND NOT (d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
           AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no))
  AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no);
INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)
SELECT 'D', d_rec_no, 'A', 0, amount FROM money_set_nowhere;
UPDATE schema_version SET correct_balances = 1
WHERE version < 112 AND EXISTS (SELECT 1 FROM money_set_nowhere);
DROP TEMPORARY TABLE money_set_nowhere;
