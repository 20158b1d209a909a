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

-- A day before the year's first: a document posted then belongs to the year before, whose closing balances
-- this year opens with, as the returns, notes and payments do that the year's carry brings over only to be
-- settled here. It posts nothing in this year, as if cancelled. A document with no day posts as ever.
CREATE FUNCTION before_the_year(day CHAR(8)) RETURNS BOOL READS SQL DATA
    RETURN COALESCE(day <> '' AND day < (SELECT finyr FROM compinfo LIMIT 1), FALSE)//

-- Whether a return or note is a copy that the year's carry brought over: the carry links every copy that
-- it makes to its original.
CREATE FUNCTION carried_return(return_no INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'R1' AND f.curr_rec = return_no)//

-- A return's status as its postings read it: cancelled when it was posted before the year, on its credit
-- note's day for a return that waits for one, on its own day otherwise. Goods taken back on or beside a
-- sale bill (kind J) are never brought over by the carry: like their bill, they count whatever their day,
-- one of the year before in the openings. So does a sale or purchase return or a note posted before the
-- year that the carry did not bring (another program may write one); only the carry's own copies post
-- nothing. A return of goods whose credit note has no day yet posts nothing, as the trial balance has it.
CREATE FUNCTION return_status(return_no INT, status CHAR(1), kind CHAR(1), day CHAR(8), cn_day CHAR(8))
    RETURNS CHAR(1) READS SQL DATA
    RETURN IF(kind = 'J', status,
              IF(kind IN ('S', 'C', 'P', 'M') AND cn_day = '', 'X',
                 IF(kind IN ('S', 'C', 'P', 'M', 'L', 'X'),
                    IF(before_the_year(IF(kind IN ('L', 'X'), day, cn_day)),
                       IF(carried_return(return_no), 'X', status), status),
                    IF(before_the_year(day), 'X', status))))//

-- A voucher line reaches its account on the side that it names, as the trial balance has it; an item's line
-- (`TRANSACT` I or E) names an item's code, not an account, and a line of neither side names no side. A line
-- that names no account (none, or a code that no account has) is the till's (`posting::voucher_line_account`).
CREATE PROCEDURE post_voucher_line(direction INT, code INT, cr_dr CHAR(1), transact CHAR(1), amount DECIMAL(18,2))
    IF cr_dr IN ('D', 'C') AND NOT COALESCE(transact, '') IN ('I', 'E') THEN
        CALL post_to_side(IF(is_an_account(code), code, (SELECT cash_ac FROM ac_dbf LIMIT 1)), cr_dr = 'D',
                          direction * amount);
    END IF//

-- Whether a purchase of this kind and type owes its supplier nothing by itself, as the trial balance has it: a
-- stock receipt (kind R) brings goods without a debt, and goods taken back (kind G) and a purchase of type A
-- owe nothing (`posting::owes_nothing_by_itself`). Such a purchase posts nothing on his account, and so pays
-- nothing by what it sets against his items, as a cancelled one pays nothing.
CREATE FUNCTION purchase_owes_nothing_by_itself(kind CHAR(1), pur_type CHAR(1)) RETURNS BOOL DETERMINISTIC
    RETURN COALESCE(kind, '') IN ('G', 'R') OR pur_type <=> 'A'//

-- Whether a purchase reaches the books by itself, as the trial balance has it: not one that owes nothing by
-- itself (`purchase_owes_nothing_by_itself`), and a purchase booked through the voucher that it made reaches
-- them through that voucher's lines.
CREATE FUNCTION purchase_is_booked(kind CHAR(1), pur_type CHAR(1), voucher INT) RETURNS BOOL READS SQL DATA
    RETURN NOT purchase_owes_nothing_by_itself(kind, pur_type)
           AND NOT EXISTS (SELECT 1 FROM vouchar v WHERE v.vno = voucher AND v.from_other = 'P')//

-- Whether the books hold an account of this code: none, a code below 0 or one that no account has is no one's.
CREATE FUNCTION is_an_account(code INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = code)//

-- The customer of a sale bill or return as the books take it: a code above 0 that no account has (a customer
-- deleted while his documents stand) is of no party, 0, as a cash bill's (`posting::customer_or_none`).
CREATE FUNCTION customer_or_none(code INT) RETURNS INT READS SQL DATA
    RETURN IF(code > 0 AND NOT is_an_account(code), 0, code)//

-- What a purchase that the books book by itself posts: its supplier is owed its value and paid its cash. The
-- cash account is looked up only for a purchase that has cash to post: most have none, and the lookup costs as
-- much as a posting. A purchase of no account (none, a code below 0 or one that no account has) is no one's:
-- the trial balance posts nothing of it, and the till pays nothing on it either.
CREATE PROCEDURE post_purchase_bill(direction INT, supplier INT, invval DECIMAL(18,2), cash DECIMAL(18,2))
BEGIN
    CALL post_to_account(supplier, direction * cash, direction * invval);
    IF cash <> 0 AND is_an_account(supplier) THEN
        CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), 0, direction * cash);
    END IF;
END//

CREATE PROCEDURE post_purchase(direction INT, status CHAR(1), kind CHAR(1), pur_type CHAR(1), voucher INT,
                               supplier INT, invval DECIMAL(18,2), cash DECIMAL(18,2))
    IF status <> 'X' AND purchase_is_booked(kind, pur_type, voucher) THEN
        CALL post_purchase_bill(direction, supplier, invval, cash);
    END IF//

-- An untaxed charge paid in cash beside a bill (`NOT_EF_VL` Y) is no part of the bill's value: the till pays
-- it for a purchase and takes it for a sale, each on the side that its sign gives, to the paisa, as the trial
-- balance posts it. A charge spread into the lines (`EFF_VAT` Y) or taxed has no cash of its own.
CREATE FUNCTION is_cash_charge(ent_type VARCHAR(4), eff_vat CHAR(1), not_ef_vl CHAR(1), gst DECIMAL(8,2))
    RETURNS BOOL DETERMINISTIC
    RETURN not_ef_vl = 'Y' AND ent_type IN ('+', '-') AND eff_vat <> 'Y' AND gst = 0//

-- Whether the charges of a purchase reach the till: those of a live purchase of any kind, unless it is booked
-- through its voucher (a line of that number made by the purchase), as the purchase itself is; another
-- voucher that only bears the number leaves it standing by itself.
CREATE FUNCTION purchase_pays_charges(status CHAR(1), voucher INT) RETURNS BOOL READS SQL DATA
    RETURN status <> 'X' AND NOT EXISTS (SELECT 1 FROM vouchar v WHERE v.vno = voucher AND v.from_other = 'P')//

-- Whether the charges of a sale reach the till: those of a live sale, but for a stock issue or a
-- replacement, which owe nothing and take nothing.
CREATE FUNCTION sale_takes_charges(status CHAR(1), kind CHAR(1)) RETURNS BOOL DETERMINISTIC
    RETURN status <> 'X' AND COALESCE(kind, '') NOT IN ('I', 'P')//

-- Whether what other documents set against a sale stops standing there as the bill changes: the bill is
-- cancelled, or it owed its party something and becomes a stock issue or a replacement, which owe nothing, or
-- is moved to another party, whose items the former party's documents never settle. A merge of two accounts
-- moves those documents with the bill, under the session's @splits_follow.
CREATE FUNCTION sale_lets_splits_go(old_status CHAR(1), old_kind CHAR(1), old_party INT, new_status CHAR(1),
                                    new_kind CHAR(1), new_party INT) RETURNS BOOL NOT DETERMINISTIC
    RETURN NOT old_status <=> 'X'
           AND (new_status <=> 'X'
                OR COALESCE(old_kind, '') NOT IN ('I', 'P')
                   AND (COALESCE(new_kind, '') IN ('I', 'P') OR NOT old_party <=> new_party AND @splits_follow IS NULL))//

-- Whether a purchase stops settling the supplier's items and being settled by his documents as it changes:
-- it is cancelled, or moved to another supplier (not in a merge of two accounts, as above).
CREATE FUNCTION purchase_lets_splits_go(old_status CHAR(1), old_party INT, new_status CHAR(1), new_party INT)
    RETURNS BOOL NOT DETERMINISTIC
    RETURN NOT old_status <=> 'X' AND (new_status <=> 'X' OR NOT old_party <=> new_party AND @splits_follow IS NULL)//

-- Whether a payment, receipt, note or voucher line is moved to another party, outside a merge of two
-- accounts: what it set against the former party's items, and what his documents set against it, goes.
CREATE FUNCTION moved_to_another_party(old_party INT, new_party INT) RETURNS BOOL NOT DETERMINISTIC
    RETURN NOT old_party <=> new_party AND @splits_follow IS NULL//

-- The party of a payment (`dd_nature` 'O') or of a receipt.
CREATE FUNCTION party_of_draft(nature CHAR(1), paid_by INT, paid_to INT) RETURNS INT DETERMINISTIC
    RETURN IF(nature <=> 'O', paid_to, paid_by)//

-- What a document's own splits set against items becomes its advance, with no item's figure touched: for
-- splits that take nothing, as a cancelled note's kept ones, or that have just been taken off their items.
CREATE PROCEDURE keep_splits_on_account(kind CHAR(1), document INT)
    UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0
    WHERE v_rec_no = document AND vrec_type = kind AND sorc_type <> 'A'//

-- A payment, receipt, note or voucher line moved to another party: what its own splits set against the former
-- party's items comes off them and stands on account, and what his documents set against it is theirs on
-- account. Its own figure of what it used stays, an advance being used as a split is. `former_side` is the
-- side the document stood on before the change: a payment's or receipt's nature ('O' or 'I'), a voucher
-- line's side (`line_side`), and '' for a note, whose row the change has not yet written; `former_party` the
-- party it stood on.
CREATE PROCEDURE let_former_party_go(kind CHAR(1), document INT, former_side CHAR(1), former_party INT)
BEGIN
    CALL splits_of_other_letters_wait(kind, document);
    IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = document AND vrec_type = kind AND sorc_type <> 'A') THEN
        -- The splits were made while the document stood on its former party and side, whose items they took
        -- from as that side and that party tell: what another program set against a third party's item took
        -- nothing there, and gives nothing back.
        CALL take_splits_off_items_as_they_stood(kind, document, former_side, former_party);
        CALL keep_splits_on_account(kind, document);
    END IF;
    IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = document AND sorc_type = kind) THEN
        CALL release_splits_against_of(kind, document, settled_owner('', former_party));
    END IF;
END//

-- A payment or receipt turned by another program into the other nature of the party it keeps, or a voucher
-- line turned to the other side of its account: its splits stay as they are, and what they take from their
-- items follows the side it now stands on, as the readers take them: off as the side it stood on told
-- (`former_side` as for `let_former_party_go`), on as it stands. Turned back, it takes again what it took.
CREATE PROCEDURE turn_splits_on_items(kind CHAR(1), document INT, former_side CHAR(1), party INT)
BEGIN
    CALL splits_of_other_letters_wait(kind, document);
    IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = document AND vrec_type = kind AND sorc_type <> 'A') THEN
        CALL take_splits_off_items_as_they_stood(kind, document, former_side, party);
        CALL move_splits_on_items(kind, document, 1);
    END IF;
