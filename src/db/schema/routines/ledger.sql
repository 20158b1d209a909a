-- What each kind of document adds to the running totals of the accounts. `direction` is 1 to put a
-- document in and -1 to take it out. A cancelled document (status X) has no posting.
DELIMITER //

-- A code that no account has, such as a cash customer's, changes nothing.
CREATE PROCEDURE post_to_account(code INT, debit DECIMAL(18,2), credit DECIMAL(18,2))
    IF debit <> 0 OR credit <> 0 THEN
        UPDATE led_dbf SET cldr = cldr + debit, clcr = clcr + credit WHERE ledcode = code;
    END IF//

CREATE PROCEDURE post_to_side(code INT, is_debit BOOL, amount DECIMAL(18,2))
    CALL post_to_account(code, IF(is_debit, amount, 0), IF(is_debit, 0, amount))//

CREATE PROCEDURE post_purchase(direction INT, status CHAR(1), supplier INT, invval DECIMAL(18,2),
                               cash DECIMAL(18,2))
    IF status <> 'X' THEN
        CALL post_to_account(supplier, direction * cash, direction * invval);
        CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), 0, direction * cash);
    END IF//

CREATE PROCEDURE post_sale(direction INT, status CHAR(1), party INT, total DECIMAL(18,2), cash DECIMAL(18,2))
    IF status <> 'X' THEN
        CALL post_to_account(party, direction * (total - cash), 0);
        CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), direction * cash, 0);
    END IF//

-- Only a payment (nature O) posts its commission.
CREATE PROCEDURE post_draft(direction INT, status CHAR(1), nature CHAR(1), paid_by INT, paid_to INT,
                            amount DECIMAL(18,2), commission DECIMAL(18,2))
    IF status <> 'X' THEN
        SET commission = IF(nature = 'O', commission, 0);
        CALL post_to_account(paid_by, 0, direction * (amount + commission));
        CALL post_to_account((SELECT bnk_com_ac FROM ac_dbf LIMIT 1), direction * commission, 0);
        CALL post_to_account(paid_to, direction * amount, 0);
    END IF//

CREATE PROCEDURE post_return(direction INT, status CHAR(1), kind CHAR(1), credit_nt INT, with_bill CHAR(1),
                             party INT, other INT, amount DECIMAL(18,2), tax DECIMAL(18,2),
                             add_less DECIMAL(18,2), eff_amount CHAR(1), eff_tax_ac CHAR(1))
posting: BEGIN
    DECLARE debits_party BOOL;

    IF status = 'X' THEN
        LEAVE posting;
    ELSEIF kind = 'J' AND with_bill <> 'Y' OR kind IN ('S', 'C') AND credit_nt = 1 THEN
        -- Goods back from a customer.
        CALL post_to_account(party, 0, direction * amount);
        CALL post_to_account(other, direction * amount, 0);
    ELSEIF kind = 'K' OR kind IN ('P', 'M') AND credit_nt = 1 THEN
        -- Goods back to a supplier.
        CALL post_to_account(party, direction * amount, 0);
        CALL post_to_account(other, 0, direction * amount);
    ELSEIF kind IN ('L', 'X') AND credit_nt IN (0, 1) THEN
        -- A company's credit note (L) and our debit note to a party (X) debit the party.
        SET debits_party = (kind = 'L') = (credit_nt = 1), amount = IF(eff_amount = 'Y', amount, 0);
        CALL post_to_side(party, debits_party, direction * (amount + tax + add_less));
        CALL post_to_side(other, NOT debits_party, direction * amount);
        CALL post_to_side(IF(eff_tax_ac = 'Y', (SELECT vat_ac FROM ac_dbf LIMIT 1), other), NOT debits_party,
                          direction * tax);
        CALL post_to_side((SELECT pur_dis_ac FROM ac_dbf LIMIT 1), debits_party = (add_less < 0),
                          direction * ABS(add_less));
    END IF;
END posting//

-- Posts one line of a credit or debit note as its header would post that value and tax; lines of returns
-- post nothing here.
CREATE PROCEDURE post_note_line(direction INT, note INT, prd_amt VARCHAR(20), vat_amt DECIMAL(18,2),
                                cst_amt VARCHAR(20), igst_amt DECIMAL(18,2))
BEGIN
    DECLARE kind CHAR(1);
    DECLARE status_, eff_amount_, eff_tax_ac_ CHAR(1);
    DECLARE credit_nt_, party, other INT;
    SELECT salepur, status, credit_nt, ledcode, against, eff_amount, eff_tax_ac
    INTO kind, status_, credit_nt_, party, other, eff_amount_, eff_tax_ac_
    FROM return1 WHERE return_no = note;
    IF kind IN ('L', 'X') THEN
        CALL post_return(direction, status_, kind, credit_nt_, '', party, other, leading_number(prd_amt),
                         vat_amt + leading_number(cst_amt) + igst_amt, 0, eff_amount_, eff_tax_ac_);
    END IF;
END//
