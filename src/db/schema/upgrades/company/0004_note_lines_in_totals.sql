-- The running totals count the lines of a credit or debit note from now on: each line's value and taxes
-- move the party, the account against and the tax account as the note's own amount and tax do. Notes
-- saved earlier moved them by their header alone, so their lines are put in once. One statement, so that
-- it is all done or not at all.

UPDATE led_dbf a JOIN (
    SELECT account, SUM(IF(debit, amount, 0)) AS debit, SUM(IF(debit, 0, amount)) AS credit FROM (
        SELECT n.ledcode AS account, n.debits_party AS debit, n.lines_value + n.lines_tax AS amount
        FROM (SELECT r.ledcode, r.against, r.eff_tax_ac, (r.salepur = 'L') = (r.credit_nt = 1) AS debits_party,
                     SUM(leading_number(l.prd_amt)) AS lines_value,
                     SUM(l.vat_amt + leading_number(l.cst_amt) + l.igst_amt) AS lines_tax
              FROM return1 r JOIN return2 l USING (return_no)
              WHERE r.salepur IN ('L', 'X') AND r.credit_nt IN (0, 1) AND r.status <> 'X'
              GROUP BY r.return_no) n
        UNION ALL
        SELECT n.against, NOT n.debits_party, n.lines_value
        FROM (SELECT r.against, (r.salepur = 'L') = (r.credit_nt = 1) AS debits_party,
                     SUM(leading_number(l.prd_amt)) AS lines_value
              FROM return1 r JOIN return2 l USING (return_no)
              WHERE r.salepur IN ('L', 'X') AND r.credit_nt IN (0, 1) AND r.status <> 'X'
              GROUP BY r.return_no) n
        UNION ALL
        SELECT IF(n.eff_tax_ac = 'Y', (SELECT vat_ac FROM ac_dbf LIMIT 1), n.against), NOT n.debits_party,
               n.lines_tax
        FROM (SELECT r.against, r.eff_tax_ac, (r.salepur = 'L') = (r.credit_nt = 1) AS debits_party,
                     SUM(l.vat_amt + leading_number(l.cst_amt) + l.igst_amt) AS lines_tax
              FROM return1 r JOIN return2 l USING (return_no)
              WHERE r.salepur IN ('L', 'X') AND r.credit_nt IN (0, 1) AND r.status <> 'X'
              GROUP BY r.return_no) n
    ) posted GROUP BY account
) moved ON a.ledcode = moved.account
SET a.cldr = a.cldr + moved.debit, a.clcr = a.clcr + moved.credit;