END//

-- The same for a note turned into the other kind on the party it keeps (a credit note into a debit note, or
-- one from a company into one to a party), or a return given or robbed of its credit note: its splits come off
-- their items as its former kind, credit mark and side (`return_side`) told, and go on as it stands.
CREATE PROCEDURE turn_note_splits_on_items(note INT, former_kind CHAR(1), former_credit INT, former_side CHAR(1),
                                           party INT)
BEGIN
    SET @former_note_kind = former_kind;
    SET @former_note_credit = former_credit;
    SET @return_side_of = note;
    SET @return_side_as = COALESCE(former_side, '');
    CALL take_splits_off_items_as_they_stood('R', note, '', party);
    SET @former_note_kind = NULL;
    SET @former_note_credit = NULL;
    SET @return_side_of = NULL;
    SET @return_side_as = NULL;
    CALL move_splits_on_items('R', note, 1);
END//

-- The side a voucher line stood on for its splits (`split_takes_by_kinds`): its `cr_dr`, and 'P' for a line a
-- purchase made for itself, whose splits read the same on either side: not a blank, which an opening of no
-- side stands on too.
CREATE FUNCTION line_side(cr_dr CHAR(1), from_other CHAR(1)) RETURNS CHAR(1) DETERMINISTIC
    RETURN IF(from_other <=> 'P', 'P', COALESCE(cr_dr, ''))//

-- What a document's splits raised on their items while it stood on `former_side` and `former_party` comes off
-- them, whatever its row now holds or whether it is still stored (`split_takes_from_item` reads both from
-- here, `@of_former_party` and `@former_party`).
CREATE PROCEDURE take_splits_off_items_as_they_stood(kind CHAR(1), document INT, former_side CHAR(1),
                                                     former_party INT)
BEGIN
    SET @of_former_party = former_side;
    SET @former_party = former_party;
    CALL take_splits_off_items(kind, document);
    SET @of_former_party = NULL;
    SET @former_party = NULL;
END//

-- One charge paid in cash beside a purchase (`is_sale` FALSE) or a sale, whose bill posts it.
CREATE PROCEDURE post_cash_charge(direction INT, is_sale BOOL, ent_type VARCHAR(4), amount DECIMAL(18,4))
    CALL post_to_side((SELECT cash_ac FROM ac_dbf LIMIT 1), is_sale = (ent_type = '+'),
                      direction * ROUND(amount, 2))//

-- Which way one charge of a purchase (`src_type` P) or sale (S) moves the till, relative to its sign: 1 for an
-- untaxed charge paid in cash beside its bill; -1 where the trial balance posts the charge to an account that
-- is gone (deleted while the bill names it), which is the till's, as a voucher line of no account is; 0 where
-- both hold or neither (`posting::charge_sign_in_till`). A sale's taxed charge goes to the sale account where
-- the company so chooses, one of cash lent reaches its account only when paid beside it, and a purchase that
-- owes its supplier nothing posts only what was paid beside it.
CREATE FUNCTION charge_sign_in_till(src_type CHAR(1), bill INT, ent_type VARCHAR(4), eff_vat CHAR(1),
                                    not_ef_vl CHAR(1), gst DECIMAL(8,2), data_code INT) RETURNS INT READS SQL DATA
    RETURN IF(ent_type IN ('+', '-') AND eff_vat <> 'Y',
              IF(not_ef_vl = 'Y' AND gst = 0, 1, 0)
              - IF(NOT is_an_account(data_code)
                   AND IF(src_type = 'S',
                          (gst = 0 OR NOT (SELECT oth_charge_in_sl_aceff FROM oth_setting LIMIT 1) <=> '1')
                          AND (not_ef_vl = 'Y' OR NOT (SELECT sale_type FROM c_order WHERE order_no = bill) <=> 'C'),
                          gst = 0 AND (not_ef_vl = 'Y'
                                       OR EXISTS (SELECT 1 FROM purchase p WHERE p.pno = bill
                                                  AND COALESCE(p.inv_type, '') NOT IN ('G', 'R')
                                                  AND NOT p.pur_type <=> 'A' AND is_an_account(p.ledcode)))),
                   1, 0),
              0)//

-- One charge moved into or out of the till by `sign` (`charge_sign_in_till`): its own side, or the other.
CREATE PROCEDURE post_signed_cash_charge(direction INT, is_sale BOOL, sign INT, ent_type VARCHAR(4),
                                         amount DECIMAL(18,4))
    IF sign <> 0 THEN
        CALL post_cash_charge(direction, is_sale, IF(sign = 1, ent_type, IF(ent_type = '+', '-', '+')), amount);
    END IF//

-- All the charges that move the till of one purchase or sale, for a bill whose state changes.
CREATE PROCEDURE post_cash_charges(direction INT, is_sale BOOL, bill INT)
    FOR charge IN (SELECT c.ent_type, c.amount,
                          charge_sign_in_till(c.src_type, bill, c.ent_type, c.eff_vat, c.not_ef_vl, c.gst,
                                              c.data_code) AS sign
                   FROM oth_info c
                   WHERE c.src_rec_no = bill AND c.src_type = IF(is_sale, 'S', 'P') AND c.ent_type IN ('+', '-')) DO
        CALL post_signed_cash_charge(direction, is_sale, charge.sign, charge.ent_type, charge.amount);
    END FOR//

-- A charge row as it stands or stood, posted as its bill stands now; a row of a bill that is gone posts nothing.
CREATE PROCEDURE post_charge_row(direction INT, src_type CHAR(1), bill INT, ent_type VARCHAR(4), eff_vat CHAR(1),
                                 not_ef_vl CHAR(1), gst DECIMAL(8,2), amount DECIMAL(18,4), data_code INT)
    IF CASE src_type
           WHEN 'P' THEN EXISTS (SELECT 1 FROM purchase p
                                 WHERE p.pno = bill AND purchase_pays_charges(p.inv_stat, p.vno))
           WHEN 'S' THEN EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = bill
                                 AND sale_takes_charges(o.bil_status, o.sale_type))
           ELSE FALSE
       END THEN
        CALL post_signed_cash_charge(direction, src_type = 'S',
                                     charge_sign_in_till(src_type, bill, ent_type, eff_vat, not_ef_vl, gst, data_code),
                                     ent_type, amount);
    END IF//

-- A voucher line that bears a purchase's voucher number may come before the purchase or after it, and may go
-- while the purchase stays. A purchase reaches the books through its voucher while any line that a purchase
-- made (`FROM_OTHER` P) bears its number, and so do its charges paid in cash (`purchase_is_booked`,
-- `purchase_pays_charges`); another voucher that only bears the number leaves it standing by itself. So the
-- first such line to come takes the purchases of its number and their charges out of the running totals, and
-- the last to go puts them back. `direction` is 1 for a line that came and -1 for one that went, the table
-- holding what is left; `of_purchase` says whether the line joined or left the lines of its number that a
-- purchase made.
CREATE PROCEDURE follow_voucher_line(direction INT, voucher INT, of_purchase BOOL)
    IF voucher IS NOT NULL AND of_purchase THEN
        IF (SELECT COUNT(*) FROM vouchar WHERE vno = voucher AND from_other = 'P') = IF(direction = 1, 1, 0) THEN
            FOR bill IN (SELECT pno FROM purchase WHERE vno = voucher AND inv_stat <> 'X') DO
                CALL post_cash_charges(-direction, FALSE, bill.pno);
            END FOR;
            FOR bill IN (SELECT ledcode, invval, cash FROM purchase
                         WHERE vno = voucher AND inv_stat <> 'X' AND COALESCE(inv_type, '') NOT IN ('G', 'R')
                           AND NOT pur_type <=> 'A') DO
                CALL post_purchase_bill(-direction, bill.ledcode, bill.invval, bill.cash);
            END FOR;
        END IF;
    END IF//

-- Whether an account is one of the cash accounts.
CREATE FUNCTION holds_cash(code INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM led_dbf WHERE ledcode = code AND org_group = '14')//

-- Whether a bill to a cash account is taken whole by that account, as the trial balance posts it: when it is not
-- all paid in cash, or when the company shows bills paid in cash in their party's account. Otherwise its cash
-- goes to the cash account like any other; a bill without cash is its party's whole anyway.
CREATE FUNCTION shown_to_party(total DECIMAL(18,2), cash DECIMAL(18,2)) RETURNS BOOL READS SQL DATA
    RETURN total <> cash OR (SELECT cash_sale_in_ledger FROM ask_field LIMIT 1) <=> 'Y'//

-- Whether bills paid all in cash are shown to their parties decides which account takes such a bill to a cash
-- account: that account when they are, the company's cash account when not. A change of the setting moves them
-- at once; `direction` is 1 when they come to be shown and -1 when they stop.
CREATE PROCEDURE move_cash_paid_bills(direction INT)
BEGIN
    DECLARE cash_account INT DEFAULT (SELECT cash_ac FROM ac_dbf LIMIT 1);
    DECLARE moved DECIMAL(18,2) DEFAULT 0;
    FOR bills IN (SELECT o.ledcode, SUM(o.total) AS amount FROM c_order o
                  JOIN led_dbf a ON a.ledcode = o.ledcode AND a.org_group = '14'
                  WHERE o.bil_status <> 'X' AND COALESCE(o.sale_type, '') NOT IN ('I', 'P', 'C')
                    AND o.cash <> 0 AND o.total = o.cash
                  GROUP BY o.ledcode) DO
        CALL post_to_account(bills.ledcode, direction * bills.amount, 0);
        SET moved = moved + bills.amount;
    END FOR;
    CALL post_to_account(cash_account, -direction * moved, 0);
END//

-- A stock issue or a replacement owes nothing and pays nothing, as the trial balance has it. On cash lent on a
-- bill (kind C) the till also pays out all of the bill but its TCS; lent to no party, it posts nothing. A bill
-- to a cash account may be that account's whole, cash column and all (`shown_to_party`); the lookup is made only
-- when the bill has cash. A bill of no party (code 0 or below, or one that no account has: `customer_or_none`)
-- is the till's whole, as the trial balance takes it, whatever its cash column says, less its cards (post_card
-- takes them off).
CREATE PROCEDURE post_sale(direction INT, status CHAR(1), kind CHAR(1), party INT, total DECIMAL(18,2),
                           cash DECIMAL(18,2), tcs DECIMAL(18,2))
    IF status <> 'X' AND COALESCE(kind, '') NOT IN ('I', 'P')
       AND NOT (kind = 'C' AND customer_or_none(party) <= 0) THEN
        IF customer_or_none(party) <= 0 THEN
            CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), direction * total, 0);
        ELSEIF cash <> 0 AND NOT kind <=> 'C' AND holds_cash(party) AND shown_to_party(total, cash) THEN
            CALL post_to_account(party, direction * total, 0);
        ELSE
            CALL post_to_account(party, direction * (total - cash), 0);
            IF cash <> 0 OR kind = 'C' THEN
                CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), direction * cash,
                                     IF(kind = 'C', direction * (total - tcs), 0));
            END IF;
        END IF;
    END IF//

