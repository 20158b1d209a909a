-- A sale and its lines clear up before they are deleted, because a draw needs its line and its sale to know
-- what to give back.
DELIMITER //

CREATE TRIGGER update_c_order AFTER UPDATE ON c_order FOR EACH ROW
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        -- Goods returned beside a bill are held in its unit, loose units on a retail bill and packs on any
        -- other, and are read in the unit the bill has. A bill with such a return cannot become retail or
        -- stop being so, or the goods would count in the other unit; the return has to go first.
        IF (NEW.sale_type <=> 'R') <> (OLD.sale_type <=> 'R') THEN
            IF EXISTS (SELECT 1 FROM return1 r JOIN return2 l ON l.return_no = r.return_no
                       WHERE r.salepur = 'J' AND r.order_no = NEW.order_no AND NOT r.with_bill <=> 'Y'
                         AND l.salepur = 'R') THEN
                SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
                    'Goods were returned beside this bill: delete that return before making the bill retail or not retail.';
            END IF;
        END IF;
        IF NOT NEW.bil_status <=> OLD.bil_status THEN
            UPDATE bsales SET bil_status = NEW.bil_status WHERE order_no = NEW.order_no;
            UPDATE c_order1 SET not_ef_stk = IF(NEW.bil_status = 'X', 'Y', 'N') WHERE order_no = NEW.order_no;
        END IF;
        -- A bill live again has no draws until its writer draws again: where one of its lines of goods is
        -- left without them, the books are marked for the stock correction at their next opening, which
        -- draws it by the rules (a writer that draws again meanwhile leaves it nothing to do). A vehicle
        -- sale's lines are drawn so only where their item is a vehicle.
        IF NOT NEW.bil_status <=> 'X' AND OLD.bil_status <=> 'X' AND NOT NEW.sale_type <=> 'C'
           AND EXISTS (SELECT 1 FROM c_order1 l WHERE l.order_no = NEW.order_no
                       AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)
                       AND (NOT NEW.sale_type <=> 'V'
                            OR EXISTS (SELECT 1 FROM product1 i WHERE i.item_code = l.item_code AND i.prd_type = 'V'))
                       AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        -- In books kept by batch number a bill's sales count in that stock while it is live and sells goods,
        -- in its own unit, as the stock correction counts them from the documents: a bill cancelled or made
        -- live again, or turned into one that lends cash or sells nothing by number, or into retail or out of
        -- it, leaves that count to the correction at the next opening, whichever program turns it.
        IF (NOT (NEW.bil_status <=> 'X') <=> (OLD.bil_status <=> 'X')
            OR NOT (COALESCE(NEW.sale_type, '') IN ('C', 'O')) <=> (COALESCE(OLD.sale_type, '') IN ('C', 'O'))
            OR NOT (COALESCE(NEW.sale_type, '') IN ('R', 'J')) <=> (COALESCE(OLD.sale_type, '') IN ('R', 'J')))
           AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
           AND EXISTS (SELECT 1 FROM c_order1 l WHERE l.order_no = NEW.order_no
                       AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        -- A bill whose header another program makes retail or not, or whose cases it makes count in the
        -- quantity or not, keeps its lines' draws as they were, while every rebuild draws the lines as the
        -- header now has them take goods out (loose units or packs, the cases by their size or not): where a
        -- line of the bill made retail or not keeps draws, which now count in the other unit, or a line's
        -- draws no longer add up to what it takes out once its cases count or not (`drawn_apart_from`), the
        -- books are marked for the correction at their next opening.
        IF @stock_posted IS NULL AND NOT NEW.bil_status <=> 'X'
           AND (NOT (COALESCE(NEW.sale_type, '') IN ('R', 'J')) <=> (COALESCE(OLD.sale_type, '') IN ('R', 'J'))
                AND EXISTS (SELECT 1 FROM c_order1 l JOIN c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no
                            WHERE l.order_no = NEW.order_no AND NOT l.not_ef_stk <=> 'Y' AND d.quantity <> 0)
                OR NOT (NEW.case_eff <=> 'Y') <=> (OLD.case_eff <=> 'Y')
                AND EXISTS (SELECT 1 FROM c_order1 l WHERE l.order_no = NEW.order_no AND NOT l.not_ef_stk <=> 'Y'
                            AND drawn_apart_from(l.order_no, l.s_rec_no, l.quantity, l.free, l.deal, l.qnt_unit,
                                                 l.case_qnt, l.boxsize, l.casesize))) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        -- What customers brought back of its lines without a batch of their own came back into their draws.
        IF (NEW.bil_status <=> 'X') <> (OLD.bil_status <=> 'X')
           OR (COALESCE(NEW.sale_type, '') IN ('C', 'O')) <> (COALESCE(OLD.sale_type, '') IN ('C', 'O')) THEN
            CALL mark_goods_brought_back_into(NEW.order_no, 0);
        END IF;
        -- A bill cancelled takes nothing of what other documents set against it: that is theirs on account,
        -- and comes off its paid figure on both sides (this side's in `cancel_c_order`), whichever program
        -- cancels it; so too when it becomes a stock issue or a replacement, which owe nothing, or is moved to
        -- another party, whose ledger never held the money that the former party's documents set against it.
        -- A bill that stood cancelled, which took nothing of what another program set against it meanwhile,
        -- or a stock issue or a replacement, made live or given to another party, takes from then on what its
        -- new party's documents set against it (`splits_taken_anew`): the rest is theirs on account, and its
        -- paid figure on both sides follows (this side's in `cancel_c_order`). Only a change of the mark, the
        -- kind or the party is weighed.
        IF NOT (NEW.bil_status, NEW.sale_type, NEW.ledcode) <=> (OLD.bil_status, OLD.sale_type, OLD.ledcode) THEN
            IF sale_lets_splits_go(OLD.bil_status, OLD.sale_type, OLD.ledcode, NEW.bil_status, NEW.sale_type, NEW.ledcode) THEN
                IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.order_no AND sorc_type = 'S') THEN
                    -- What the purchases set against it took while it stood live and owed comes off, though
                    -- it now reads cancelled or a stock issue (`purchase_split_on_items_side`); a stock issue
                    -- or a replacement cancelled took nothing of them.
                    SET @bill_cancelled = IF(sale_owes_nothing(OLD.bil_status, OLD.sale_type), NULL, OLD.order_no);
                    UPDATE bsales SET paid_amt = paid_less(paid_amt, splits_taken_from_party('S', OLD.order_no, bill_owner(OLD.bil_status, OLD.ledcode)))
                    WHERE order_no = OLD.order_no;
                    CALL release_splits_against_of('S', OLD.order_no, bill_owner(OLD.bil_status, OLD.ledcode));
                    SET @bill_cancelled = NULL;
                END IF;
            ELSEIF @splits_follow IS NULL
                   AND settles_otherwise(OLD.bil_status, OLD.ledcode, NEW.bil_status, NEW.ledcode) THEN
                IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.order_no AND sorc_type = 'S') THEN
                    -- What purchases set against it while it owed nothing took nothing, as `cancel_c_order`
                    -- weighs it on the row that still stands so; the block below pays them.
                    SET @bill_owed_nothing = IF(sale_owes_nothing(OLD.bil_status, OLD.sale_type), OLD.order_no, NULL);
                    UPDATE bsales SET paid_amt = paid_amt + splits_taken_anew('S', OLD.order_no, OLD.bil_status, OLD.ledcode, NEW.bil_status, NEW.ledcode)
                    WHERE order_no = OLD.order_no;
                    SET @bill_owed_nothing = NULL;
                    CALL release_splits_of_other_parties('S', OLD.order_no, bill_owner(NEW.bil_status, NEW.ledcode));
                END IF;
            END IF;
            -- Made live again, or an ordinary bill, holding splits that another program's purchases gave it
            -- while it stood cancelled, a stock issue or a replacement, which paid nothing then, it takes those
            -- of the party it now stands on and pays them, on both sides (this side's own figure in
            -- `cancel_c_order`); another supplier's purchase takes nothing of it (`split_joins_party`).
            IF sale_owes_nothing(OLD.bil_status, OLD.sale_type) AND NOT sale_owes_nothing(NEW.bil_status, NEW.sale_type)
               AND EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.order_no AND sorc_type = 'S' AND vrec_type = 'P') THEN
                UPDATE bsales SET paid_amt = paid_amt + set_by_live_purchases('S', OLD.order_no,
                                                                              bill_owner(NEW.bil_status, NEW.ledcode))
                WHERE order_no = OLD.order_no;
                CALL turn_purchases_set_against('S', OLD.order_no, 1, bill_owner(NEW.bil_status, NEW.ledcode));
            END IF;
        END IF;
        -- A bill that lends cash took no goods, so what was returned on or beside it brought none back; what
        -- was returned on a cancelled bill is part of it, and brought none back either, as a cancelled return.
        IF NOT NEW.sale_type <=> OLD.sale_type AND 'C' IN (NEW.sale_type, OLD.sale_type) THEN
            CALL turn_returns_of_bill(NEW.order_no, IF(NEW.sale_type = 'C', -1, 1),
                                      'R' IN (NEW.sale_type, OLD.sale_type), FALSE);
        END IF;
        IF NOT (NEW.sale_type <=> 'C' OR NEW.bil_status <=> 'X') <=> (OLD.sale_type <=> 'C' OR OLD.bil_status <=> 'X') THEN
            CALL turn_returns_of_bill(NEW.order_no, IF(NEW.sale_type <=> 'C' OR NEW.bil_status <=> 'X', -1, 1),
                                      'R' IN (NEW.sale_type, OLD.sale_type), TRUE);
        END IF;
        -- Broken goods brought back on a bill count among the broken stock while the bill is live, also on a
        -- bill that lends cash.
        IF (NEW.bil_status <=> 'X') <> (OLD.bil_status <=> 'X')
           AND EXISTS (SELECT 1 FROM return1 WHERE salepur = 'J' AND order_no = NEW.order_no) THEN
            CALL turn_goods_kept_on(NEW.order_no, 'J', IF(NEW.bil_status <=> 'X', -1, 1));
            CALL turn_conversions_kept_on(NEW.order_no, IF(NEW.bil_status <=> 'X', -1, 1));
        END IF;
        CALL post_sale(-1, OLD.bil_status, OLD.sale_type, OLD.ledcode, OLD.total, OLD.cash, OLD.tcs_amt);
        CALL post_sale(1, NEW.bil_status, NEW.sale_type, NEW.ledcode, NEW.total, NEW.cash, NEW.tcs_amt);
        IF NOT (NEW.bil_status, NEW.sale_type, NEW.ledcode) <=> (OLD.bil_status, OLD.sale_type, OLD.ledcode) THEN
            CALL post_cards(-1, OLD.bil_status, OLD.sale_type, OLD.ledcode, OLD.order_no);
            CALL post_cards(1, NEW.bil_status, NEW.sale_type, NEW.ledcode, NEW.order_no);
        END IF;
        -- The charges paid in cash beside the bill follow whether it takes them.
        IF NOT sale_takes_charges(NEW.bil_status, NEW.sale_type) <=> sale_takes_charges(OLD.bil_status, OLD.sale_type) THEN
            CALL post_cash_charges(IF(sale_takes_charges(NEW.bil_status, NEW.sale_type), 1, -1), TRUE, NEW.order_no);
        END IF;
    END IF//

