DELIMITER //

CREATE TRIGGER update_draft AFTER UPDATE ON draft FOR EACH ROW
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        CALL post_draft(-1, OLD.d_rec_no, OLD.dd_status, OLD.dd_nature, OLD.paid_by, OLD.paid_to, OLD.amount,
                        OLD.commission, OLD.date);
        CALL post_draft(1, NEW.d_rec_no, NEW.dd_status, NEW.dd_nature, NEW.paid_by, NEW.paid_to, NEW.amount,
                        NEW.commission, NEW.date);
        -- Cancelled, its splits come off their items as they took while it stood as it did before, whatever
        -- nature or party the same change gives it. Splits that another program gave it while it stood
        -- cancelled took nothing, and give nothing back.
        IF NEW.dd_status = 'X' THEN
            IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.d_rec_no AND vrec_type = 'D') THEN
                IF NOT OLD.dd_status <=> 'X' THEN
                    CALL take_splits_off_items_as_they_stood('D', NEW.d_rec_no, IF(OLD.dd_nature <=> 'O', 'O', 'I'),
                                                             party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to));
                END IF;
                DELETE FROM rct_det WHERE v_rec_no = NEW.d_rec_no AND vrec_type = 'D';
            END IF;
        -- Made live again holding splits that another program gave it while it stood cancelled, which took
        -- nothing then, it takes what they set as it now stands, whatever nature or party the same change
        -- gives it.
        ELSEIF OLD.dd_status <=> 'X' THEN
            IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.d_rec_no AND vrec_type = 'D' AND sorc_type <> 'A') THEN
                CALL move_splits_on_items('D', NEW.d_rec_no, 1);
            END IF;
        -- Moved to another party by another program, it stands on account: its splits named the former
        -- party's items.
        ELSEIF NOT (NEW.dd_nature, NEW.paid_by, NEW.paid_to) <=> (OLD.dd_nature, OLD.paid_by, OLD.paid_to) THEN
            IF moved_to_another_party(party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to),
                                      party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to)) THEN
                CALL let_former_party_go('D', NEW.d_rec_no, IF(OLD.dd_nature <=> 'O', 'O', 'I'),
                                         party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to));
                -- What it set against nothing stands on the new party's account too, where he is kept bill
                -- by bill (`cancel_draft` raised its own figure by it). A blank cheque realised for another
                -- party held no amount: the saver that fills it writes its splits next, and `cancel_draft`
                -- counts nothing for it.
                IF OLD.amount > 0 THEN
                    BEGIN
                        DECLARE rest DECIMAL(18,2) DEFAULT rest_moved_on_account(NEW.d_rec_no,
                            party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to),
                            party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to), NEW.dd_status, NEW.amount,
                            NEW.date);
                        IF rest > 0 THEN
                            INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)
                            VALUES ('D', NEW.d_rec_no, 'A', 0, rest);
                        END IF;
                    END;
                END IF;
            -- Turned by another program from a receipt into a payment of the same party, or back: its splits
            -- were set on the side it stood on, and take from their items as the side it stands on tells.
            ELSEIF party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to)
                   <=> party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to)
                   AND (OLD.dd_nature <=> 'O') <> (NEW.dd_nature <=> 'O') THEN
                CALL turn_splits_on_items('D', NEW.d_rec_no, IF(OLD.dd_nature <=> 'O', 'O', 'I'),
                                          party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to));
            END IF;
        END IF;
        -- Resumed, moved to a party kept bill by bill, or given its amount (a blank cheque realised, a row
        -- that a saver fills for the first time), with nothing set against anything, it stands on account
        -- whole, its own figure having risen by it in `cancel_draft`. A saver that fills a row writes its own
        -- splits after it in place of that advance, as the payment window does. Resumed holding splits that
        -- another program gave it short of its amount, what they leave is its advance (`rest_on_account`).
        IF NOT NEW.dd_status <=> 'X'
           AND (OLD.dd_status <=> 'X' OR NOT OLD.amount > 0 AND NEW.amount > 0
                OR OLD.amount > 0 AND NOT (NEW.dd_nature, NEW.paid_by, NEW.paid_to)
                                          <=> (OLD.dd_nature, OLD.paid_by, OLD.paid_to)) THEN
            IF draft_wants_advance(NEW.d_rec_no, NEW.dd_status,
                                   party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to), NEW.amount, NEW.date) THEN
                INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)
                VALUES ('D', NEW.d_rec_no, 'A', 0, NEW.amount);
            ELSEIF OLD.dd_status <=> 'X' THEN
                INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)
                SELECT 'D', NEW.d_rec_no, 'A', 0, rest
                FROM (SELECT rest_on_account(NEW.d_rec_no, party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to),
                                             NEW.dd_status, NEW.amount, NEW.date) AS rest) resumed
                WHERE rest > 0;
            END IF;
        END IF;
    END IF//