-- Puts the sales with the keys `first` to `last` into the running totals, in one write an account: what post_sale
-- gives each of them, for a writer of many sales that writes them with their amounts at once. An account is
-- written when a sale posts anything to it, as post_to_account does.
CREATE PROCEDURE post_new_sales(first INT, last INT)
BEGIN
    UPDATE led_dbf l
    JOIN (SELECT ledcode, SUM(IF(to_till, total, total - cash)) AS debit
          FROM (SELECT o.ledcode, o.total, o.cash,
                       o.cash <> 0 AND o.sale_type <> 'C' AND COALESCE(a.org_group = '14', FALSE)
                       AND shown_to_party(o.total, o.cash) AS to_till
                FROM c_order o LEFT JOIN led_dbf a ON a.ledcode = o.ledcode
                WHERE o.order_no BETWEEN first AND last AND o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P')
                      AND NOT (o.sale_type = 'C' AND (o.ledcode <= 0 OR a.ledcode IS NULL))) s
          WHERE IF(to_till, total, total - cash) <> 0
          GROUP BY ledcode) n ON n.ledcode = l.ledcode
    SET l.cldr = l.cldr + n.debit;
    UPDATE led_dbf l
    JOIN (SELECT SUM(IF(o.ledcode <= 0 OR a.ledcode IS NULL, o.total, o.cash)) AS debit,
                 SUM(IF(o.sale_type = 'C', o.total - o.tcs_amt, 0)) AS credit
          FROM c_order o LEFT JOIN led_dbf a ON a.ledcode = o.ledcode
          WHERE o.order_no BETWEEN first AND last AND o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P')
                AND NOT (o.sale_type = 'C' AND (o.ledcode <= 0 OR a.ledcode IS NULL))
                AND (o.cash <> 0 OR o.sale_type = 'C' OR o.ledcode <= 0 OR a.ledcode IS NULL)
                AND NOT (o.cash <> 0 AND o.sale_type <> 'C' AND COALESCE(a.org_group = '14', FALSE)
                         AND shown_to_party(o.total, o.cash))
          HAVING COUNT(*) > 0) n
    SET l.cldr = l.cldr + n.debit, l.clcr = l.clcr + n.credit
    WHERE l.ledcode = (SELECT cash_ac FROM ac_dbf LIMIT 1);
END//

-- The account that money taken by a card or wallet goes to: the bank that its card account names, or the
-- account itself, as where that bank is gone (deleted while the card account names it).
CREATE FUNCTION card_receiver(card INT) RETURNS INT READS SQL DATA
    RETURN IF(is_an_account(card),
              COALESCE((SELECT NULLIF(leading_number(address1), 0) FROM led_dbf
                        WHERE ledcode = card AND balmthd = 'S' AND org_group IN ('11', '12')
                          AND is_an_account(leading_number(address1))),
                       card),
              (SELECT cash_ac FROM ac_dbf LIMIT 1))//

-- Whether a sale's card takings post: a stock issue or a replacement owes nothing and is paid nothing, and
-- cash lent to no party is paid back by no one, as the trial balance has them.
CREATE FUNCTION sale_takes_cards(kind CHAR(1), party INT) RETURNS BOOL READS SQL DATA
    RETURN NOT (COALESCE(kind, '') IN ('I', 'P') OR COALESCE(kind, '') = 'C' AND customer_or_none(party) <= 0)//

-- Money taken by card or wallet on a live sale: its receiver is debited, and the sale's party is credited. On a
-- bill of no party (a walk-in customer's among them) it is taken off the till's debit, which took the whole bill,
-- so that the till is debited with what the cards leave, as its ledger shows it.
CREATE PROCEDURE post_card(direction INT, status CHAR(1), kind CHAR(1), party INT, card INT,
                           amount DECIMAL(18,2))
    IF status <> 'X' AND sale_takes_cards(kind, party) THEN
        CALL post_to_account(card_receiver(card), direction * amount, 0);
        IF customer_or_none(party) <= 0 THEN
            CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), -direction * amount, 0);
        ELSE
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

-- Takes all that an account has taken by card on live sales out of its receiver, or puts it in, and what its
-- group decides of its bills: a cash account may take the whole of a bill billed to it (`shown_to_party`).
-- Whoever changes what an account's receiver is, or its group, calls it with -1 before the change and with 1
-- after it, so that the totals follow; the parties keep their credits.
CREATE PROCEDURE post_card_takings(direction INT, card INT)
BEGIN
    CALL post_to_account(card_receiver(card),
                         direction * COALESCE((SELECT SUM(m.amount) FROM pymt_mode m
                                               JOIN c_order o ON o.order_no = m.order_no
                                               WHERE m.ledcode = card AND o.bil_status <> 'X'
                                                 AND sale_takes_cards(o.sale_type, o.ledcode)), 0),
                         0);
    IF holds_cash(card) THEN
        BEGIN
            DECLARE taken DECIMAL(18,2) DEFAULT (SELECT COALESCE(SUM(cash), 0) FROM c_order
                                                 WHERE ledcode = card AND bil_status <> 'X'
                                                   AND sale_type NOT IN ('I', 'P', 'C')
                                                   AND shown_to_party(total, cash));
            IF taken <> 0 THEN
                CALL post_to_account(card, direction * taken, 0);
                CALL post_to_account((SELECT cash_ac FROM ac_dbf LIMIT 1), -direction * taken, 0);
            END IF;
        END;
    END IF;
END//

-- The account whose item a split names, as `split_joins_own_party` weighs it: a live bill's, purchase's, note's
-- or return's, an opening bill's or voucher line's, or the opening balance's own; 0, no one's, for a live bill
-- or purchase of no account (a cash bill, a walk-in customer's), which stands in no party's ledger
-- (`bill_owner`); NULL for a note, return, opening bill or line of no account, for one cancelled or gone.
CREATE FUNCTION split_item_owner(item_kind CHAR(1), item INT) RETURNS INT READS SQL DATA
    RETURN CASE item_kind
        WHEN 'S' THEN (SELECT bill_owner(bil_status, ledcode) FROM c_order WHERE order_no = item
                                                                    AND NOT bil_status <=> 'X')
        WHEN 'P' THEN (SELECT bill_owner(inv_stat, ledcode) FROM purchase WHERE pno = item AND NOT inv_stat <=> 'X')
        WHEN 'O' THEN (SELECT ledcode FROM op_date WHERE o_rec_no = item AND ledcode > 0)
        WHEN 'R' THEN (SELECT ledcode FROM return1 WHERE return_no = item AND ledcode > 0 AND NOT status <=> 'X')
        WHEN 'V' THEN (SELECT ledcode FROM vouchar WHERE v_rec_no = item AND ledcode > 0)
        ELSE (SELECT ledcode FROM led_dbf WHERE ledcode = item)
    END//

-- Whether a split joins its document to an item of the document's own party, as `posting::joins_own_party`
-- tells it: a payment, receipt, note, voucher line, purchase or opening bill settles only its own party's
-- bills, purchases, opening bills, opening balance, notes and voucher lines (a line is its account's alone,
-- raised against no one); what another program set against another party's stands as the document's advance,
-- and a purchase's or an opening bill's, which keep no advance, takes nothing and pays or uses nothing of its
-- document, as each party's ledger holds its own whole. So does a note's against the items of the party it is
-- raised against, which the note posts on the other side from its own party, as its window never sets it.
-- A bill or purchase of no account is no one's: a party's split against it takes nothing there either and
-- stands as its document's advance, as against another party's. Any other split, and one whose item or
-- document is no longer stored, whose item is cancelled or is a note, return, opening bill or line of no
-- account, or whose document names no party, joins; so does a sale's, which takes nothing anyway. While a
-- document moved, turned or cancelled lets its splits go as it stood (`@of_former_party`), its party is the one
-- it stood on then (`@former_party`).
CREATE FUNCTION split_joins_own_party(split_kind CHAR(1), settler INT, item_kind CHAR(1), item INT)
    RETURNS BOOL READS SQL DATA
BEGIN
    IF item_kind NOT IN ('S', 'P', 'O', 'L', 'R', 'V') OR split_kind = 'S' THEN
        RETURN TRUE;
    END IF;
    RETURN split_joins_party(split_kind, settler, split_item_owner(item_kind, item));
END//

-- Whether a split of a document settles a bill or purchase of `owner` by the document's party
-- (`split_joins_own_party`); with no owner (NULL: the item cancelled or gone), it does; of owner 0, a live
-- bill or purchase of no account, only a document that names no party does.
CREATE FUNCTION split_joins_party(split_kind CHAR(1), settler INT, owner INT) RETURNS BOOL READS SQL DATA
BEGIN
    DECLARE party INT DEFAULT NULL;
    IF owner IS NULL OR split_kind = 'S' THEN
        RETURN TRUE;
    END IF;
    IF @of_former_party IS NOT NULL THEN
        SET party = @former_party;
    ELSEIF split_kind = 'P' THEN
        SET party = (SELECT ledcode FROM purchase WHERE pno = settler);
    ELSEIF split_kind = 'O' THEN
        SET party = (SELECT ledcode FROM op_date WHERE o_rec_no = settler);
    ELSEIF split_kind = 'D' THEN
        SET party = (SELECT party_of_draft(dd_nature, paid_by, paid_to) FROM draft WHERE d_rec_no = settler);
    ELSEIF split_kind IN ('R', 'B', 'C') THEN
        SET party = (SELECT ledcode FROM return1 WHERE return_no = settler);
    ELSE
        SET party = (SELECT ledcode FROM vouchar WHERE v_rec_no = settler);
    END IF;
    RETURN owner IS NULL OR NULLIF(party, 0) IS NULL OR owner = party;
END//

-- Whether a split of a settling document takes from its item what it sets against it, as
-- `posting::takes_from_item` tells it over a row of `rct_det` (the readers keep that form inline, and the
-- audit holds the two to each other): a cancelled note's, payment's or purchase's split takes nothing (one
-- that another program gave a cancelled payment, receipt or purchase; as it is cancelled, `@of_former_party`
-- tells that it stood live), nor a note's, of either kind, against an item on the side of the party's account
-- where the note stands itself, nor a receipt's or a voucher's credit
-- line's against a purchase or an opening item, voucher line or note in the party's credit, or a payment's or a
-- debit line's against a bill or such an item in its debit (`item_side`, `posting::draft_on_items_side`,
-- `posting::line_on_items_side`; while a document moved, turned, cancelled or deleted lets its splits go, they
-- took under the nature or side it stood on then, `@of_former_party`, whatever its row now holds: 'P' for a
-- line a purchase made for itself, which reads the same on either side), nor a purchase's against another
-- purchase or an item in its party's credit, nor a sale's (`split_takes_by_kinds`), nor one against another
-- party's item (`split_joins_own_party`); any other split takes what it sets.
CREATE FUNCTION split_takes_from_item(split_kind CHAR(1), settler INT, item_kind CHAR(1), item INT)
    RETURNS BOOL READS SQL DATA
    RETURN split_joins_own_party(split_kind, settler, item_kind, item)
           AND split_takes_by_kinds(split_kind, settler, item_kind, item)//

