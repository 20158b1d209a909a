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

-- The cash account is looked up only for a document that has cash to post: most have none, and the lookup
-- costs as much as a posting.
CREATE PROCEDURE post_purchase(direction INT, status CHAR(1), supplier INT, invval DECIMAL(18,2),
                               cash DECIMAL(18,2))
    IF status <> 'X' THEN
        CALL post_to_account(supplier, direction * cash, direction * invval);
        IF cash <> 0 THEN
            CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), 0, direction * cash);
        END IF;
    END IF//

-- A stock issue or a replacement owes nothing and pays nothing, as the trial balance has it.
CREATE PROCEDURE post_sale(direction INT, status CHAR(1), kind CHAR(1), party INT, total DECIMAL(18,2),
                           cash DECIMAL(18,2))
    IF status <> 'X' AND COALESCE(kind, '') NOT IN ('I', 'P') THEN
        CALL post_to_account(party, direction * (total - cash), 0);
        IF cash <> 0 THEN
            CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), direction * cash, 0);
        END IF;
    END IF//

-- Puts the sales with the keys `first` to `last` into the running totals, in one write an account: what post_sale
-- gives each of them, for a writer of many sales that writes them with their amounts at once. An account is
-- written when a sale posts anything to it, as post_to_account does.
CREATE PROCEDURE post_new_sales(first INT, last INT)
BEGIN
    UPDATE led_dbf l
    JOIN (SELECT ledcode, SUM(total - cash) AS debit FROM c_order
          WHERE order_no BETWEEN first AND last AND bil_status <> 'X' AND sale_type NOT IN ('I', 'P')
                AND total <> cash
          GROUP BY ledcode) n ON n.ledcode = l.ledcode
    SET l.cldr = l.cldr + n.debit;
    UPDATE led_dbf l
    JOIN (SELECT SUM(cash) AS debit FROM c_order
          WHERE order_no BETWEEN first AND last AND bil_status <> 'X' AND sale_type NOT IN ('I', 'P')
                AND cash <> 0
          HAVING COUNT(*) > 0) n
    SET l.cldr = l.cldr + n.debit
    WHERE l.ledcode = (SELECT cash_ac FROM ac_dbf LIMIT 1);
END//

-- The account that money taken by a card or wallet goes to: the bank that its card account names, or the
-- account itself.
CREATE FUNCTION card_receiver(card INT) RETURNS INT READS SQL DATA
    RETURN COALESCE((SELECT NULLIF(leading_number(address1), 0) FROM led_dbf
                     WHERE ledcode = card AND balmthd = 'S' AND org_group IN ('11', '12')),
                    card)//

-- Whether a sale's card takings post: a stock issue or a replacement owes nothing and is paid nothing, and
-- cash lent to no party is paid back by no one, as the trial balance has them.
CREATE FUNCTION sale_takes_cards(kind CHAR(1), party INT) RETURNS BOOL DETERMINISTIC
    RETURN NOT (COALESCE(kind, '') IN ('I', 'P') OR COALESCE(kind, '') = 'C' AND party <= 0)//

-- Money taken by card or wallet on a live sale: its receiver is debited, and the sale's party, unless a
-- walk-in customer, is credited.
CREATE PROCEDURE post_card(direction INT, status CHAR(1), kind CHAR(1), party INT, card INT,
                           amount DECIMAL(18,2))
    IF status <> 'X' AND sale_takes_cards(kind, party) THEN
        CALL post_to_account(card_receiver(card), direction * amount, 0);
        IF party NOT IN (-1, -2) THEN
            CALL post_to_account(party, 0, direction * amount);
        END IF;
    END IF//

-- All the card takings of one sale, as its header stood or stands.
CREATE PROCEDURE post_cards(direction INT, status CHAR(1), kind CHAR(1), party INT, sale INT)
    IF status <> 'X' AND EXISTS (SELECT 1 FROM pymt_mode WHERE order_no = sale) THEN
        BEGIN
            DECLARE done BOOL DEFAULT FALSE;
            DECLARE card INT;
            DECLARE taken DECIMAL(18,2);
            DECLARE takings CURSOR FOR SELECT ledcode, SUM(amount) FROM pymt_mode WHERE order_no = sale
                                       GROUP BY ledcode;
            DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = TRUE;
            OPEN takings;
            reading: LOOP
                FETCH takings INTO card, taken;
                IF done THEN
                    LEAVE reading;
                END IF;
                CALL post_card(direction, status, kind, party, card, taken);
            END LOOP;
            CLOSE takings;
        END;
    END IF//