-- The server lets no trigger write the row it fires on but by its NEW columns, so a bill's own paid figure
-- falls here by what `update_c_order` releases, in the same test.
CREATE TRIGGER cancel_c_order BEFORE UPDATE ON c_order FOR EACH ROW
    IF NOT (NEW.bil_status, NEW.sale_type, NEW.ledcode) <=> (OLD.bil_status, OLD.sale_type, OLD.ledcode) THEN
        IF sale_lets_splits_go(OLD.bil_status, OLD.sale_type, OLD.ledcode, NEW.bil_status, NEW.sale_type, NEW.ledcode) THEN
            IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
                SET NEW.paid_amt = paid_less(NEW.paid_amt, splits_taken_from_party('S', OLD.order_no, bill_owner(OLD.bil_status, OLD.ledcode)));
            END IF;
        ELSEIF @splits_follow IS NULL
               AND settles_otherwise(OLD.bil_status, OLD.ledcode, NEW.bil_status, NEW.ledcode) THEN
            IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
                SET NEW.paid_amt = NEW.paid_amt + splits_taken_anew('S', OLD.order_no, OLD.bil_status, OLD.ledcode, NEW.bil_status, NEW.ledcode);
            END IF;
        END IF;
        IF sale_owes_nothing(OLD.bil_status, OLD.sale_type) AND NOT sale_owes_nothing(NEW.bil_status, NEW.sale_type)
           AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') THEN
            SET NEW.paid_amt = NEW.paid_amt + set_by_live_purchases('S', OLD.order_no,
                                                                    bill_owner(NEW.bil_status, NEW.ledcode));
        END IF;
    END IF//