-- The side an opening of nature `nature` stands on: that nature, or where it names neither side (the opening
-- then counts in no book) the side of its party's bills, where the outstanding and the dues lists show it and
-- what is set against it: a supplier's in his credit, any other party's in his debit.
CREATE FUNCTION opening_of_no_side(nature CHAR(1), org_group VARCHAR(6)) RETURNS CHAR(1) DETERMINISTIC
    RETURN IF(nature IN ('D', 'C'), nature, IF(TRIM(org_group) = '31', 'C', 'D'))//

-- The side of its party's account that an item stands on, 'D' or 'C' (`posting::draft_on_items_side`): an
-- opening bill ('O') on its own nature, or else its party's opening nature; an opening balance ('L') on that
-- nature; an opening of neither nature, which counts in no book, where every report lists it, beside its
-- party's bills (`opening_of_no_side`); a voucher line ('V') on its own side; a note ('R') where it posts its
-- party, ours to him crediting him as a company's debit note does, and ours of debit or a company's credit
-- note debiting him; a return where it posts its party (`post_return`), goods back from a customer crediting
-- her and goods sent back to a supplier debiting him. NULL for any other item, for an opening whose account
-- is gone, and for a return that reaches no account.
CREATE FUNCTION item_side(item_kind CHAR(1), item INT) RETURNS CHAR(1) READS SQL DATA
    RETURN CASE item_kind
        WHEN 'O' THEN (SELECT opening_of_no_side(COALESCE(NULLIF(TRIM(side_bill.nature), ''), side_owner.opbalnat),
                                                 side_owner.org_group)
                       FROM op_date side_bill JOIN led_dbf side_owner ON side_owner.ledcode = side_bill.ledcode
                       WHERE side_bill.o_rec_no = item)
        WHEN 'L' THEN (SELECT opening_of_no_side(side_owner.opbalnat, side_owner.org_group)
                       FROM led_dbf side_owner WHERE side_owner.ledcode = item)
        WHEN 'V' THEN (SELECT side_line.cr_dr FROM vouchar side_line WHERE side_line.v_rec_no = item)
        WHEN 'R' THEN IF(item <=> @return_side_of, NULLIF(@return_side_as, ''),
                         (SELECT return_side(side_note.salepur, side_note.credit_nt, side_note.eff_ac,
                                             side_note.with_bill)
                          FROM return1 side_note WHERE side_note.return_no = item))
    END//

-- Whether an opening bill's split against an item of kind `item_kind` stands on the bill's own side of its
-- party's account (`item_side`; a sale debits its party, a purchase credits him): no window sets an opening
-- bill against anything, and the ledger holds the opening and the item whole, so such a split takes nothing,
-- as one of a sale or a purchase does; one against an item on the other side takes what it sets.
CREATE FUNCTION opening_split_on_items_side(settler INT, item_kind CHAR(1), item INT) RETURNS BOOL READS SQL DATA
    RETURN COALESCE(item_side('O', settler) = CASE item_kind WHEN 'S' THEN 'D' WHEN 'P' THEN 'C'
                                                             ELSE item_side(item_kind, item) END, FALSE)//

-- Whether a purchase's split against an item of kind `item_kind` stands on that item's own side of the party's
-- account, which a purchase credits: against another purchase, or an opening, voucher line, note or return in
-- his credit (`item_side`). It takes nothing from the item and pays nothing of the purchase: the ledger holds
-- both whole, and a purchase is no money that could stand on account. Nor does one against a voucher line of
-- neither side, which posts nothing (`line_of_no_side`), nor one against a note or return that stands on
-- neither side of its party's account (goods taken back on their bill, which the bill is posted less, or any
-- other that posts nothing on him), that is cancelled or that reaches no account (`return_off_the_books`):
-- only a live one in his debit pays a purchase (`return_pays_purchases`). Nor does one against a cancelled
-- bill, a stock issue or a replacement (`bill_owing_nothing`), which posts nothing on him, but while the
-- bill's own cancel, or its turn into a stock issue or a replacement, lets the purchase go; and while the
-- trigger of a bill that comes to owe again weighs what it took as it stood (`@bill_owed_nothing`), the bill
-- owes nothing though its row no longer says so.
CREATE FUNCTION purchase_split_on_items_side(item_kind CHAR(1), item INT) RETURNS BOOL READS SQL DATA
    RETURN item_kind = 'P' OR COALESCE(item_kind IN ('O', 'L', 'V') AND item_side(item_kind, item) <=> 'C',
                                       FALSE)
           OR item_kind = 'S' AND (item <=> @bill_owed_nothing
                                   OR NOT item <=> @bill_cancelled AND bill_owing_nothing(item))
           OR item_kind = 'R' AND (NOT item_side(item_kind, item) <=> 'D'
                                   OR EXISTS (SELECT 1 FROM return1 cancelled_note
                                              WHERE cancelled_note.return_no = item AND cancelled_note.status = 'X'))
           OR item_kind = 'V' AND line_of_no_side(item)
           OR item_kind = 'R' AND return_off_the_books(item)//

-- Whether a bill with this mark and kind owes nothing and posts nothing on its party: a cancelled one, a
-- stock issue or a replacement (`post_sale`).
CREATE FUNCTION sale_owes_nothing(status CHAR(1), kind CHAR(1)) RETURNS BOOL DETERMINISTIC
    RETURN status <=> 'X' OR COALESCE(kind, '') IN ('I', 'P')//

-- Whether a stored bill owes nothing (`sale_owes_nothing`, `posting::against_a_bill_owing_nothing`).
CREATE FUNCTION bill_owing_nothing(bill INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM c_order owing_nothing WHERE owing_nothing.order_no = bill
                                                         AND (owing_nothing.bil_status = 'X'
                                                              OR owing_nothing.sale_type IN ('I', 'P')))//