-- A cancelled payment or receipt uses nothing of itself: what its splits set comes off its own figure as
-- `update_draft` takes them off their items, whichever program cancels it; one that stands on account whole
-- once live (`draft_wants_advance`) has used all of itself. The server lets no trigger write the row it fires
-- on but by its NEW columns.
CREATE TRIGGER cancel_draft BEFORE UPDATE ON draft FOR EACH ROW
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        IF NEW.dd_status = 'X' THEN
            IF NOT OLD.dd_status <=> 'X' THEN
                SET NEW.adj_amt = NEW.adj_amt - splits_of('D', OLD.d_rec_no);
            END IF;
        ELSEIF OLD.dd_status <=> 'X' OR NOT OLD.amount > 0 AND NEW.amount > 0
               OR OLD.amount > 0 AND NOT (NEW.dd_nature, NEW.paid_by, NEW.paid_to)
                                         <=> (OLD.dd_nature, OLD.paid_by, OLD.paid_to) THEN
            IF draft_wants_advance(OLD.d_rec_no, NEW.dd_status,
                                   party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to), NEW.amount, NEW.date) THEN
                SET NEW.adj_amt = NEW.adj_amt + NEW.amount;
            -- Made live again holding splits that another program gave it while it stood cancelled, it has
            -- used what they set, and what they leave of it, which becomes its advance in `update_draft`.
            ELSEIF OLD.dd_status <=> 'X' THEN
                SET NEW.adj_amt = NEW.adj_amt + splits_of('D', OLD.d_rec_no)
                                  + rest_on_account(OLD.d_rec_no, party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to),
                                                    NEW.dd_status, NEW.amount, NEW.date);
            -- Moved to another party, what it set against nothing becomes its advance in `update_draft`: it
            -- uses that much more of itself.
            ELSEIF NOT (NEW.dd_nature, NEW.paid_by, NEW.paid_to) <=> (OLD.dd_nature, OLD.paid_by, OLD.paid_to)
                   AND moved_to_another_party(party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to),
                                              party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to)) THEN
                SET NEW.adj_amt = NEW.adj_amt + rest_moved_on_account(OLD.d_rec_no,
                    party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to),
                    party_of_draft(NEW.dd_nature, NEW.paid_by, NEW.paid_to), NEW.dd_status, NEW.amount, NEW.date);
            END IF;
        END IF;
    END IF//

-- What a payment or receipt still sets against items comes off them as its splits go, whichever program
-- deletes or cancels it, as with a voucher line.
CREATE TRIGGER del_draft AFTER DELETE ON draft FOR EACH ROW
BEGIN
    CALL post_draft(-1, OLD.d_rec_no, OLD.dd_status, OLD.dd_nature, OLD.paid_by, OLD.paid_to, OLD.amount,
                    OLD.commission, OLD.date);
    DELETE FROM narration WHERE s_no = OLD.d_rec_no AND ent_type = 'DR';
    IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = OLD.d_rec_no AND vrec_type = 'D') THEN
        -- A cancelled one's splits took nothing.
        IF NOT OLD.dd_status <=> 'X' THEN
            CALL take_splits_off_items_as_they_stood('D', OLD.d_rec_no, IF(OLD.dd_nature <=> 'O', 'O', 'I'),
                                                     party_of_draft(OLD.dd_nature, OLD.paid_by, OLD.paid_to));
        END IF;
        DELETE FROM rct_det WHERE v_rec_no = OLD.d_rec_no AND vrec_type = 'D';
    END IF;
END//

