-- A payment that the carry brought over stands on both its accounts in the year's readers: the party it pays,
-- and the account it came out of, which another program may have made a bill-wise party's (a receipt turned
-- into a payment's nature). The carry of an earlier version left that second party's share in its "ON
-- ACCOUNT" bill too, so that the party's opening bills and the copy beside them came to more than its
-- opening. Such a bill on account, where nothing was set against it, becomes what the carry now writes: what
-- it held less the copies' credit, on the side where that leaves it (a debit one grows, a credit one shrinks
-- or turns into a debit). One that it uses up goes where the party has other bills; as the party's only bill
-- it stays as a bill of nothing on the side of the party's bills, and an opening of nothing takes that side.
CREATE TEMPORARY TABLE carried_out_of (ledcode INT NOT NULL PRIMARY KEY, amount DECIMAL(14, 2) NOT NULL);
INSERT INTO carried_out_of
SELECT d.paid_by, SUM(d.amount) FROM draft d
WHERE d.dd_nature = 'O' AND d.dd_status <> 'X' AND d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
  AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no)
  AND EXISTS (SELECT 1 FROM schema_version WHERE version < 111)
GROUP BY d.paid_by HAVING SUM(d.amount) <> 0;
-- `rest` is what the bill now holds, debit above nothing.
CREATE TEMPORARY TABLE bills_on_account (o_rec_no INT NOT NULL PRIMARY KEY, ledcode INT NOT NULL,
                                         rest DECIMAL(14, 2) NOT NULL, side CHAR(1) NOT NULL, others INT NOT NULL);
INSERT INTO bills_on_account
SELECT b.o_rec_no, b.ledcode, b.rest, IF(b.rest < 0 OR b.rest = 0 AND b.org_group = '31', 'C', 'D'), b.others
FROM (SELECT o.o_rec_no, o.ledcode, l.org_group,
             IF(UPPER(COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat)) = 'D', o.amount, -o.amount) + c.amount
                 AS rest,
             (SELECT COUNT(*) FROM op_date b WHERE b.ledcode = o.ledcode AND b.o_rec_no <> o.o_rec_no) AS others
      FROM op_date o JOIN led_dbf l ON l.ledcode = o.ledcode JOIN carried_out_of c ON c.ledcode = o.ledcode
      WHERE l.balmthd = 'B' AND l.org_group IN ('31', '32') AND o.bill_no = 'ON ACCOUNT'
        AND o.l_y_code = CONCAT('A', l.l_y_code) AND c.amount > 0
        AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'O' AND s.sorc_rec = o.o_rec_no)) b;
UPDATE op_date o JOIN bills_on_account b USING (o_rec_no)
SET o.amount = ABS(b.rest), o.nature = b.side
WHERE b.rest <> 0 OR b.others = 0;
DELETE o FROM op_date o JOIN bills_on_account b USING (o_rec_no)
WHERE b.rest = 0 AND b.others > 0;
UPDATE led_dbf l JOIN bills_on_account b USING (ledcode)
SET l.opbalnat = b.side
WHERE l.opbal = 0;
-- A party whose bills the carry made (each names its document of the year before) came to its whole balance
-- without a bill on account; the copies' credit beside them now leaves one of their amount in debit, dated
-- the last day of the year before, as the carry writes it, and an opening of nothing takes the debit side.
CREATE TEMPORARY TABLE lacking_bill (ledcode INT NOT NULL PRIMARY KEY, amount DECIMAL(14, 2) NOT NULL,
                                     l_y_code INT NOT NULL);
INSERT INTO lacking_bill
SELECT l.ledcode, c.amount, l.l_y_code FROM led_dbf l JOIN carried_out_of c ON c.ledcode = l.ledcode
WHERE l.balmthd = 'B' AND l.org_group IN ('31', '32') AND l.l_y_code <> 0 AND c.amount > 0
  AND NOT EXISTS (SELECT 1 FROM bills_on_account b WHERE b.ledcode = l.ledcode)
  AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = l.ledcode AND o.bill_no = 'ON ACCOUNT'
                                            AND o.l_y_code = CONCAT('A', l.l_y_code))
  AND EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = l.ledcode AND o.l_y_code <> '');
INSERT INTO op_date (ledcode, bill_no, inv_date, due_date, amount, l_y_code, nature)
SELECT b.ledcode, 'ON ACCOUNT', e.last_day, e.last_day, b.amount, CONCAT('A', b.l_y_code), 'D'
FROM lacking_bill b
     JOIN (SELECT DATE_FORMAT(STR_TO_DATE(finyr, '%Y%m%d') - INTERVAL 1 DAY, '%Y%m%d') AS last_day
           FROM compinfo LIMIT 1) e;
UPDATE led_dbf l JOIN lacking_bill b USING (ledcode)
SET l.opbalnat = 'D'
WHERE l.opbal = 0;
DROP TEMPORARY TABLE lacking_bill;
DROP TEMPORARY TABLE bills_on_account;
DROP TEMPORARY TABLE carried_out_of;