-- What the live purchases of `owner` set against an item standing on that account (NULL: of every party):
-- what they take from it, and are paid by it, while it is one that pays them (`purchase_split_on_items_side`);
-- another supplier's purchase takes nothing of it (`split_joins_party`).
CREATE FUNCTION set_by_live_purchases(kind CHAR(1), item INT, owner INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN (SELECT COALESCE(SUM(s.amount), 0) FROM rct_det s
            WHERE s.vrec_type = 'P' AND s.sorc_type = kind AND s.sorc_rec = item
              AND NOT EXISTS (SELECT 1 FROM purchase c WHERE c.pno = s.v_rec_no
                              AND (c.inv_stat = 'X' OR purchase_owes_nothing_by_itself(c.inv_type, c.pur_type)))
              AND split_joins_party(s.vrec_type, s.v_rec_no, owner))//

-- Whether a return of goods posts nothing (`posting::returns_off_the_books`): one back from a customer or sent
-- back to a supplier without a credit note that reaches the accounts (`return_side`), or credited without the
-- credit note's day. While a return's trigger weighs it as it stood or as it is about to stand
-- (`@return_side_of`), `@return_side_as` gives its side and `@return_undated` whether its credit note then
-- had no day.
CREATE FUNCTION return_off_the_books(item INT) RETURNS BOOL READS SQL DATA
    RETURN COALESCE((SELECT off_note.status <> 'X' AND off_note.salepur IN ('S', 'C', 'P', 'M')
                            AND (item_side('R', item) IS NULL
                                 OR IF(item <=> @return_side_of, @return_undated <=> 1, off_note.cn_date = ''))
                     FROM return1 off_note WHERE off_note.return_no = item), FALSE)//

-- Whether a note or return with these marks pays the purchases set against it: it stands in its supplier's
-- debit (`return_side`), and a return of goods has its credit note's day (`return_off_the_books`).
CREATE FUNCTION return_pays_purchases(kind CHAR(1), credit_nt INT, eff_ac CHAR(1), with_bill CHAR(1),
                                      cn_date CHAR(8)) RETURNS BOOL DETERMINISTIC
    RETURN return_side(kind, credit_nt, eff_ac, with_bill) <=> 'D'
           AND NOT (kind IN ('S', 'C', 'P', 'M') AND cn_date = '')//

-- Whether a stored voucher line stands on neither side of its account (a `cr_dr` other than 'C' or 'D'), where
-- it posts nothing (`posting::line_of_no_side`).
CREATE FUNCTION line_of_no_side(line INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM vouchar no_side WHERE no_side.v_rec_no = line
                                                   AND NOT COALESCE(no_side.cr_dr, '') IN ('C', 'D'))//

-- What a purchase's own splits pay of it while it stands on `party`, whatever its cancel mark: those but on
-- their items' own side and those against another party's items (`split_item_owner`); nothing of one that
-- owes nothing by itself (`purchase_owes_nothing_by_itself`).
CREATE FUNCTION purchase_paid_by_own_splits(settler INT, party INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN (SELECT COALESCE(SUM(amount), 0) FROM rct_det
            WHERE vrec_type = 'P' AND v_rec_no = settler AND NOT purchase_split_on_items_side(sorc_type, sorc_rec)
              AND NOT EXISTS (SELECT 1 FROM purchase owing_nothing WHERE owing_nothing.pno = settler
                              AND purchase_owes_nothing_by_itself(owing_nothing.inv_type, owing_nothing.pur_type))
              AND (NOT COALESCE(party, 0) > 0 OR sorc_type NOT IN ('S', 'P', 'O', 'L', 'R', 'V')
                   OR COALESCE(split_item_owner(sorc_type, sorc_rec) = party, TRUE)))//

-- Where a note or return of kind `kind` with these marks posts its party (`item_side`): a note ours to him
-- crediting him as a company's debit note does, ours of debit or a company's credit note debiting him; goods
-- back from a customer with her credit note reaching the accounts crediting her, goods sent back to a supplier
-- with his credit note debiting him; NULL for a return that reaches no account. While a return's trigger weighs
-- it as it stood or as it is about to stand, `@return_side_of` names it and `@return_side_as` gives that side
-- ('' for none), which its row does not yet or no longer hold.
CREATE FUNCTION return_side(kind CHAR(1), credit_nt INT, eff_ac CHAR(1), with_bill CHAR(1)) RETURNS CHAR(1)
    DETERMINISTIC
    RETURN CASE WHEN kind IN ('L', 'X') THEN IF((kind = 'X') = (credit_nt = 1), 'C', 'D')
                WHEN kind = 'J' AND with_bill <> 'Y' OR kind IN ('S', 'C') AND credit_nt = 1 AND eff_ac = 'Y'
                    THEN 'C'
                WHEN kind = 'K' OR kind IN ('P', 'M') AND credit_nt = 1 THEN 'D'
           END//

-- What the splits of other documents against a note or return of kind `kind` take from it
-- (`split_takes_from_item`), with the note or return standing on `side` ('' for none) and on the account
-- `owner` (`settled_owner`) whatever its row holds: as it stood or as it is about to stand, while its own
-- trigger weighs a change of its side, or of its credit note's day (`undated`), or a cancel or a resume,
-- before which it took nothing. A return of goods that reaches no account so (`return_off_the_books`) takes
-- nothing of what is set against it, as a cancelled one, until it does: every reader keeps that money on
-- account meanwhile.
CREATE FUNCTION splits_taken_on_side(note INT, kind CHAR(1), side CHAR(1), undated BOOL, owner INT)
    RETURNS DECIMAL(18,2) READS SQL DATA
BEGIN
    DECLARE taken DECIMAL(18,2);
    IF kind IN ('S', 'C', 'P', 'M') AND (COALESCE(side, '') = '' OR undated) THEN
        RETURN 0;
    END IF;
    SET @return_side_of = note;
    SET @return_side_as = COALESCE(side, '');
    SET @return_undated = undated;
    SET taken = (SELECT COALESCE(SUM(amount), 0) FROM rct_det
                 WHERE sorc_type = 'R' AND sorc_rec = note
                   AND split_joins_party(vrec_type, v_rec_no, owner)
                   AND split_takes_by_kinds(vrec_type, v_rec_no, sorc_type, sorc_rec));
    SET @return_side_of = NULL;
    SET @return_side_as = NULL;
    SET @return_undated = NULL;
    RETURN taken;
END//

-- The same of a note or return as its row stood with these marks, on its party `party` (`settled_owner`):
-- what its cancel or its move to another party takes off its figure.
CREATE FUNCTION splits_taken_as_it_stood(note INT, kind CHAR(1), credit_nt INT, eff_ac CHAR(1), with_bill CHAR(1),
                                         cn_date CHAR(8), party INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN splits_taken_on_side(note, kind, return_side(kind, credit_nt, eff_ac, with_bill),
                                kind IN ('S', 'C', 'P', 'M') AND cn_date = '', settled_owner('', party))//

-- The part of `split_takes_from_item` that the kinds of the split's document and item tell, whoever their
-- parties: for a bill or purchase being moved to another party, whose former party's documents' splits
-- raised what is paid on it. While a note turned into the other kind lets its splits go as it stood, its
-- former kind and credit mark are `@former_note_kind` and `@former_note_credit`; a variable never set compares
-- its text by its bytes, so the kind is named in both cases. A credit note stands in the party's credit when it
-- is ours and in his debit when it is a company's, a debit note the other way round, beside items whose side
-- `item_side` tells; an item of no side (a return that reaches no account) stands on neither, and every note
-- takes from it. A return that another
-- program set against an item takes nothing from it while the return reaches no account, or its credit note
-- has no day yet (the books hold nothing of it, as the balance correction counts a return's split only once
-- it is a credit note, and a return's own trigger names the side it stood on in `@return_side_as`), nor from
-- one on its own side, where it posts its party, nor does a purchase, which credits its party, from another
-- purchase or an opening, voucher line, note or return in his credit, whether it stands or stood live, nor
-- from any item while it owes its supplier nothing by itself (`purchase_owes_nothing_by_itself`). A sale,
-- which no window sets against anything, takes nothing from any item: the ledger holds the sale and the item
-- whole, and no reader counts a sale paid by what it set. Nor does an opening bill from an item on its own side
-- (`opening_split_on_items_side`): the ledger holds the opening and the item whole. Nor does a voucher line of
-- neither side (not one that a purchase made for itself), which posts nothing and so pays nothing.
CREATE FUNCTION split_takes_by_kinds(split_kind CHAR(1), settler INT, item_kind CHAR(1), item INT)
    RETURNS BOOL READS SQL DATA
    RETURN (split_kind <> 'P' OR NOT purchase_split_on_items_side(item_kind, item)
                                 AND (@of_former_party IS NOT NULL OR NOT EXISTS (
        SELECT 1 FROM purchase settling_purchase WHERE settling_purchase.pno = settler
                                                   AND settling_purchase.inv_stat = 'X'))
                                 AND NOT EXISTS (
        SELECT 1 FROM purchase owing_nothing WHERE owing_nothing.pno = settler
                                             AND purchase_owes_nothing_by_itself(owing_nothing.inv_type,
                                                                                 owing_nothing.pur_type)))
       AND split_kind <> 'S'
       AND (split_kind <> 'O' OR NOT opening_split_on_items_side(settler, item_kind, item))
       AND (split_kind <> 'D' OR IF(@of_former_party IS NULL, NOT EXISTS (
        SELECT 1 FROM draft settling_draft
        WHERE settling_draft.d_rec_no = settler
          AND (settling_draft.dd_status = 'X'
               OR item_kind = 'P' AND NOT settling_draft.dd_nature <=> 'O'
               OR item_kind = 'S' AND settling_draft.dd_nature <=> 'O'
               OR item_kind IN ('O', 'L', 'V', 'R') AND item_side(item_kind, item)
                  = IF(settling_draft.dd_nature <=> 'O', 'D', 'C'))),
        NOT (item_kind = 'P' AND @of_former_party <> 'O' OR item_kind = 'S' AND @of_former_party = 'O'
             OR item_kind IN ('O', 'L', 'V', 'R') AND item_side(item_kind, item)
                = IF(@of_former_party = 'O', 'D', 'C'))))
       AND (split_kind IN ('R', 'B', 'C', 'P', 'S', 'D', 'O') OR IF(@of_former_party IS NULL, NOT EXISTS (
        SELECT 1 FROM vouchar settling_line
        WHERE settling_line.v_rec_no = settler AND NOT settling_line.from_other <=> 'P'
          AND (NOT COALESCE(settling_line.cr_dr, '') IN ('C', 'D')
               OR item_kind = 'P' AND settling_line.cr_dr = 'C' OR item_kind = 'S' AND settling_line.cr_dr = 'D'
               OR item_kind IN ('O', 'L', 'V', 'R') AND item_side(item_kind, item) = settling_line.cr_dr)),
        NOT (NOT @of_former_party <=> 'P'
             AND (NOT UPPER(@of_former_party) IN ('C', 'D')
                  OR item_kind = 'P' AND @of_former_party = 'C' OR item_kind = 'S' AND @of_former_party = 'D'
                  OR item_kind IN ('O', 'L', 'V', 'R') AND item_side(item_kind, item) = @of_former_party))))
       AND (split_kind NOT IN ('R', 'B', 'C') OR NOT EXISTS (
        SELECT 1 FROM return1 settling_note
        WHERE settling_note.return_no = settler
          AND (settling_note.status = 'X'
               OR settling_note.salepur IN ('S', 'C', 'P', 'M')
                  AND (item_side('R', settler) IS NULL
                       OR settling_note.cn_date = '' AND NOT settler <=> @return_side_of)
               OR settling_note.salepur NOT IN ('L', 'X')
                  AND (item_kind = 'P' AND item_side('R', settler) = 'C'
                       OR item_kind = 'S' AND item_side('R', settler) = 'D'
                       OR item_kind IN ('O', 'L', 'V', 'R') AND item_side(item_kind, item) = item_side('R', settler))
               OR COALESCE(@former_note_kind, settling_note.salepur) IN ('L', 'X', 'l', 'x')
                  AND IF(COALESCE(@former_note_credit, settling_note.credit_nt) = 1,
                         item_kind = 'P' AND COALESCE(@former_note_kind, settling_note.salepur) IN ('X', 'x')
                         OR item_kind = 'S' AND COALESCE(@former_note_kind, settling_note.salepur) IN ('L', 'l')
                         OR item_kind IN ('O', 'L', 'V', 'R') AND item_side(item_kind, item)
                            = IF(COALESCE(@former_note_kind, settling_note.salepur) IN ('X', 'x'), 'C', 'D'),
                  item_kind = 'P' AND COALESCE(@former_note_kind, settling_note.salepur) IN ('L', 'l')
                  OR item_kind = 'S' AND COALESCE(@former_note_kind, settling_note.salepur) IN ('X', 'x')
                  OR item_kind IN ('O', 'L', 'V', 'R') AND item_side(item_kind, item)
                     = IF(COALESCE(@former_note_kind, settling_note.salepur) IN ('X', 'x'), 'D', 'C')
                  OR item_kind = 'A' AND (COALESCE(@former_note_kind, settling_note.salepur) IN ('L', 'l'))
                     = (settling_note.salepur = 'L' OR (SELECT TRIM(note_party.org_group) = '31'
                                                         FROM led_dbf note_party
                                                         WHERE note_party.ledcode = settling_note.ledcode))))))//

-- A figure that the server refuses a trigger to write, with those written after it in the same block (side
-- B's copy of a sale or purchase among them), stands as it stood until the balance correction, which the
-- books are marked for at their next opening.
CREATE PROCEDURE balances_wait()
    UPDATE schema_version SET correct_balances = 1//

-- Every reader takes a split stored under a note's other letters ('B', 'C') as the note's, and one under any
-- letter that names no other kind of document as a voucher line's; the triggers here move only those under
-- 'R' and 'V'. A note or line that another program deletes, moves, turns, cancels or resumes while such splits
-- stand leaves the figures they raised as they stood until the balance correction (`balances_wait`), which
-- writes them from the splits.
CREATE PROCEDURE splits_of_other_letters_wait(kind CHAR(1), settler INT)
    IF kind = 'R' AND EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = settler AND vrec_type IN ('B', 'C'))
       OR kind = 'V' AND EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = settler
                                 AND vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O', 'V')) THEN
        CALL balances_wait();
    END IF//

-- What the splits of a voucher line ('V'), of a payment or receipt ('D'), of a purchase ('P') or of a note
-- ('R') raised on their items comes off them as the splits go with their document, so that whoever deletes
-- or cancels it leaves each item paid by the splits that still stand; a note's splits that took nothing
-- (`split_takes_from_item`) leave their items as they stand. This system's writers undo the splits and
-- delete them first, and leave nothing here to lower. Inside the delete of a sale, a purchase or a note the
-- server lets no row of its own table, nor of a table whose delete led there, be written, so those figures
-- then stay as they stood until the balance correction (`balances_wait`); their writers undo the splits that go
-- with them first.
CREATE PROCEDURE take_splits_off_items(kind CHAR(1), settler INT)
    CALL move_splits_on_items(kind, settler, -1)//

-- Raises (1) or lowers (-1) what a settling document's splits take from their items, as they stand. A note
-- that is resumed puts its kept splits back on their items with 1. A cancelled note or return, or a return
-- that reaches no account, takes nothing of what is set against it until its resume or its credit counts it
-- (`splits_taken_on_side`), nor does a cancelled bill or purchase (`splits_taken_standing`).
CREATE PROCEDURE move_splits_on_items(kind CHAR(1), settler INT, direction INT)
BEGIN
    sales: BEGIN
        DECLARE EXIT HANDLER FOR 1442 CALL balances_wait();
        UPDATE c_order c JOIN (SELECT sorc_rec, SUM(amount) AS amount FROM rct_det
                               WHERE vrec_type = kind AND v_rec_no = settler AND sorc_type = 'S'
                                 AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)
                               GROUP BY sorc_rec) s
            ON s.sorc_rec = c.order_no
        SET c.paid_amt = c.paid_amt + direction * s.amount
        WHERE NOT c.bil_status <=> 'X';
        UPDATE bsales c JOIN (SELECT sorc_rec, SUM(amount) AS amount FROM rct_det
                              WHERE vrec_type = kind AND v_rec_no = settler AND sorc_type = 'S'
                                AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)
                              GROUP BY sorc_rec) s
            ON s.sorc_rec = c.order_no
        SET c.paid_amt = c.paid_amt + direction * s.amount
        WHERE NOT EXISTS (SELECT 1 FROM c_order x WHERE x.order_no = c.order_no AND x.bil_status = 'X');
    END sales;
    notes: BEGIN
        DECLARE EXIT HANDLER FOR 1442 CALL balances_wait();
        UPDATE return1 r JOIN (SELECT sorc_rec, SUM(amount) AS amount FROM rct_det
                               WHERE vrec_type = kind AND v_rec_no = settler AND sorc_type = 'R'
                                 AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)
                               GROUP BY sorc_rec) s
            ON s.sorc_rec = r.return_no
        SET r.adj_amt = r.adj_amt + direction * s.amount
        WHERE NOT r.status <=> 'X' AND NOT return_off_the_books(r.return_no);
    END notes;
    UPDATE led_dbf l JOIN (SELECT owner, SUM(amount) AS amount
                           FROM (SELECT sorc_rec AS owner, amount FROM rct_det
                                 WHERE vrec_type = kind AND v_rec_no = settler AND sorc_type = 'L'
                                   AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)
                                 UNION ALL
                                 SELECT o.ledcode, s.amount FROM rct_det s JOIN op_date o ON o.o_rec_no = s.sorc_rec
                                 WHERE s.vrec_type = kind AND s.v_rec_no = settler AND s.sorc_type = 'O'
                                   AND split_takes_from_item(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec))
                                parts
                           GROUP BY owner) s
        ON s.owner = l.ledcode
    SET l.ob_paid = l.ob_paid + direction * s.amount;
    -- Only a split that takes writes a purchase, which a purchase's own trigger may not (no purchase takes
    -- from another).
    IF EXISTS (SELECT 1 FROM rct_det WHERE vrec_type = kind AND v_rec_no = settler AND sorc_type = 'P'
                                       AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)) THEN
        paid: BEGIN
            DECLARE EXIT HANDLER FOR 1442 CALL balances_wait();
            UPDATE purchase p JOIN (SELECT sorc_rec, SUM(amount) AS amount FROM rct_det
                                    WHERE vrec_type = kind AND v_rec_no = settler AND sorc_type = 'P'
                                      AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)
                                    GROUP BY sorc_rec) s ON s.sorc_rec = p.pno
            SET p.paid_amt = p.paid_amt + direction * s.amount
            WHERE NOT p.inv_stat <=> 'X';
            UPDATE bpurchase p JOIN (SELECT sorc_rec, SUM(amount) AS amount FROM rct_det
                                     WHERE vrec_type = kind AND v_rec_no = settler AND sorc_type = 'P'
                                       AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)
                                     GROUP BY sorc_rec) s ON s.sorc_rec = p.pno
            SET p.paid_amt = p.paid_amt + direction * s.amount
            WHERE NOT EXISTS (SELECT 1 FROM purchase x WHERE x.pno = p.pno AND x.inv_stat = 'X');
        END paid;
    END IF;