-- One card taking, as its sale stands.
CREATE PROCEDURE post_card_of_sale(direction INT, sale INT, card INT, amount DECIMAL(18,2))
    IF amount <> 0 THEN
        BEGIN
            DECLARE s_status CHAR(1);
            DECLARE s_kind CHAR(1);
            DECLARE s_party INT;
            SELECT bil_status, sale_type, ledcode INTO s_status, s_kind, s_party FROM c_order WHERE order_no = sale;
            IF s_party IS NOT NULL THEN
                CALL post_card(direction, s_status, s_kind, s_party, card, amount);
            END IF;
        END;
    END IF//

-- Takes all that an account has taken by card on live sales out of its receiver, or puts it in. Whoever
-- changes what an account's receiver is calls it with -1 before the change and with 1 after it, so that the
-- takings follow; the parties keep their credits.
CREATE PROCEDURE post_card_takings(direction INT, card INT)
    CALL post_to_account(card_receiver(card),
                         direction * COALESCE((SELECT SUM(m.amount) FROM pymt_mode m
                                               JOIN c_order o ON o.order_no = m.order_no
                                               WHERE m.ledcode = card AND o.bil_status <> 'X'
                                                 AND sale_takes_cards(o.sale_type, o.ledcode)), 0),
                         0)//

-- Only a payment (nature O) posts its commission.
CREATE PROCEDURE post_draft(direction INT, status CHAR(1), nature CHAR(1), paid_by INT, paid_to INT,
                            amount DECIMAL(18,2), commission DECIMAL(18,2))
    IF status <> 'X' THEN
        SET commission = IF(nature = 'O', commission, 0);
        CALL post_to_account(paid_by, 0, direction * (amount + commission));
        CALL post_to_account((SELECT bnk_com_ac FROM ac_dbf LIMIT 1), direction * commission, 0);
        CALL post_to_account(paid_to, direction * amount, 0);
    END IF//

-- A note's lines, one for each tax rate, add their value and tax to what its header gives. A note's party
-- takes its TCS too, which goes to the TCS account of purchases (a company's note) or of sales (ours), and
-- its add/less is the note add/less account's, as the trial balance posts them.
CREATE PROCEDURE post_return(direction INT, status CHAR(1), kind CHAR(1), credit_nt INT, with_bill CHAR(1),
                             party INT, other INT, amount DECIMAL(18,2), tax DECIMAL(18,2),
                             add_less DECIMAL(18,2), tcs DECIMAL(18,2), eff_amount CHAR(1), eff_tax_ac CHAR(1),
                             line_value DECIMAL(18,2), line_tax DECIMAL(18,2))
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
        CALL post_to_side(party, debits_party,
                          direction * (amount + tax + add_less + tcs + line_value + line_tax));
        CALL post_to_side(other, NOT debits_party, direction * (amount + line_value));
        CALL post_to_side(IF(eff_tax_ac = 'Y', (SELECT vat_ac FROM ac_dbf LIMIT 1), other), NOT debits_party,
                          direction * (tax + line_tax));
        CALL post_to_side((SELECT ret_ad_ls FROM ac_dbf LIMIT 1), debits_party = (add_less < 0),
                          direction * ABS(add_less));
        IF tcs <> 0 THEN
            CALL post_to_side((SELECT IF(kind = 'L', tcs_out_ac, tcs_in_sale_ac) FROM oth_setting LIMIT 1),
                              NOT debits_party, direction * tcs);
        END IF;
    END IF;
END posting//

-- The value and the tax of a note's lines, as they stand.
CREATE FUNCTION note_line_value(note INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN COALESCE((SELECT SUM(leading_number(prd_amt)) FROM return2 WHERE return_no = note), 0)//

CREATE FUNCTION note_line_tax(note INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN COALESCE((SELECT SUM(vat_amt + leading_number(cst_amt) + igst_amt) FROM return2
                     WHERE return_no = note), 0)//

-- Posts one line of a note, or takes it out, as its header stands.
CREATE PROCEDURE post_note_line(direction INT, note INT, line_value DECIMAL(18,2), line_tax DECIMAL(18,2))
    IF line_value <> 0 OR line_tax <> 0 THEN
        BEGIN
            DECLARE h_status, h_kind, h_with_bill, h_eff_amount, h_eff_tax_ac CHAR(1);
            DECLARE h_credit_nt, h_party, h_other INT;
            SELECT status, salepur, credit_nt, with_bill, ledcode, against, eff_amount, eff_tax_ac
            INTO h_status, h_kind, h_credit_nt, h_with_bill, h_party, h_other, h_eff_amount, h_eff_tax_ac
            FROM return1 WHERE return_no = note;
            IF h_kind IN ('L', 'X') THEN
                CALL post_return(direction, h_status, h_kind, h_credit_nt, h_with_bill, h_party, h_other, 0, 0, 0,
                                 0, h_eff_amount, h_eff_tax_ac, line_value, line_tax);
            END IF;
        END;
    END IF//