-- An account changed by another program in what decides where its documents' money stands, which the account
-- window follows itself as it saves the account (@account_saved), marks the books for the balance correction
-- where such money stands (`balances_wait`); the server lets no trigger of an account write the payments,
-- whose own triggers post to the accounts, nor the other accounts:
-- - a party kept bill by bill from now on: its payments and receipts taken while it was kept by its balance
--   alone set nothing, or only part of themselves, against its items, and what no split sets is its advance
--   (`rest_on_account`), which the correction writes;
-- - another receiver of what a card machine took (`card_receiver`), or a group that makes an account a cash
--   account or no longer one, which decides who takes the cash of the bills billed to it (`holds_cash`): the
--   running totals hold them where they stood (`post_card_takings`) until the correction works them out afresh;
-- - an opening balance set to nothing, which is an item no more: what was set against it stands on account
--   (`release_splits_against`), which the correction writes; or turned to the other side, where what was set
--   against it from that side takes nothing from it (`split_takes_from_item`) and its paid figure falls;
-- - another opening nature or group, which turns the side of an opening of no side and of the opening bills
--   of no nature of their own or of one naming neither side (`item_side`), and with it what the money set
--   against them takes, and what such a bill set against other items takes.
CREATE TRIGGER update_led_dbf AFTER UPDATE ON led_dbf FOR EACH ROW
    IF NOT (NEW.balmthd, NEW.org_group, NEW.address1, NEW.opbal, NEW.opbalnat)
           <=> (OLD.balmthd, OLD.org_group, OLD.address1, OLD.opbal, OLD.opbalnat)
       AND @account_saved IS NULL THEN
        IF UPPER(NEW.balmthd) = 'B' AND NOT UPPER(OLD.balmthd) <=> 'B'
           AND EXISTS (SELECT 1 FROM draft d
                       WHERE (d.paid_by = NEW.ledcode OR d.paid_to = NEW.ledcode)
                         AND party_of_draft(d.dd_nature, d.paid_by, d.paid_to) = NEW.ledcode
                         AND rest_on_account(d.d_rec_no, NEW.ledcode, d.dd_status, d.amount, d.date) > 0)
           OR NOT COALESCE(IF(OLD.balmthd = 'S' AND OLD.org_group IN ('11', '12'),
                              NULLIF(leading_number(OLD.address1), 0), NULL), OLD.ledcode)
                  <=> COALESCE(IF(NEW.balmthd = 'S' AND NEW.org_group IN ('11', '12'),
                                  NULLIF(leading_number(NEW.address1), 0), NULL), NEW.ledcode)
              AND EXISTS (SELECT 1 FROM pymt_mode m WHERE m.ledcode = NEW.ledcode)
           OR NOT (OLD.org_group <=> '14') <=> (NEW.org_group <=> '14')
              AND EXISTS (SELECT 1 FROM c_order o WHERE o.ledcode = NEW.ledcode AND o.cash <> 0)
           OR NOT (NEW.opbal <=> 0, UPPER(NEW.opbalnat), opening_of_no_side(NEW.opbalnat, NEW.org_group))
                  <=> (OLD.opbal <=> 0, UPPER(OLD.opbalnat), opening_of_no_side(OLD.opbalnat, OLD.org_group))
              AND EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'L' AND s.sorc_rec = NEW.ledcode)
           OR (NOT NEW.opbalnat <=> OLD.opbalnat OR NOT (TRIM(NEW.org_group) = '31') <=> (TRIM(OLD.org_group) = '31'))
              AND EXISTS (SELECT 1 FROM op_date o
                          JOIN rct_det s ON s.sorc_type = 'O' AND s.sorc_rec = o.o_rec_no
                                         OR s.vrec_type = 'O' AND s.v_rec_no = o.o_rec_no AND s.sorc_type <> 'A'
                          WHERE o.ledcode = NEW.ledcode
                            AND NOT opening_of_no_side(COALESCE(NULLIF(TRIM(o.nature), ''), NEW.opbalnat), NEW.org_group)
                                <=> opening_of_no_side(COALESCE(NULLIF(TRIM(o.nature), ''), OLD.opbalnat), OLD.org_group)) THEN
            CALL balances_wait();
        END IF;
    END IF//

-- An account that another program deletes while documents name it leaves them to no account (no window of
-- ours deletes one that documents name), and such documents post otherwise: a voucher line, a side of a
-- payment or receipt, a customer's bill, job card or return of no account, the account a note is raised
-- against, the account a card paid into and the account of a bill's or purchase's charge, are the till's; a
-- card account whose bank is gone keeps its takings; a purchase, a note or goods sent back of no account post
-- nothing. What they posted stands in the running
-- totals until the balance correction, which the books are marked for.
CREATE TRIGGER del_led_dbf AFTER DELETE ON led_dbf FOR EACH ROW
    IF EXISTS (SELECT 1 FROM vouchar WHERE ledcode = OLD.ledcode)
       OR EXISTS (SELECT 1 FROM purchase WHERE ledcode = OLD.ledcode)
       OR EXISTS (SELECT 1 FROM return1 WHERE ledcode = OLD.ledcode)
       OR EXISTS (SELECT 1 FROM c_order WHERE ledcode = OLD.ledcode)
       OR EXISTS (SELECT 1 FROM draft WHERE paid_by = OLD.ledcode OR paid_to = OLD.ledcode)
       OR EXISTS (SELECT 1 FROM jcard WHERE lab_blno <> '' AND del_date IS NOT NULL AND LEFT(cname, 1) = ' '
                  AND leading_number(SUBSTRING(cname, 2, 6)) = OLD.ledcode)
       OR EXISTS (SELECT 1 FROM return1 WHERE against = OLD.ledcode AND salepur IN ('L', 'X'))
       OR EXISTS (SELECT 1 FROM pymt_mode WHERE ledcode = OLD.ledcode)
       OR EXISTS (SELECT 1 FROM oth_info WHERE data_code = OLD.ledcode AND src_type IN ('S', 'P')
                  AND ent_type IN ('+', '-'))
       OR EXISTS (SELECT 1 FROM led_dbf card JOIN pymt_mode m ON m.ledcode = card.ledcode
                  WHERE card.balmthd = 'S' AND card.org_group IN ('11', '12')
                    AND leading_number(card.address1) = OLD.ledcode) THEN
        CALL balances_wait();
    END IF//