END//

-- What a document's own splits set against items, all of them: what it used of itself.
CREATE FUNCTION splits_of(kind CHAR(1), settler INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN (SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE vrec_type = kind AND v_rec_no = settler)//

-- What of a payment or receipt stands on its party's account beyond its splits: a party kept bill by bill has
-- the whole of a live one's amount set, on items or as its advance, as the window refuses less; what no split
-- sets, as of money taken while the party was kept by its balance alone, is its advance. Nothing for a party
-- kept by its balance, a cancelled document, a blank cheque, or a copy that the year's carry brought over,
-- which counts in the openings already.
CREATE FUNCTION rest_on_account(draft INT, party INT, status CHAR(1), amount DECIMAL(18,2), day CHAR(8))
    RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN IF(NOT status <=> 'X' AND amount > 0
              AND EXISTS (SELECT 1 FROM led_dbf WHERE ledcode = party AND UPPER(balmthd) = 'B')
              AND NOT (before_the_year(day)
                       AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = draft)),
              GREATEST(amount - splits_of('D', draft), 0), 0)//

-- What of a payment or receipt moved from one party to another stands on the new one's account beyond its
-- splits (`rest_on_account`). One given its first party, as a writer stores a new document, has its splits
-- written next by that writer.
CREATE FUNCTION rest_moved_on_account(draft INT, former INT, party INT, status CHAR(1), amount DECIMAL(18,2),
                                      day CHAR(8)) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN IF(former <=> 0, 0, rest_on_account(draft, party, status, amount, day))//

-- What other documents' splits take from an item (`split_takes_from_item`): what is paid on it by them.
-- A bill or purchase moved to another party asks it as it stands moved, so the parties are not weighed.
CREATE FUNCTION splits_taken_from(kind CHAR(1), item INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN (SELECT COALESCE(SUM(amount), 0) FROM rct_det
            WHERE sorc_type = kind AND sorc_rec = item AND split_takes_by_kinds(vrec_type, v_rec_no, sorc_type, sorc_rec))//

-- The same while a live bill or purchase of `owner` (`bill_owner`; 0 of no account) lets its splits go,
-- as it stood before the change: what another party's documents set against it raised nothing there, so it
-- takes nothing off (`split_joins_party`).
CREATE FUNCTION splits_taken_from_party(kind CHAR(1), item INT, owner INT) RETURNS DECIMAL(18,2)
    READS SQL DATA
    RETURN (SELECT COALESCE(SUM(amount), 0) FROM rct_det
            WHERE sorc_type = kind AND sorc_rec = item AND split_takes_by_kinds(vrec_type, v_rec_no, sorc_type, sorc_rec)
              AND split_joins_party(vrec_type, v_rec_no, owner))//

-- What a bill's or purchase's paid figure keeps as what its splits took comes off it, when it lets them go:
-- never more than a figure of 0 or above holds. Another program's split written straight against a live
-- document raised no paid figure, so the figure holds less than the splits take, and would go below 0; what
-- is left is then 0, as the balance correction writes the figure of a cancelled document.
CREATE FUNCTION paid_less(paid DECIMAL(18,2), taken DECIMAL(18,2)) RETURNS DECIMAL(18,2) DETERMINISTIC
    RETURN IF(paid >= 0 AND taken > paid, 0, paid - taken)//

-- The party whose documents alone a note, return or voucher line standing so takes money from
-- (`split_joins_own_party`): its own while it is not cancelled and is of an account; none, every party's,
-- otherwise.
CREATE FUNCTION settled_owner(status CHAR(1), party INT) RETURNS INT DETERMINISTIC
    RETURN IF(status <=> 'X' OR NOT COALESCE(party, 0) > 0, NULL, party)//

-- The same of a bill or purchase (`split_item_owner`): its own party while it is live and of an account; 0
-- while it is live and of no account, no one's, so that no party's document takes from it (only one that
-- names no party); NULL, every party's, while it stands cancelled, when it takes nothing anyway.
CREATE FUNCTION bill_owner(status CHAR(1), party INT) RETURNS INT DETERMINISTIC
    RETURN IF(status <=> 'X', NULL, IF(party > 0, party, 0))//

-- Whether a bill or purchase that changes so, without letting its splits go, takes otherwise of what other
-- documents set against it (`splits_taken_anew`): its owner (`bill_owner`) changes, or it is made live
-- again. One of no account is no one's either way, and takes no party's from then on.
CREATE FUNCTION settles_otherwise(old_status CHAR(1), old_party INT, new_status CHAR(1), new_party INT)
    RETURNS BOOL DETERMINISTIC
    RETURN NOT bill_owner(old_status, old_party) <=> bill_owner(new_status, new_party)
           OR (old_status <=> 'X') <> (new_status <=> 'X')//

-- What a bill or purchase with this mark, standing on `party`, takes of what other documents set against it
-- (`splits_taken_from_party` of its `bill_owner`): nothing while it stands cancelled, as a cancelled note
-- or return, which its resume counts then.
CREATE FUNCTION splits_taken_standing(kind CHAR(1), item INT, status CHAR(1), party INT) RETURNS DECIMAL(18,2)
    READS SQL DATA
    RETURN IF(status <=> 'X', 0, splits_taken_from_party(kind, item, bill_owner(status, party)))//

-- What a bill or purchase whose owner (`settled_owner`) changes without letting its splits go takes afresh
-- of what other documents set against it, as a cancelled one made live again or a stock issue given to
-- another party: more what now joins it, less what no longer does (`splits_taken_standing`).
CREATE FUNCTION splits_taken_anew(kind CHAR(1), item INT, former_status CHAR(1), former INT, status CHAR(1),
                                  party INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN splits_taken_standing(kind, item, status, party) - splits_taken_standing(kind, item, former_status, former)//

-- What documents of another party than `owner` set against a bill or purchase now standing on `owner` raises
-- nothing there, and is theirs on account, as the readers take it (`split_joins_party`); the rest stays, and
-- so does an opening bill's, which keeps no advance and takes nothing while the parties differ.
CREATE PROCEDURE release_splits_of_other_parties(kind CHAR(1), item INT, owner INT)
    UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0
    WHERE sorc_type = kind AND sorc_rec = item AND owner IS NOT NULL AND vrec_type NOT IN ('P', 'O')
      AND NOT split_joins_party(vrec_type, v_rec_no, owner)//

-- What other documents set against an item that can take it no more becomes their advance, but a
-- purchase's own adjustment: a purchase keeps no advance and is paid by what it set there no longer, where
-- that split took from the item (one that a cancelled purchase holds took nothing, and gives nothing back)
-- (`posting::release_splits_against` calls it for notes, bills, opening bills and a party's opening balance,
-- the delete of a voucher line for the line).
-- Inside a purchase's own delete or cancel the server lets no purchase be written: the purchase's split goes
-- all the same, and its own paid figure stays as it stood until the balance correction, as every reader of
-- what is paid on it takes the splits.
CREATE PROCEDURE release_splits_against(kind CHAR(1), item INT)
    CALL release_splits_against_of(kind, item, split_item_owner(kind, item))//

-- The same for an item that stood on `owner` (NULL: cancelled or a note or line of no account; 0: a bill or
-- purchase of no account, no one's) as its splits took from it, which a bill or voucher line moved to another
-- party, or a bill cancelled, no longer stands on as its trigger lets them go: a purchase was paid by its
-- split only where the item was its own supplier's.
CREATE PROCEDURE release_splits_against_of(kind CHAR(1), item INT, owner INT)
BEGIN
    -- An opening bill about to go, while its row still stands, is paid on no more; nor is a party's
    -- opening balance once opening bills stand for it.
    IF kind = 'O' THEN
        UPDATE led_dbf l JOIN (SELECT o.ledcode, SUM(s.amount) AS amount FROM rct_det s
                               JOIN op_date o ON o.o_rec_no = s.sorc_rec
                               WHERE s.sorc_type = 'O' AND s.sorc_rec = item
                                 AND split_takes_from_item(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec)
                               GROUP BY o.ledcode) s ON s.ledcode = l.ledcode
        SET l.ob_paid = l.ob_paid - s.amount;
    ELSEIF kind = 'L' THEN
        UPDATE led_dbf l JOIN (SELECT SUM(amount) AS amount FROM rct_det
                               WHERE sorc_type = 'L' AND sorc_rec = item
                                 AND split_takes_from_item(vrec_type, v_rec_no, sorc_type, sorc_rec)) s
        SET l.ob_paid = l.ob_paid - s.amount
        WHERE l.ledcode = item AND s.amount IS NOT NULL;
    END IF;
    IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = item AND sorc_type = kind AND vrec_type = 'P'
                                       AND split_takes_by_kinds(vrec_type, v_rec_no, sorc_type, sorc_rec)
                                       AND split_joins_party(vrec_type, v_rec_no, owner)) THEN
        paid: BEGIN
            DECLARE EXIT HANDLER FOR 1442 CALL balances_wait();
            UPDATE purchase p JOIN (SELECT v_rec_no, SUM(amount) AS amount FROM rct_det
                                    WHERE vrec_type = 'P' AND sorc_type = kind AND sorc_rec = item
                                      AND split_takes_by_kinds(vrec_type, v_rec_no, sorc_type, sorc_rec)
                                      AND split_joins_party(vrec_type, v_rec_no, owner)
                                    GROUP BY v_rec_no) s ON s.v_rec_no = p.pno
            SET p.paid_amt = p.paid_amt - s.amount;
        END paid;
        billed: BEGIN
            DECLARE EXIT HANDLER FOR 1442 CALL balances_wait();
            UPDATE bpurchase p JOIN (SELECT v_rec_no, SUM(amount) AS amount FROM rct_det
                                     WHERE vrec_type = 'P' AND sorc_type = kind AND sorc_rec = item
                                       AND split_takes_by_kinds(vrec_type, v_rec_no, sorc_type, sorc_rec)
                                       AND split_joins_party(vrec_type, v_rec_no, owner)
                                     GROUP BY v_rec_no) s ON s.v_rec_no = p.pno
            SET p.paid_amt = p.paid_amt - s.amount;
        END billed;
    END IF;
    DELETE FROM rct_det WHERE vrec_type = 'P' AND sorc_type = kind AND sorc_rec = item;
    UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0 WHERE sorc_type = kind AND sorc_rec = item AND vrec_type <> 'P';
END//

-- What the live purchases set against a voucher line (`kind` 'V') or a note or return ('R') are paid by it as
-- another program turns it onto the side that pays them (`direction` 1) or off it (-1): only a debit line, or
-- a note or return in the supplier's debit that reaches his account, pays a purchase, a credit line or a note
-- in his credit standing on the purchase's own side, and a line of neither side or a return that reaches no
-- account posting nothing (`purchase_split_on_items_side`). A cancelled purchase is paid by none of its own
-- splits, nor is one that owes nothing by itself (`purchase_owes_nothing_by_itself`), nor one of another
-- supplier than the item's `owner` (`split_joins_party`; NULL: every party's).
CREATE PROCEDURE turn_purchases_set_against(kind CHAR(1), item INT, direction INT, owner INT)
    IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_type = kind AND sorc_rec = item AND vrec_type = 'P'
                                       AND split_joins_party(vrec_type, v_rec_no, owner)) THEN
        paid: BEGIN
            DECLARE EXIT HANDLER FOR 1442 CALL balances_wait();
            UPDATE purchase p JOIN (SELECT v_rec_no, SUM(amount) AS amount FROM rct_det
                                    WHERE vrec_type = 'P' AND sorc_type = kind AND sorc_rec = item
                                      AND split_joins_party(vrec_type, v_rec_no, owner)
                                    GROUP BY v_rec_no) s ON s.v_rec_no = p.pno
            SET p.paid_amt = p.paid_amt + direction * s.amount
            WHERE NOT p.inv_stat <=> 'X' AND NOT purchase_owes_nothing_by_itself(p.inv_type, p.pur_type);
        END paid;
        billed: BEGIN
            DECLARE EXIT HANDLER FOR 1442 CALL balances_wait();
            UPDATE bpurchase p JOIN (SELECT v_rec_no, SUM(amount) AS amount FROM rct_det
                                     WHERE vrec_type = 'P' AND sorc_type = kind AND sorc_rec = item
                                       AND split_joins_party(vrec_type, v_rec_no, owner)
                                     GROUP BY v_rec_no) s ON s.v_rec_no = p.pno
            SET p.paid_amt = p.paid_amt + direction * s.amount
            WHERE NOT EXISTS (SELECT 1 FROM purchase c WHERE c.pno = p.pno
                              AND (c.inv_stat = 'X' OR purchase_owes_nothing_by_itself(c.inv_type, c.pur_type)));
        END billed;
    END IF//