CREATE TRIGGER del_c_order BEFORE DELETE ON c_order FOR EACH ROW
BEGIN
    CALL post_sale(-1, OLD.bil_status, OLD.sale_type, OLD.ledcode, OLD.total, OLD.cash, OLD.tcs_amt);
    DELETE FROM narration WHERE s_no = OLD.order_no AND ent_type IN ('SP', 'SL');
    DELETE FROM ship_adr WHERE sorc_rec = OLD.order_no AND sorc_type = 'S';
    -- The four kinds left out hang on lines, whose keys can equal this sale's.
    DELETE FROM oth_info WHERE src_rec_no = OLD.order_no
        AND (src_type = 'S' AND ent_type NOT IN ('SLSC', 'SLSR', 'SLOT', 'VEHI')
             OR ent_type IN ('SLTR', 'SLRF', 'SLDR', 'SLMR', 'SLD1', 'SLD2', 'RSDT'));
    UPDATE oth_info SET eff_vat = 'N' WHERE trgt_ord = OLD.order_no AND ent_type = 'CUPN';
    DELETE FROM oth_info WHERE src_rec_no = OLD.order_no AND ent_type = 'CUPN';
    -- What other documents set against the bill is theirs on account, before the returns inside it go;
    -- the carry of challans into the next year takes the bill there with what was set against it.
    IF @splits_follow IS NULL AND EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.order_no AND sorc_type = 'S') THEN
        CALL release_splits_against('S', OLD.order_no);
    END IF;
    DELETE FROM bsales WHERE order_no = OLD.order_no;
    DELETE FROM c_order1 WHERE order_no = OLD.order_no;
    DELETE FROM c_order2 WHERE order_no = OLD.order_no;
    DELETE FROM return1 WHERE order_no = OLD.order_no AND salepur = 'J';
    DELETE FROM sl_cert WHERE order_no = OLD.order_no;
    DELETE FROM rtl_sale WHERE order_no = OLD.order_no;
    DELETE FROM pymt_mode WHERE order_no = OLD.order_no;
    UPDATE jcard SET order_no = 0 WHERE order_no = OLD.order_no;
    INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('c_order', 'ORDER_NO', OLD.order_no);