-- An opening bill changed by another program in what decides what it and the money set against it take
-- (the account window follows its own changes as it saves the account, @account_saved): another side of its
-- party's account (`item_side`: its nature, or its party's opening nature where it has none), another party
-- (`split_joins_own_party`) or another number that the splits name. Where splits stand against it or of it,
-- the books are marked for the balance correction, which works out afresh what each item is paid; the
-- trigger of an opening bill may not write the documents whose own triggers post to the accounts. A change
-- of its amount, number, days or salesman moves no stored figure: every reader takes those as they stand.
-- Given another number, the bill that the splits name is gone: its own split on account goes, as on its
-- delete (`del_op_date`).
CREATE TRIGGER update_op_date AFTER UPDATE ON op_date FOR EACH ROW
    IF @account_saved IS NULL THEN
        IF NOT (NEW.o_rec_no, NEW.ledcode,
                (SELECT opening_of_no_side(COALESCE(NULLIF(TRIM(NEW.nature), ''), l.opbalnat), l.org_group)
                 FROM led_dbf l WHERE l.ledcode = NEW.ledcode))
               <=> (OLD.o_rec_no, OLD.ledcode,
                    (SELECT opening_of_no_side(COALESCE(NULLIF(TRIM(OLD.nature), ''), l.opbalnat), l.org_group)
                     FROM led_dbf l WHERE l.ledcode = OLD.ledcode))
           AND EXISTS (SELECT 1 FROM rct_det s
                       WHERE s.sorc_type = 'O' AND s.sorc_rec = OLD.o_rec_no
                          OR s.vrec_type = 'O' AND s.v_rec_no = OLD.o_rec_no AND s.sorc_type <> 'A') THEN
            CALL balances_wait();
        END IF;
        IF NOT NEW.o_rec_no <=> OLD.o_rec_no THEN
            DELETE FROM rct_det WHERE vrec_type = 'O' AND v_rec_no = OLD.o_rec_no AND sorc_type = 'A';
        END IF;
    END IF//

-- An opening bill deleted by another program while splits stand against it or of it: what it set against other
-- items takes nothing once it is gone, and what was set against it is its document's on account
-- (`settler_stands`), so the books are marked for the balance correction, which works out afresh what each
-- item is paid. Its own split on account, left where an item it was set against went, moves no item's figure
-- and goes with it, as the account window lets all of a bill's splits go before it deletes the bill, which
-- leaves none to mark; the carry puts the receiving year's bills back under the numbers that its money names
-- (@bills_carried).
CREATE TRIGGER del_op_date AFTER DELETE ON op_date FOR EACH ROW
    IF @account_saved IS NULL AND @bills_carried IS NULL THEN
        IF EXISTS (SELECT 1 FROM rct_det s
                   WHERE s.sorc_type = 'O' AND s.sorc_rec = OLD.o_rec_no
                      OR s.vrec_type = 'O' AND s.v_rec_no = OLD.o_rec_no AND s.sorc_type <> 'A') THEN
            CALL balances_wait();
        END IF;
        DELETE FROM rct_det WHERE vrec_type = 'O' AND v_rec_no = OLD.o_rec_no AND sorc_type = 'A';
    END IF//

-- A line that bears a purchase's voucher number decides how that purchase posts (`follow_voucher_line`).
CREATE TRIGGER insert_vouchar AFTER INSERT ON vouchar FOR EACH ROW
BEGIN
    CALL post_voucher_line(1, NEW.ledcode, NEW.cr_dr, NEW.transact, NEW.amount);
    CALL follow_voucher_line(1, NEW.vno, NEW.from_other <=> 'P');