-- A settling document that goes, whichever program deletes it: what its own splits raised comes off their
-- items as they go (`take_splits_off_items`), and what other documents set against it is theirs on account
-- (`release_splits_against`).
CREATE PROCEDURE let_splits_go(kind CHAR(1), document INT)
BEGIN
    CALL splits_of_other_letters_wait(kind, document);
    IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = document AND vrec_type = kind) THEN
        CALL take_splits_off_items(kind, document);
        DELETE FROM rct_det WHERE v_rec_no = document AND vrec_type = kind;
    END IF;
    IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = document AND sorc_type = kind) THEN
        CALL release_splits_against(kind, document);
    END IF;
END//

-- Whether a payment or receipt dated `day` is a copy that the year's carry brought over from the year
-- before: the carry links each copy that it makes to its original before the copy's amounts go in.
CREATE FUNCTION carried_draft(draft INT, day CHAR(8)) RETURNS BOOL READS SQL DATA
    RETURN before_the_year(day) AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR'
                                                                      AND f.curr_rec = draft)//

-- Whether a payment or receipt as it now stands owes an advance of its whole amount: live, of some amount, not
-- a copy that the carry brought over, of a party kept bill by bill, and setting nothing against anything. A
-- saver writes one for every such document it stores; one resumed, whose cancel took its splits, or moved
-- from a party kept by its balance alone, which took none, had none, so that the outstanding and the dues
-- counted it nowhere while the ledger held it whole.
CREATE FUNCTION draft_wants_advance(draft INT, status CHAR(1), party INT, amount DECIMAL(18,2), day CHAR(8))
    RETURNS BOOL READS SQL DATA
    RETURN NOT status <=> 'X' AND amount > 0 AND NOT carried_draft(draft, day)
           AND EXISTS (SELECT 1 FROM led_dbf WHERE ledcode = party AND UPPER(balmthd) = 'B')
           AND NOT EXISTS (SELECT 1 FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = draft)//

-- Only a payment (nature O) posts its commission, and its payer bears that even when the payment is
-- cancelled, as the trial balance has it; a cancelled document's amount posts nothing.
-- A payment that the carry brought over from the year before posts nothing; one that another program dated
-- before the year posts, as a bill of those days does.
CREATE PROCEDURE post_draft(direction INT, draft INT, status CHAR(1), nature CHAR(1), paid_by INT,
                            paid_to INT, amount DECIMAL(18,2), commission DECIMAL(18,2), day CHAR(8))
BEGIN
    DECLARE carried BOOL DEFAULT carried_draft(draft, day);
    SET amount = IF(status <> 'X' AND NOT carried, amount, 0);
    SET commission = IF(nature = 'O' AND NOT carried, commission, 0);
    -- A side that names no account is the till's (`posting::account_or_till`).
    SET paid_by = IF(is_an_account(paid_by), paid_by, (SELECT cash_ac FROM ac_dbf LIMIT 1)),
        paid_to = IF(is_an_account(paid_to), paid_to, (SELECT cash_ac FROM ac_dbf LIMIT 1));
    CALL post_to_account(paid_by, 0, direction * (amount + commission));
    IF commission <> 0 THEN
        CALL post_to_account((SELECT bnk_com_ac FROM ac_dbf LIMIT 1), direction * commission, 0);
    END IF;
    CALL post_to_account(paid_to, direction * amount, 0);
END//

-- A note's header gives its party its add/less and its TCS, which goes to the TCS account of purchases (a
-- company's note) or of sales (ours), and its add/less to the note add/less account. Its amount is its value
-- only while it has no lines; a note with lines is worth what they are, and its lines post themselves. The
-- header's own tax and its export marks post nothing, as in the trial balance. A return of goods posts to its
-- party alone: its goods and tax go to accounts whose totals are not kept here, and the account that it names
-- as raised against (`other`, which another program may fill in) takes nothing of it, as in the trial balance.
CREATE PROCEDURE post_return(direction INT, status CHAR(1), kind CHAR(1), credit_nt INT, with_bill CHAR(1),
                             eff_ac CHAR(1), party INT, other INT, amount DECIMAL(18,2), add_less DECIMAL(18,2),
                             tcs DECIMAL(18,2), has_lines BOOL)
posting: BEGIN
    DECLARE debits_party BOOL;

    IF status = 'X' THEN
        LEAVE posting;
    ELSEIF kind = 'J' AND with_bill <> 'Y' OR kind IN ('S', 'C') AND credit_nt = 1 AND eff_ac = 'Y' THEN
        -- Goods back from a customer; a walk-in customer or one of a cash bill, who has no account, is
        -- refunded from the till, also for goods taken back beside a bill. One credited apart from its bill
        -- reaches the accounts only when it is marked to (`eff_ac`).
        CALL post_to_account(IF(customer_or_none(party) IN (0, -1, -2), (SELECT cash_ac FROM ac_dbf LIMIT 1),
                                party), 0,
                             direction * amount);
    ELSEIF kind = 'K' OR kind IN ('P', 'M') AND credit_nt = 1 THEN
        -- Goods back to a supplier.
        CALL post_to_account(party, direction * amount, 0);
    ELSEIF kind IN ('L', 'X') AND is_an_account(party) THEN
        -- A company's credit note (L) and our debit note to a party (X) debit the party; a note is a credit
        -- note when `credit_nt` is 1 and a debit note whatever else it holds. A note of no account is no
        -- one's and posts nothing, as in the trial balance; one raised against a code that no account has
        -- is raised against the till (`posting::note_against`).
        SET debits_party = (kind = 'L') = (credit_nt = 1), amount = IF(has_lines, 0, amount);
        CALL post_to_side(party, debits_party, direction * (amount + add_less + tcs));
        CALL post_to_side(IF(is_an_account(other), other, (SELECT cash_ac FROM ac_dbf LIMIT 1)), NOT debits_party,
                          direction * amount);
        CALL post_to_side((SELECT ret_ad_ls FROM ac_dbf LIMIT 1), debits_party = (add_less < 0),
                          direction * ABS(add_less));
        IF tcs <> 0 THEN
            CALL post_to_side((SELECT IF(kind = 'L', tcs_out_ac, tcs_in_sale_ac) FROM oth_setting LIMIT 1),
                              NOT debits_party, direction * tcs);
        END IF;
    END IF;
END posting//

CREATE FUNCTION note_has_lines(note INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM return2 WHERE return_no = note)//