END//

-- A line that gets its stock effect back stays without draws until its writer draws again. In books kept by
-- batch number a line changed in what that stock counts of it (its bill, item, number, MRP, quantity, box or
-- mark) is counted afresh by the stock correction at the next opening (`sold_by_batch_number`). A line of no
-- bill that a correction of stock takes goods out on has no writer that draws it again but the correction:
-- another program's change of what it takes out (its item, godown, number, MRP, quantities, units, or its
-- mark cleared) leaves its draws as they were, while every rebuild draws it as it now stands, and so marks the
-- books for the correction at their next opening. Its mark set takes its draws away here, as a rebuild does.
-- So does another program's plain change of a bill's line whose draws then no longer add up to what it takes
-- out, a retail line's loose units and whole boxes or another line's packs and cases (`drawn_apart_from`); a writer
-- that saves the bill again takes the line's draws away first and draws it anew, and one that divides a line
-- draws it to fit. A bill's line whose mark another program clears stays without draws, where every rebuild
-- draws it, and marks the books too (`left_undrawn`), as a bill made live again does.
CREATE TRIGGER update_c_order1 AFTER UPDATE ON c_order1 FOR EACH ROW
    IF @godown_move IS NULL AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') THEN
        IF NEW.not_ef_stk = 'Y' AND NOT OLD.not_ef_stk <=> 'Y' THEN
            CALL take_away_draws('S', NEW.s_rec_no, OLD.item_code);
        END IF;
        IF NOT (NEW.not_ef_stk <=> 'Y', NEW.item_code, NEW.order_no) <=> (OLD.not_ef_stk <=> 'Y', OLD.item_code, OLD.order_no) THEN
            CALL mark_goods_brought_back_into(0, NEW.s_rec_no);
        END IF;
        IF NOT (NEW.order_no, NEW.item_code, NEW.batch, NEW.mrp, NEW.tot_qnt, NEW.quantity, NEW.free, NEW.case_qnt,
                NEW.boxsize, NEW.not_ef_stk <=> 'Y')
               <=> (OLD.order_no, OLD.item_code, OLD.batch, OLD.mrp, OLD.tot_qnt, OLD.quantity, OLD.free, OLD.case_qnt,
                    OLD.boxsize, OLD.not_ef_stk <=> 'Y')
           AND (sold_by_batch_number(OLD.order_no, OLD.s_rec_no, OLD.not_ef_stk)
                OR sold_by_batch_number(NEW.order_no, NEW.s_rec_no, NEW.not_ef_stk)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        IF @stock_posted IS NULL AND NOT NEW.not_ef_stk <=> 'Y'
           AND NOT (NEW.order_no, NEW.item_code, NEW.godown_no, NEW.batch, NEW.mrp, NEW.quantity, NEW.free, NEW.deal,
                    NEW.case_qnt, NEW.casesize, NEW.qnt_unit, NEW.boxsize, NEW.not_ef_stk <=> 'Y')
               <=> (OLD.order_no, OLD.item_code, OLD.godown_no, OLD.batch, OLD.mrp, OLD.quantity, OLD.free, OLD.deal,
                    OLD.case_qnt, OLD.casesize, OLD.qnt_unit, OLD.boxsize, OLD.not_ef_stk <=> 'Y')
           AND (corrects_stock_on(OLD.order_no, OLD.s_rec_no) OR corrects_stock_on(NEW.order_no, NEW.s_rec_no)
                OR drawn_apart_from(NEW.order_no, NEW.s_rec_no, NEW.quantity, NEW.free, NEW.deal, NEW.qnt_unit,
                                    NEW.case_qnt, NEW.boxsize, NEW.casesize)
                OR OLD.not_ef_stk <=> 'Y' AND left_undrawn(NEW.order_no, NEW.s_rec_no, NEW.item_code, NEW.quantity,
                                                          NEW.case_qnt, NEW.free)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
    END IF//

-- A writer that takes out many lines at once, such as the carry of challans into a new year, clears what hangs
-- on them itself, a statement for each kind of row over all the lines, and sets the session's @lines_cleared
-- while it deletes them: the trigger then writes only the journal row.
CREATE TRIGGER del_c_order1 BEFORE DELETE ON c_order1 FOR EACH ROW
BEGIN
    IF @lines_cleared IS NULL THEN
        -- The pack rows go first, while the draws still lead to their batches.
        DELETE FROM c_order4 WHERE s_rec_no = OLD.s_rec_no;
        CALL take_away_draws('S', OLD.s_rec_no, OLD.item_code);
        DELETE FROM bsales1 WHERE s_rec_no = OLD.s_rec_no;

        -- In a marker row p_rec_no is the key of a serial, not of a line.
        DELETE FROM purch2 WHERE p_rec_no = OLD.s_rec_no AND ent_type = 'S' AND serial_no NOT LIKE '*$%';
        DELETE FROM purch2 WHERE p_rec_no = OLD.s_rec_no AND ent_type = '4' AND serial_no NOT LIKE '*$%';
        CALL release_serials('S', OLD.s_rec_no);
        CALL release_serials('4', OLD.s_rec_no);
        UPDATE oth_info link JOIN purch2 bought ON bought.pp_rec_no = link.data_code SET bought.stock = 'Y'
        WHERE link.src_rec_no = OLD.s_rec_no AND link.ent_type = 'SLSR';

        DELETE FROM vat_eff WHERE sorc_rec = OLD.s_rec_no AND data_type = 'S';
        DELETE FROM oth_info WHERE src_rec_no = OLD.s_rec_no
            AND (ent_type IN ('SLSR', 'SLOT', 'VEHI') OR ent_type = 'SLSC' AND src_type NOT IN ('R', 'O'));
        DELETE FROM narration WHERE s_no = OLD.s_rec_no AND ent_type IN ('RS', 'SV');
        DELETE FROM oth_info WHERE data_code = OLD.s_rec_no AND ent_type = 'VAN';

        -- The order line that this line filled is pending again, without the rows that were split off it.
        DELETE split FROM order2 filled JOIN order2 split ON split.required = CONCAT('O', filled.o_rec_no)
        WHERE filled.s_rec_no = OLD.s_rec_no;
        DELETE FROM order2 WHERE s_rec_no = OLD.s_rec_no AND required <> '';
        UPDATE order2 SET s_rec_no = 0 WHERE s_rec_no = OLD.s_rec_no;

        DELETE FROM purch_jewel WHERE p_rec_no = OLD.s_rec_no AND rec_type = 'S';
        DELETE FROM than_detail WHERE s_rec_no = OLD.s_rec_no;
        DELETE FROM conv_stk WHERE s_rec_no = OLD.s_rec_no AND s_rec_no <> 0 AND etype <> 'R';
        IF sold_by_batch_number(OLD.order_no, OLD.s_rec_no, OLD.not_ef_stk) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        CALL mark_goods_brought_back_into(0, OLD.s_rec_no);
    END IF;
    INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('c_order1', 'S_REC_NO', OLD.s_rec_no);
END//

CREATE TRIGGER update_bsales AFTER UPDATE ON bsales FOR EACH ROW
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
       AND NOT NEW.bil_status <=> OLD.bil_status THEN
        UPDATE bsales1 SET not_ef_stk = IF(NEW.bil_status = 'X', 'Y', 'N') WHERE order_no = NEW.order_no;
    END IF//

CREATE TRIGGER del_bsales AFTER DELETE ON bsales FOR EACH ROW
    DELETE FROM bsales1 WHERE order_no = OLD.order_no//

-- A card taking posts as soon as it is written; its deletion with its sale takes it out while the sale is there.
CREATE TRIGGER insert_pymt_mode AFTER INSERT ON pymt_mode FOR EACH ROW
    CALL post_card_of_sale(1, NEW.order_no, NEW.ledcode, NEW.amount)//

CREATE TRIGGER update_pymt_mode AFTER UPDATE ON pymt_mode FOR EACH ROW
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        CALL post_card_of_sale(-1, OLD.order_no, OLD.ledcode, OLD.amount);
        CALL post_card_of_sale(1, NEW.order_no, NEW.ledcode, NEW.amount);
    END IF//

CREATE TRIGGER del_pymt_mode AFTER DELETE ON pymt_mode FOR EACH ROW
    CALL post_card_of_sale(-1, OLD.order_no, OLD.ledcode, OLD.amount)//
