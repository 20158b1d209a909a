-- A payment that the carry brought over stands on both its accounts in the year's readers: the party it pays,
-- and the account it came out of, which another program may have made a bill-wise party's (a receipt turned
-- into a payment's nature). The carry of an earlier version left that second party's share in its "ON
-- ACCOUNT" bill too, so that the party's opening bills and the copy beside them came to more than its
-- opening. Such a bill on account, where nothing was set against it, loses what the copies hold: a debit one
-- grows by it, a credit one shrinks by it, and one that it uses up goes where the party has other bills. A
-- bill that would change sides is left, as carrying the year again makes it afresh.
CREATE TEMPORARY TABLE carried_out_of (ledcode INT NOT NULL PRIMARY KEY, amount DECIMAL(14, 2) NOT NULL);
INSERT INTO carried_out_of
SELECT d.paid_by, SUM(d.amount) FROM draft d
WHERE d.dd_nature = 'O' AND d.dd_status <> 'X' AND d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
  AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 111)
GROUP BY d.paid_by HAVING SUM(d.amount) <> 0;
CREATE TEMPORARY TABLE bills_on_account (o_rec_no INT NOT NULL PRIMARY KEY, debit BOOL NOT NULL,
                                         amount DECIMAL(14, 2) NOT NULL, copies DECIMAL(14, 2) NOT NULL,
                                         others INT NOT NULL);
INSERT INTO bills_on_account
SELECT o.o_rec_no, UPPER(COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat)) <> 'C', o.amount, c.amount,
       (SELECT COUNT(*) FROM op_date b WHERE b.ledcode = o.ledcode AND b.o_rec_no <> o.o_rec_no)
FROM op_date o JOIN led_dbf l ON l.ledcode = o.ledcode JOIN carried_out_of c ON c.ledcode = o.ledcode
WHERE l.balmthd = 'B' AND l.org_group IN ('31', '32') AND o.bill_no = 'ON ACCOUNT'
  AND o.l_y_code = CONCAT('A', l.l_y_code) AND c.amount > 0
  AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'O' AND s.sorc_rec = o.o_rec_no);
UPDATE op_date o JOIN bills_on_account b USING (o_rec_no)
SET o.amount = IF(b.debit, b.amount + b.copies, b.amount - b.copies)
WHERE b.debit OR b.amount > b.copies;
DELETE o FROM op_date o JOIN bills_on_account b USING (o_rec_no)
WHERE NOT b.debit AND b.amount = b.copies AND b.others > 0;
DROP TEMPORARY TABLE bills_on_account;
DROP TEMPORARY TABLE carried_out_of;