-- One line of a note, as its header stands: the party takes its value and all its tax, the account against
-- its value, and the tax accounts of its rate their tax. On a GST note these are the slab's input accounts
-- for a company's note and its output ones for ours, each of SGST, CGST and IGST to its own account, so that
-- a line carrying both halves and IGST still balances; on a VAT note the account of the first rate row
-- within the state, or the VAT account, and the CST account the tax on goods sent out of the state.
CREATE PROCEDURE post_note_line_as(direction INT, status CHAR(1), kind CHAR(1), credit_nt INT, party INT,
                                   other INT, gst_note CHAR(1), line_value DECIMAL(18,2),
                                   gst_rate DECIMAL(18,2), vat_rate DECIMAL(18,2), sgst DECIMAL(18,2),
                                   cgst DECIMAL(18,2), igst DECIMAL(18,2))
    IF status <> 'X' AND kind IN ('L', 'X') AND is_an_account(party) THEN
        BEGIN
            DECLARE taxes_side BOOL DEFAULT (kind = 'L') <> (credit_nt = 1);
            CALL post_to_side(party, NOT taxes_side, direction * (line_value + sgst + cgst + igst));
            CALL post_to_side(IF(is_an_account(other), other, (SELECT cash_ac FROM ac_dbf LIMIT 1)), taxes_side,
                              direction * line_value);
            IF gst_note <> 'Y' THEN
                CALL post_to_side(COALESCE(NULLIF((SELECT s.tax_ac FROM tax_slab s WHERE s.is_gst <> 'Y'
                                                   AND s.tax_per = vat_rate AND s.out_state <> 'Y'
                                                   ORDER BY s.taxid LIMIT 1), 0),
                                           (SELECT vat_ac FROM ac_dbf LIMIT 1)),
                                  taxes_side, direction * sgst);
                IF cgst + igst <> 0 THEN
                    CALL post_to_side((SELECT cst_ac FROM ac_dbf LIMIT 1), taxes_side, direction * (cgst + igst));
                END IF;
            ELSE
                IF sgst <> 0 THEN
                    CALL post_to_side((SELECT IF(kind = 'L', s.i_sgst, s.o_sgst) FROM tax_slab s
                                       WHERE s.is_gst = 'Y' AND s.tax_per = gst_rate ORDER BY s.taxid LIMIT 1),
                                      taxes_side, direction * sgst);
                END IF;
                IF cgst <> 0 THEN
                    CALL post_to_side((SELECT IF(kind = 'L', s.i_cgst, s.o_cgst) FROM tax_slab s
                                       WHERE s.is_gst = 'Y' AND s.tax_per = gst_rate ORDER BY s.taxid LIMIT 1),
                                      taxes_side, direction * cgst);
                END IF;
                IF igst <> 0 THEN
                    CALL post_to_side((SELECT IF(kind = 'L', s.i_igst, s.o_igst) FROM tax_slab s
                                       WHERE s.is_gst = 'Y' AND s.tax_per = gst_rate ORDER BY s.taxid LIMIT 1),
                                      taxes_side, direction * igst);
                END IF;
            END IF;
        END;
    END IF//

-- Whether the books hold a live note or a reverse-charge line, whose taxes post to the accounts of their rate's
-- first slab.
CREATE FUNCTION taxes_posted_by_slabs() RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM return1 WHERE salepur IN ('L', 'X') AND NOT status <=> 'X')
           OR EXISTS (SELECT 1 FROM rev_charge1)//

-- Every line of a note, as the header given stands.
CREATE PROCEDURE post_note_lines(direction INT, status CHAR(1), kind CHAR(1), credit_nt INT, party INT,
                                 other INT, gst_note CHAR(1), note INT)
    IF status <> 'X' AND kind IN ('L', 'X') THEN
        FOR line IN (SELECT leading_number(l.prd_amt) AS line_value, l.gst, l.ic, l.vat_amt,
                            leading_number(l.cst_amt) AS cgst, l.igst_amt FROM return2 l
                     WHERE l.return_no = note) DO
            CALL post_note_line_as(direction, status, kind, credit_nt, party, other, gst_note,
                                   line.line_value, line.gst, line.ic, line.vat_amt, line.cgst, line.igst_amt);
        END FOR;
    END IF//

-- Posts one line of a note, or takes it out, as its header stands. `alone` is the number of lines that the
-- note holds now when this line is its only one, for a line that joins or leaves the note (NULL for one
-- that stays): the note's first line takes its amount out of its value, and its last one puts it back.
CREATE PROCEDURE post_note_line(direction INT, note INT, alone INT, line_value DECIMAL(18,2),
                                gst_rate DECIMAL(18,2), vat_rate DECIMAL(18,2), sgst DECIMAL(18,2), cgst DECIMAL(18,2),
                                igst DECIMAL(18,2))
BEGIN
    DECLARE h_status, h_kind, h_with_bill, h_is_gst CHAR(1);
    DECLARE h_credit_nt, h_party, h_other INT;
    DECLARE h_amount DECIMAL(18,2);
    SELECT return_status(return_no, status, salepur, date, cn_date), salepur, credit_nt, with_bill, ledcode, against,
           is_gst, amount
    INTO h_status, h_kind, h_credit_nt, h_with_bill, h_party, h_other, h_is_gst, h_amount
    FROM return1 WHERE return_no = note;
    IF h_kind IN ('L', 'X') THEN
        CALL post_note_line_as(direction, h_status, h_kind, h_credit_nt, h_party, h_other, h_is_gst,
                               line_value, gst_rate, vat_rate, sgst, cgst, igst);
        IF alone = (SELECT COUNT(*) FROM return2 l WHERE l.return_no = note) THEN
            CALL post_return(-direction, h_status, h_kind, h_credit_nt, h_with_bill, '', h_party, h_other,
                             h_amount, 0, 0, FALSE);
        END IF;
    END IF;
END//

-- The account that a job card's bill is owed on: the cash account for a walk-in customer, named on the card,
-- or else the party whose code follows the blank in front of it. A card whose name names no account (an empty
-- one, or a code that no account has, as a party deleted while the card stands) is the till's, as a bill of
-- no party is (`posting::JobCard::is_cash`).
CREATE FUNCTION job_card_account(customer VARCHAR(100)) RETURNS INT READS SQL DATA
    RETURN IF(customer <> '' AND LEFT(customer, 1) <> ' '
                  OR NOT is_an_account(leading_number(SUBSTRING(customer, 2, 6))),
              (SELECT cash_ac FROM ac_dbf LIMIT 1), leading_number(SUBSTRING(customer, 2, 6)))//

-- What a job card's lines come to before its bill is rounded: each line's amount, which holds its tax, less its
-- discount reckoned on that amount to the paisa, as the books value the card. `left_out` names a line to
-- leave out (0 for none).
CREATE FUNCTION job_card_lines(card INT, left_out INT) RETURNS DECIMAL(18,2) READS SQL DATA
    RETURN (SELECT COALESCE(SUM(amt - ROUND(amt * discount / 100, 2)), 0) FROM jcard_det
            WHERE jcid = card AND detid <> left_out)//

-- A billed job card's bill is owed by its customer from the day it is delivered, as the trial balance posts it;
-- `worth` is what its lines come to. A card without a labour bill, or not yet delivered, posts nothing: its
-- callers pass an empty `billed` for it.
CREATE PROCEDURE post_job_card(direction INT, billed VARCHAR(30), customer VARCHAR(100), rounded CHAR(1),
                               worth DECIMAL(18,2))
    IF billed <> '' AND worth <> 0 THEN
        CALL post_to_account(job_card_account(customer), direction * IF(rounded = 'Y', ROUND(worth), worth), 0);
    END IF//

-- A change of a job card's lines takes its bill out at what they came to `worth_before` and posts it again at
-- what they come to `worth_after`, as its header stands.
CREATE PROCEDURE post_job_card_lines(card INT, worth_before DECIMAL(18,2), worth_after DECIMAL(18,2))
BEGIN
    DECLARE h_billed VARCHAR(30);
    DECLARE h_customer VARCHAR(100);
    DECLARE h_rounded CHAR(1);
    SELECT IF(del_date IS NULL, '', lab_blno), cname, rounded INTO h_billed, h_customer, h_rounded
    FROM jcard WHERE jcid = card;
    IF h_billed IS NOT NULL AND NOT worth_before <=> worth_after THEN
        CALL post_job_card(-1, h_billed, h_customer, h_rounded, worth_before);
        CALL post_job_card(1, h_billed, h_customer, h_rounded, worth_after);
    END IF;
END//

-- The tax of one line of a reverse-charge entry, payable or (`claimed`) claimed, as the trial balance posts
-- it: each of SGST, CGST and IGST to its own output account of the rate's first slab, credited, or to its
-- input account, debited, and the whole to the other side of the account of tax on reverse charge.
CREATE PROCEDURE post_reverse_charge_taxes(direction INT, rate DECIMAL(18,2), sgst DECIMAL(18,2),
                                           cgst DECIMAL(18,2), igst DECIMAL(18,2), claimed BOOL)
BEGIN
    DECLARE slab INT DEFAULT (SELECT taxid FROM tax_slab WHERE is_gst = 'Y' AND tax_per = rate ORDER BY taxid LIMIT 1);
    CALL post_to_side((SELECT IF(claimed, i_sgst, o_sgst) FROM tax_slab WHERE taxid = slab), claimed, direction * sgst);
    CALL post_to_side((SELECT IF(claimed, i_cgst, o_cgst) FROM tax_slab WHERE taxid = slab), claimed, direction * cgst);
    CALL post_to_side((SELECT IF(claimed, i_igst, o_igst) FROM tax_slab WHERE taxid = slab), claimed, direction * igst);
    CALL post_to_side((SELECT tax_on_rev_charg_ac FROM oth_setting LIMIT 1), NOT claimed,
                      direction * (sgst + cgst + igst));
END//

-- One line of a reverse-charge entry: its tax payable and its tax claimed.
CREATE PROCEDURE post_reverse_charge_line_as(direction INT, rate DECIMAL(18,2), sgst DECIMAL(18,2),
                                             cgst DECIMAL(18,2), igst DECIMAL(18,2), payable CHAR(1),
                                             claimed CHAR(1))
BEGIN
    IF payable = 'Y' THEN
        CALL post_reverse_charge_taxes(direction, rate, sgst, cgst, igst, FALSE);
    END IF;
    IF claimed = 'Y' THEN
        CALL post_reverse_charge_taxes(direction, rate, sgst, cgst, igst, TRUE);
    END IF;
END//

-- A line posts while its entry has a day; one without a day posts nothing.
CREATE PROCEDURE post_reverse_charge_line(direction INT, entry INT, rate DECIMAL(18,2), sgst DECIMAL(18,2),
                                          cgst DECIMAL(18,2), igst DECIMAL(18,2), payable CHAR(1),
                                          claimed CHAR(1))
    IF EXISTS (SELECT 1 FROM rev_charge WHERE idrc = entry AND bdate <> '') THEN
        CALL post_reverse_charge_line_as(direction, rate, sgst, cgst, igst, payable, claimed);
    END IF//

-- Every line of an entry, as though it had a day.
CREATE PROCEDURE post_reverse_charge_lines(direction INT, entry INT)
    FOR line IN (SELECT gst, sgst_amt, cgst_amt, igst_amt, yes_rcm, input_claim FROM rev_charge1 WHERE idrc = entry) DO
        CALL post_reverse_charge_line_as(direction, line.gst, line.sgst_amt, line.cgst_amt, line.igst_amt,
                                         line.yes_rcm, line.input_claim);
    END FOR//