END//

CREATE TRIGGER update_vouchar AFTER UPDATE ON vouchar FOR EACH ROW
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        CALL post_voucher_line(-1, OLD.ledcode, OLD.cr_dr, OLD.transact, OLD.amount);
        CALL post_voucher_line(1, NEW.ledcode, NEW.cr_dr, NEW.transact, NEW.amount);
        -- Turned onto or off its debit side, the line pays the purchases set against it or no longer does,
        -- before a move to another account lets them go as it then stands.
        IF NOT (NEW.cr_dr <=> 'D') <=> (OLD.cr_dr <=> 'D') THEN
            CALL turn_purchases_set_against('V', OLD.v_rec_no, IF(NEW.cr_dr <=> 'D', 1, -1),
                                            settled_owner('', OLD.ledcode));
        END IF;
        -- A line moved to another account by another program sets nothing against the former party's items
        -- and is settled by none of his documents: both stand on account.
        IF NOT NEW.ledcode <=> OLD.ledcode THEN
            IF moved_to_another_party(OLD.ledcode, NEW.ledcode) THEN
                CALL let_former_party_go('V', OLD.v_rec_no, line_side(OLD.cr_dr, OLD.from_other), OLD.ledcode);
            END IF;
        -- Turned by another program from debit to credit on the same account, or back, or put on neither side,
        -- where it posts nothing and its splits take nothing, or back, or made a line of a purchase for itself
        -- (whose splits read the same on either side) or no longer one, it takes as it now stands.
        ELSEIF NOT line_side(NEW.cr_dr, NEW.from_other) <=> line_side(OLD.cr_dr, OLD.from_other)
               AND (line_side(OLD.cr_dr, OLD.from_other) IN ('C', 'D', 'P')
                    OR line_side(NEW.cr_dr, NEW.from_other) IN ('C', 'D', 'P')) THEN
            CALL turn_splits_on_items('V', OLD.v_rec_no, line_side(OLD.cr_dr, OLD.from_other), OLD.ledcode);
        END IF;
        IF NOT (NEW.vno, NEW.from_other) <=> (OLD.vno, OLD.from_other) THEN
            CALL follow_voucher_line(-1, OLD.vno,
                                     OLD.from_other <=> 'P' AND NOT (NEW.vno, NEW.from_other) <=> (OLD.vno, 'P'));
            CALL follow_voucher_line(1, NEW.vno,
                                     NEW.from_other <=> 'P' AND NOT (OLD.vno, OLD.from_other) <=> (NEW.vno, 'P'));
        END IF;
    END IF//

-- The narrations of the whole voucher go with any one of its lines. What other documents set against the
-- line stands on account, as when a note goes (`release_splits_against`), also where another row's trigger
-- deletes the line.
CREATE TRIGGER del_vouchar AFTER DELETE ON vouchar FOR EACH ROW
BEGIN
    CALL post_voucher_line(-1, OLD.ledcode, OLD.cr_dr, OLD.transact, OLD.amount);
    CALL follow_voucher_line(-1, OLD.vno, OLD.from_other <=> 'P');
    DELETE FROM narration WHERE s_no = OLD.vno AND ent_type = 'VO';
    DELETE FROM narration WHERE s_no = OLD.v_rec_no AND ent_type = 'V1';
    CALL splits_of_other_letters_wait('V', OLD.v_rec_no);
    IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = OLD.v_rec_no AND vrec_type = 'V') THEN
        CALL take_splits_off_items_as_they_stood('V', OLD.v_rec_no, line_side(OLD.cr_dr, OLD.from_other),
                                                 OLD.ledcode);
        DELETE FROM rct_det WHERE v_rec_no = OLD.v_rec_no AND vrec_type = 'V';
    END IF;
    DELETE FROM narration WHERE s_no = OLD.vno AND ent_type = 'SO';
    IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.v_rec_no AND sorc_type = 'V') THEN
        -- The release weighs the line as gone, as paying the purchases set against it; a line that stood on
        -- its credit side or on neither paid them nothing, and first becomes one that did. Either way only
        -- its own account's purchases were paid by it, which the row no longer tells.
        IF NOT OLD.cr_dr <=> 'D' THEN
            CALL turn_purchases_set_against('V', OLD.v_rec_no, 1, settled_owner('', OLD.ledcode));
        END IF;
        CALL release_splits_against_of('V', OLD.v_rec_no, settled_owner('', OLD.ledcode));
    END IF;
END//
