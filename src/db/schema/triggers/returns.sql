-- Like a sale, a return and its lines clear up before they are deleted, while their draws can still see them.
DELIMITER //

-- A return that is cancelled gives back what its lines drew, as a cancelled sale does; a note's lines carry
-- no stock. A return that is live again has no draws until its writer draws again: where one of the year's
-- lines that send goods out is left without them, the books are marked for the stock correction at their
-- next opening, which draws it by the rules (a writer that draws again meanwhile leaves it nothing to do).
-- The goods that a return of this year took back leave their batches when it is cancelled, and come back
-- when it is live again; a return inside a retail bill took them back in loose units, as its bill counts.
-- What its conversions took apart of those goods goes and comes back with them, and the stock by batch
-- number counts the goods taken back while the return is live, as their saving counted them. A return moved
-- to another day takes its goods taken back and their conversions with it.
CREATE TRIGGER update_return1 AFTER UPDATE ON return1 FOR EACH ROW
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        -- Its broken goods come into the broken stock as it now stands (`cancel_return1` took them out as it
        -- stood).
        IF NOT (NEW.status <=> 'X', NEW.not_ef_stk <=> 'Y', NEW.date, NEW.retail <=> 'Y', NEW.salepur, NEW.order_no,
                   NEW.with_bill <=> 'Y')
                  <=> (OLD.status <=> 'X', OLD.not_ef_stk <=> 'Y', OLD.date, OLD.retail <=> 'Y', OLD.salepur,
                       OLD.order_no, OLD.with_bill <=> 'Y') THEN
            CALL move_broken_goods_of(NEW.return_no, 1);
        END IF;
        IF NEW.status = 'X' AND NOT OLD.status <=> 'X' AND NEW.salepur NOT IN ('L', 'X') THEN
            CALL take_away_draws_of_return(NEW.return_no, 0);
        END IF;
        -- Goods sent back or written off whose header another program makes retail or not, or of another
        -- kind, keep their lines' draws as they were, while every rebuild draws the lines as the header now
        -- has them send goods out (in loose units or packs, every line or not its breakage): where a line
        -- sends goods out now or keeps draws, the books are marked for the correction at their next opening.
        IF @stock_posted IS NULL AND (NEW.salepur IN ('P', 'K', 'G') OR OLD.salepur IN ('P', 'K', 'G'))
           AND NOT (NEW.retail <=> 'Y', NEW.salepur) <=> (OLD.retail <=> 'Y', OLD.salepur)
           AND EXISTS (SELECT 1 FROM return2 l WHERE l.return_no = NEW.return_no
                       AND (sends_goods_out(NEW.return_no, l.salepur, l.not_ef_stk)
                            OR EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'R'
                                       AND d.s_rec_no = l.rt_rec_no))) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        IF NOT NEW.status <=> 'X' AND OLD.status <=> 'X' AND NEW.salepur IN ('P', 'K', 'G')
           AND NOT NEW.not_ef_stk <=> 'Y'
           AND NEW.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1)
           AND EXISTS (SELECT 1 FROM return2 l WHERE l.return_no = NEW.return_no AND NOT l.not_ef_stk <=> 'Y'
                       AND (NEW.salepur = 'G' OR NEW.salepur = 'P' AND NOT l.salepur <=> 'B'
                            OR NEW.salepur = 'K' AND l.salepur = 'R')
                       AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)
                       AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'R' AND d.s_rec_no = l.rt_rec_no)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        IF (NEW.status <=> 'X') <> (OLD.status <=> 'X') THEN
            CALL take_back_by_batch_number(NEW.return_no, IF(NEW.status <=> 'X', -1, 1));
            -- The rows whose goods they were may bear other letters now, which the correction gives them.
            IF @batch_stock_counted IS NULL AND letters_may_move(NEW.return_no, 0, NOT NEW.status <=> 'X') THEN
                UPDATE schema_version SET correct_stock = 1;
            END IF;
            -- What the return sent out of its batches leaves the stock by batch number as its draws took it,
            -- which the stock correction counts afresh; live again, its lines are drawn by that correction.
            IF NEW.status <=> 'X' AND NEW.salepur IN ('P', 'K', 'G')
               AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
               AND EXISTS (SELECT 1 FROM return2 l WHERE l.return_no = NEW.return_no AND NOT l.not_ef_stk <=> 'Y'
                           AND (NEW.salepur = 'G' OR NEW.salepur = 'P' AND NOT l.salepur <=> 'B'
                                OR NEW.salepur = 'K' AND l.salepur = 'R')) THEN
                UPDATE schema_version SET correct_stock = 1;
            END IF;
        END IF;
        -- Marked on its header alone as moving no stock (outside a sale bill), or no longer, a live return's
        -- goods taken back leave the stock by batch number, or come back, as they would were it cancelled or
        -- made live again; its batches and draws, and what it sent out, the correction at the next opening
        -- counts afresh.
        IF (NEW.not_ef_stk <=> 'Y') <> (OLD.not_ef_stk <=> 'Y') AND NOT NEW.status <=> 'X'
           AND NEW.salepur NOT IN ('J', 'L', 'X') THEN
            CALL count_taken_back_by_batch_number(NEW.return_no, IF(NEW.not_ef_stk <=> 'Y', -1, 1), TRUE);
            IF EXISTS (SELECT 1 FROM return2 l WHERE l.return_no = NEW.return_no AND NOT l.not_ef_stk <=> 'Y'
                       AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)) THEN
                UPDATE schema_version SET correct_stock = 1;
            END IF;
        END IF;
        IF NOT NEW.date <=> OLD.date AND OLD.date <> '' AND NEW.date <> '' AND NEW.salepur NOT IN ('L', 'X') THEN
            CALL move_return_day(NEW.return_no, NEW.date, OLD.date);
        END IF;
        -- Its lines that bring goods back into their sale's batches bring them, or no longer, on another day.
        IF @returns_stocked IS NULL AND @stock_posted IS NULL AND 'S' IN (NEW.salepur, OLD.salepur)
           AND NOT (NEW.status <=> 'X', NEW.not_ef_stk <=> 'Y', NEW.salepur, NEW.date, NEW.retail)
                   <=> (OLD.status <=> 'X', OLD.not_ef_stk <=> 'Y', OLD.salepur, OLD.date, OLD.retail)
           AND EXISTS (SELECT 1 FROM return2 l WHERE l.return_no = NEW.return_no AND l.p_rec_no = 0
                       AND l.sp_rec_no > 0 AND NOT l.salepur <=> 'B' AND NOT l.not_ef_stk <=> 'Y') THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        IF (NEW.status = 'X') <> (OLD.status <=> 'X') AND NEW.date >= (SELECT finyr FROM compinfo LIMIT 1) THEN
            -- What drew on the goods taken back, a sale or a move of them, is left on goods that no longer
            -- came: the stock correction at the next opening draws it where goods stand.
            IF NEW.status = 'X' AND @stock_posted IS NULL
               AND EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON d.p_rec_no = l.p_rec_no
                           WHERE l.return_no = NEW.return_no AND l.p_rec_no > 0) THEN
                UPDATE schema_version SET correct_stock = 1;
            END IF;
            CALL take_back_goods(NEW.return_no, IF(NEW.status = 'X', -1, 1),
                                 NEW.retail = 'Y' OR NEW.salepur = 'J'
                                 AND EXISTS (SELECT 1 FROM c_order WHERE order_no = NEW.order_no
                                             AND sale_type = 'R'));
            IF EXISTS (SELECT 1 FROM conv_stk WHERE etype = 'R' AND conv_id = NEW.return_no)
               AND NOT (NEW.salepur = 'J' AND NEW.with_bill = 'Y'
                        AND EXISTS (SELECT 1 FROM c_order WHERE order_no = NEW.order_no AND bil_status = 'X')
                        OR NEW.salepur = 'K'
                           AND EXISTS (SELECT 1 FROM purchase WHERE pno = NEW.order_no AND inv_stat = 'X')) THEN
                CALL turn_conversions_of(NEW.return_no, IF(NEW.status = 'X', -1, 1));
            END IF;
        END IF;
        CALL post_return(-1, return_status(OLD.return_no, OLD.status, OLD.salepur, OLD.date, OLD.cn_date), OLD.salepur, OLD.credit_nt,
                         OLD.with_bill, OLD.eff_ac, OLD.ledcode, OLD.against, OLD.amount, OLD.add_less, OLD.tcs_amt,
                         note_has_lines(OLD.return_no));
        CALL post_note_lines(-1, return_status(OLD.return_no, OLD.status, OLD.salepur, OLD.date, OLD.cn_date), OLD.salepur, OLD.credit_nt,
                             OLD.ledcode, OLD.against, OLD.is_gst, OLD.return_no);
        CALL post_return(1, return_status(NEW.return_no, NEW.status, NEW.salepur, NEW.date, NEW.cn_date), NEW.salepur, NEW.credit_nt,
                         NEW.with_bill, NEW.eff_ac, NEW.ledcode, NEW.against, NEW.amount, NEW.add_less, NEW.tcs_amt,
                         note_has_lines(NEW.return_no));
        CALL post_note_lines(1, return_status(NEW.return_no, NEW.status, NEW.salepur, NEW.date, NEW.cn_date), NEW.salepur, NEW.credit_nt,
                             NEW.ledcode, NEW.against, NEW.is_gst, NEW.return_no);
        -- A note resumed by another program puts the splits that it kept back on their items; its own figure
        -- rises in `cancel_return1`.
        IF NOT NEW.status <=> 'X' AND OLD.status <=> 'X' AND @splits_moved IS NULL THEN
            IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.return_no AND vrec_type = 'R') THEN
                CALL move_splits_on_items('R', NEW.return_no, 1);
            END IF;
            -- What purchases another program set against it while it stood cancelled paid nothing; it pays
            -- them now where it stands in the supplier's debit.
            IF return_pays_purchases(NEW.salepur, NEW.credit_nt, NEW.eff_ac, NEW.with_bill, NEW.cn_date) THEN
                CALL turn_purchases_set_against('R', NEW.return_no, 1, settled_owner('', NEW.ledcode));
            END IF;
        END IF;
        -- Turned by another program onto the side that pays the purchases set against it or off it (into his
        -- debit, given its credit note or its credit note's day), it pays them or no longer does at once.
        IF NOT NEW.status <=> 'X' AND NOT OLD.status <=> 'X' AND NEW.ledcode <=> OLD.ledcode
           AND @splits_moved IS NULL
           AND NOT return_pays_purchases(NEW.salepur, NEW.credit_nt, NEW.eff_ac, NEW.with_bill, NEW.cn_date)
                   <=> return_pays_purchases(OLD.salepur, OLD.credit_nt, OLD.eff_ac, OLD.with_bill, OLD.cn_date) THEN
            CALL turn_purchases_set_against('R', NEW.return_no,
                                            IF(return_pays_purchases(NEW.salepur, NEW.credit_nt, NEW.eff_ac,
                                                                     NEW.with_bill, NEW.cn_date), 1, -1),
                                            settled_owner('', NEW.ledcode));
        END IF;
        -- Turned by another program into the other kind of note on the party it keeps (a credit note into a
        -- debit note, or one from a company into one to a party), or a return given its credit note or robbed
        -- of it, or its credit note given a day or robbed of it, its splits and those set against it take from
        -- their items as it now stands. Its own splits
        -- come off the bills, purchases and openings as its former kind and side told and go on as it stands
        -- (`turn_note_splits_on_items`); its own figure `cancel_return1` has set. Another note's the server lets
        -- no trigger of a note write: it follows at the next opening (`balances_wait`), as the figures that its
        -- splits under other letters raised. A note, whose turns were left to that correction before, marks
        -- the books still. This system's note window lets the splits go before it saves the kind, so that the
        -- trigger finds none.
        IF NOT NEW.status <=> 'X' AND NOT OLD.status <=> 'X' AND NEW.ledcode <=> OLD.ledcode
           AND NOT (NEW.credit_nt, NEW.salepur, return_side(NEW.salepur, NEW.credit_nt, NEW.eff_ac, NEW.with_bill),
                    NEW.salepur IN ('S', 'C', 'P', 'M') AND NEW.cn_date = '')
                   <=> (OLD.credit_nt, OLD.salepur, return_side(OLD.salepur, OLD.credit_nt, OLD.eff_ac, OLD.with_bill),
                        OLD.salepur IN ('S', 'C', 'P', 'M') AND OLD.cn_date = '')
           AND @splits_moved IS NULL
           AND (EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.return_no AND vrec_type IN ('R', 'B', 'C'))
                OR EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = NEW.return_no AND sorc_type = 'R')) THEN
            CALL splits_of_other_letters_wait('R', NEW.return_no);
            IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.return_no AND vrec_type = 'R'
                                               AND sorc_type <> 'A') THEN
                -- A return of goods whose credit note had no day yet took nothing by its splits.
                CALL turn_note_splits_on_items(NEW.return_no, OLD.salepur, OLD.credit_nt,
                                               IF(OLD.salepur IN ('S', 'C', 'P', 'M') AND OLD.cn_date = '', NULL,
                                                  return_side(OLD.salepur, OLD.credit_nt, OLD.eff_ac,
                                                              OLD.with_bill)),
                                               OLD.ledcode);
            END IF;
            IF 'L' IN (NEW.salepur, OLD.salepur) OR 'X' IN (NEW.salepur, OLD.salepur) THEN
                CALL balances_wait();
            END IF;
        END IF;
    END IF//

-- A note cancelled keeps its splits, so that a resume finds them, but they take nothing from their items
-- meanwhile, and what other documents set against it is theirs on account, whichever program cancels it.
-- The note window moves the splits itself under the session's @splits_moved. This runs before the row is
-- written, while the note still reads live, so that the splits come off what they took; the server lets no
-- trigger write the row it fires on but by its NEW columns, nor another note (whose figure stays until the
-- balance correction). A note moved to another party while it is cancelled, or as it is cancelled or resumed,
-- keeps what it kept as its advance, as a move of the live note leaves its splits: they named the former
-- party's items. What another party's documents set against it took nothing, and comes off nothing
-- (`splits_taken_from_party`). Only a change of the cancel mark or of the party is weighed further.
CREATE TRIGGER cancel_return1 BEFORE UPDATE ON return1 FOR EACH ROW
BEGIN
    -- Whether the change writes the used figure itself, before this trigger moves it.
    DECLARE figure_written BOOL DEFAULT NOT NEW.adj_amt <=> OLD.adj_amt;
    -- A change of what its broken goods count takes them out of the broken stock as it stood, while the
    -- table still holds the row as it was; `update_return1` puts them back as it stands.
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
       AND NOT (NEW.status <=> 'X', NEW.not_ef_stk <=> 'Y', NEW.date, NEW.retail <=> 'Y', NEW.salepur, NEW.order_no,
                NEW.with_bill <=> 'Y')
               <=> (OLD.status <=> 'X', OLD.not_ef_stk <=> 'Y', OLD.date, OLD.retail <=> 'Y', OLD.salepur,
                    OLD.order_no, OLD.with_bill <=> 'Y') THEN
        CALL move_broken_goods_of(OLD.return_no, -1);
    END IF;
    IF NOT (NEW.status <=> 'X', NEW.ledcode) <=> (OLD.status <=> 'X', OLD.ledcode) THEN
        IF @splits_moved IS NULL AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') THEN
            CALL splits_of_other_letters_wait('R', OLD.return_no);
            IF NEW.status <=> 'X' AND NOT OLD.status <=> 'X' THEN
                SET NEW.adj_amt = NEW.adj_amt - IF(OLD.credit_nt = 1, splits_of('R', OLD.return_no), 0)
                                  - splits_taken_as_it_stood(OLD.return_no, OLD.salepur, OLD.credit_nt, OLD.eff_ac,
                                                             OLD.with_bill, OLD.cn_date, OLD.ledcode);
                IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = OLD.return_no AND vrec_type = 'R') THEN
                    CALL take_splits_off_items('R', OLD.return_no);
                END IF;
                IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.return_no AND sorc_type = 'R') THEN
                    CALL release_splits_against('R', OLD.return_no);
                END IF;
                IF moved_to_another_party(OLD.ledcode, NEW.ledcode) THEN
                    CALL keep_splits_on_account('R', OLD.return_no);
                END IF;
            ELSEIF NOT OLD.status <=> 'X' THEN
                -- Moved to another party by another program, it no longer settles the former party's items nor
                -- is settled by his documents: both stand on account, and what they took from it comes off its
                -- figure (another party's money set against it took nothing there, and gives nothing back).
                IF moved_to_another_party(OLD.ledcode, NEW.ledcode) THEN
                    SET NEW.adj_amt = NEW.adj_amt
                                      - splits_taken_as_it_stood(OLD.return_no, OLD.salepur, OLD.credit_nt,
                                                                 OLD.eff_ac, OLD.with_bill, OLD.cn_date, OLD.ledcode);
                    CALL let_former_party_go('R', OLD.return_no, '', OLD.ledcode);
                END IF;
            ELSE
                -- Its kept splits take nothing while it is cancelled, so they turn to its advance before a
                -- resume (`update_return1`) puts them back.
                IF moved_to_another_party(OLD.ledcode, NEW.ledcode) THEN
                    CALL keep_splits_on_account('R', OLD.return_no);
                END IF;
                -- Resumed, it has used its splits as the kind it now stands as tells, whatever kind the same
                -- change gives it.
                -- So has it what the live purchases set against it take, where it pays them now, and what
                -- the other documents of its party that another program set against it while it stood
                -- cancelled take now, on the side it comes to stand on: while cancelled it took nothing.
                IF NOT NEW.status <=> 'X' THEN
                    SET NEW.adj_amt = NEW.adj_amt + IF(NEW.credit_nt = 1, splits_of('R', OLD.return_no), 0)
                                      + splits_taken_on_side(OLD.return_no, NEW.salepur,
                                                             return_side(NEW.salepur, NEW.credit_nt, NEW.eff_ac,
                                                                         NEW.with_bill),
                                                             NEW.salepur IN ('S', 'C', 'P', 'M') AND NEW.cn_date = '',
                                                             settled_owner('', NEW.ledcode))
                                      + IF(return_pays_purchases(NEW.salepur, NEW.credit_nt, NEW.eff_ac,
                                                                 NEW.with_bill, NEW.cn_date),
                                           set_by_live_purchases('R', OLD.return_no,
                                                                 settled_owner('', NEW.ledcode)), 0);
                END IF;
            END IF;
        END IF;
    END IF;
    -- Given its credit note by another program, or robbed of it, or turned into another kind, a live note or
    -- return stands on another side of its party's account (`return_side`): what other documents set against
    -- it takes from it, or stands on account, as the rule tells before and after the change (a return that
    -- reaches no account takes nothing, `splits_taken_on_side`), and its figure follows at once; a move to another party above has let all of it go. A credit note has used its own
    -- splits, on items or as its advance, and any other note none of them. A writer that sets the figure in
    -- the same change (the year's carry bringing a copy up to date) has worked it out itself.
    IF @splits_moved IS NULL AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
       AND NOT NEW.status <=> 'X' AND NOT OLD.status <=> 'X' AND NOT figure_written THEN
        IF NEW.ledcode <=> OLD.ledcode
           AND NOT (return_side(NEW.salepur, NEW.credit_nt, NEW.eff_ac, NEW.with_bill),
                    NEW.salepur IN ('S', 'C', 'P', 'M') AND NEW.cn_date = '')
                   <=> (return_side(OLD.salepur, OLD.credit_nt, OLD.eff_ac, OLD.with_bill),
                        OLD.salepur IN ('S', 'C', 'P', 'M') AND OLD.cn_date = '')
           AND EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.return_no AND sorc_type = 'R') THEN
            SET NEW.adj_amt = NEW.adj_amt
                              + splits_taken_on_side(OLD.return_no, NEW.salepur, return_side(NEW.salepur, NEW.credit_nt,
                                                                                NEW.eff_ac, NEW.with_bill),
                                                     NEW.salepur IN ('S', 'C', 'P', 'M') AND NEW.cn_date = '',
                                                     settled_owner('', OLD.ledcode))
                              - splits_taken_on_side(OLD.return_no, OLD.salepur, return_side(OLD.salepur, OLD.credit_nt,
                                                                                OLD.eff_ac, OLD.with_bill),
                                                     OLD.salepur IN ('S', 'C', 'P', 'M') AND OLD.cn_date = '',
                                                     settled_owner('', OLD.ledcode));
        END IF;
        IF NOT (NEW.credit_nt <=> 1) <=> (OLD.credit_nt <=> 1) THEN
            SET NEW.adj_amt = NEW.adj_amt + IF(NEW.credit_nt <=> 1, 1, -1) * splits_of('R', OLD.return_no);
        END IF;
    END IF;
END//

-- The lines take their own part out as they go, and the last of them puts the note's amount back into its
-- value, so the header takes itself out as if it had no lines.
CREATE TRIGGER del_return1 BEFORE DELETE ON return1 FOR EACH ROW
BEGIN
    CALL post_return(-1, return_status(OLD.return_no, OLD.status, OLD.salepur, OLD.date, OLD.cn_date), OLD.salepur, OLD.credit_nt,
                     OLD.with_bill, OLD.eff_ac, OLD.ledcode, OLD.against, OLD.amount, OLD.add_less, OLD.tcs_amt, FALSE);
    -- What its own splits still raise on their items comes off them as they go, and what other documents set
    -- against it is theirs on account, whichever program deletes it.
    CALL let_splits_go('R', OLD.return_no);
    DELETE FROM tcs_dn WHERE return_no = OLD.return_no;
    DELETE FROM return2 WHERE return_no = OLD.return_no;
    DELETE FROM narration WHERE s_no = OLD.return_no AND ent_type IN ('RT', 'CN');
    -- The four kinds left out hang on lines, whose keys can equal this return's.
    DELETE FROM oth_info WHERE src_rec_no = OLD.return_no AND src_type = 'R'
        AND ent_type NOT IN ('SLSC', 'SLSR', 'SLOT', 'VEHI');
    INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('return1', 'RETURN_NO', OLD.return_no);
END//

-- A note's line posts its value and tax to the note's accounts.
CREATE TRIGGER insert_return2 AFTER INSERT ON return2 FOR EACH ROW
BEGIN
    CALL post_note_line(1, NEW.return_no, 1, leading_number(NEW.prd_amt), NEW.gst, NEW.ic, NEW.vat_amt,
                        leading_number(NEW.cst_amt), NEW.igst_amt);
    CALL mark_goods_brought_back(NEW.return_no, NEW.p_rec_no, NEW.sp_rec_no, NEW.salepur, NEW.not_ef_stk);
    IF @broken_moved IS NULL THEN
        CALL move_broken_goods_between(0, 0, NEW.item_code,
                                       broken_goods_of(NEW.return_no, NEW.salepur, NEW.not_ef_stk, NEW.quantity,
                                                       NEW.free, NEW.deal, NEW.case_qnt, NEW.boxsize));
    END IF;
END//

-- A change that leaves the line's note and amounts alone, such as its godown, would take out and post again
-- the same figures, so it posts nothing.
CREATE TRIGGER update_return2 AFTER UPDATE ON return2 FOR EACH ROW
    IF @godown_move IS NULL THEN
        IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
           AND NOT (NEW.return_no, NEW.prd_amt, NEW.vat_amt, NEW.cst_amt, NEW.igst_amt, NEW.gst, NEW.ic)
                   <=> (OLD.return_no, OLD.prd_amt, OLD.vat_amt, OLD.cst_amt, OLD.igst_amt, OLD.gst, OLD.ic) THEN
            CALL post_note_line(-1, OLD.return_no, IF(NEW.return_no <=> OLD.return_no, NULL, 0),
                                leading_number(OLD.prd_amt), OLD.gst, OLD.ic, OLD.vat_amt,
                                leading_number(OLD.cst_amt), OLD.igst_amt);
            CALL post_note_line(1, NEW.return_no, IF(NEW.return_no <=> OLD.return_no, NULL, 1),
                                leading_number(NEW.prd_amt), NEW.gst, NEW.ic, NEW.vat_amt,
                                leading_number(NEW.cst_amt), NEW.igst_amt);
        END IF;
        -- Its broken goods follow it at once, as the stock correction counts them.
        IF @broken_moved IS NULL AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
           AND NOT (NEW.return_no, NEW.item_code, NEW.salepur, NEW.not_ef_stk, NEW.quantity, NEW.free, NEW.deal,
                    NEW.case_qnt, NEW.boxsize)
                   <=> (OLD.return_no, OLD.item_code, OLD.salepur, OLD.not_ef_stk, OLD.quantity, OLD.free, OLD.deal,
                        OLD.case_qnt, OLD.boxsize) THEN
            CALL move_broken_goods_between(
                OLD.item_code, broken_goods_of(OLD.return_no, OLD.salepur, OLD.not_ef_stk, OLD.quantity, OLD.free,
                                               OLD.deal, OLD.case_qnt, OLD.boxsize),
                NEW.item_code, broken_goods_of(NEW.return_no, NEW.salepur, NEW.not_ef_stk, NEW.quantity, NEW.free,
                                               NEW.deal, NEW.case_qnt, NEW.boxsize));
        END IF;
        -- What a line brings back into its sale's batches follows its goods, its sale and its batch.
        IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
           AND NOT (NEW.return_no, NEW.p_rec_no, NEW.sp_rec_no, NEW.ccode, NEW.salepur, NEW.not_ef_stk,
                    NEW.quantity, NEW.free, NEW.deal, NEW.case_qnt, NEW.boxsize, NEW.casesize, NEW.qnt_unit)
                   <=> (OLD.return_no, OLD.p_rec_no, OLD.sp_rec_no, OLD.ccode, OLD.salepur, OLD.not_ef_stk,
                        OLD.quantity, OLD.free, OLD.deal, OLD.case_qnt, OLD.boxsize, OLD.casesize, OLD.qnt_unit) THEN
            CALL mark_goods_brought_back(OLD.return_no, OLD.p_rec_no, OLD.sp_rec_no, OLD.salepur, OLD.not_ef_stk);
            CALL mark_goods_brought_back(NEW.return_no, NEW.p_rec_no, NEW.sp_rec_no, NEW.salepur, NEW.not_ef_stk);
        END IF;
        -- Goods taken back stand in their batch, and count by batch number, while their line moves stock on a
        -- return that takes them back: another program's change of its mark, its return or its batch leaves
        -- them to the stock correction at the next opening, whichever way stock is kept. The return window
        -- and the export put them where they stand themselves (@returns_stocked).
        IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
           AND @returns_stocked IS NULL AND @stock_posted IS NULL
           AND NOT (NEW.return_no, NEW.p_rec_no, NEW.not_ef_stk <=> 'Y')
                   <=> (OLD.return_no, OLD.p_rec_no, OLD.not_ef_stk <=> 'Y')
           AND EXISTS (SELECT 1 FROM purch1 WHERE p_rec_no IN (NEW.p_rec_no, OLD.p_rec_no) AND p_rec_no > 0
                       AND rec_type = 'G') THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        -- A line sending goods out, changed in what the stock by batch number counts of it, is counted afresh
        -- by the stock correction at the next opening (`sent_out_by_batch_number`).
        IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
           AND NOT (NEW.return_no, NEW.item_code, NEW.batch, NEW.mrp, NEW.salepur, NEW.not_ef_stk <=> 'Y',
                    NEW.quantity, NEW.free, NEW.deal, NEW.case_qnt, NEW.boxsize, NEW.casesize, NEW.qnt_unit)
                   <=> (OLD.return_no, OLD.item_code, OLD.batch, OLD.mrp, OLD.salepur, OLD.not_ef_stk <=> 'Y',
                        OLD.quantity, OLD.free, OLD.deal, OLD.case_qnt, OLD.boxsize, OLD.casesize, OLD.qnt_unit)
           AND (sent_out_by_batch_number(OLD.return_no, OLD.salepur, OLD.not_ef_stk)
                OR sent_out_by_batch_number(NEW.return_no, NEW.salepur, NEW.not_ef_stk)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        -- A line sending goods out that another program marks as moving no stock gives back what its draws
        -- took, as a rebuild draws it on nothing; one whose mark it clears stays without draws, and one whose
        -- quantities or units it changes keeps its draws as they were, where every rebuild draws it as it now
        -- stands: the books are marked for the correction at their next opening, whichever way stock is
        -- kept. The return window takes a line's draws away before it saves the line and draws it afresh
        -- after, so its saves mark the books only where they clear a line's mark. A change of its item or number keeps
        -- its draws, as the rebuild keeps them; the writers that keep the draws fitting (@stock_posted) leave
        -- them as they are.
        IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') AND @stock_posted IS NULL THEN
            IF NEW.not_ef_stk <=> 'Y' AND NOT OLD.not_ef_stk <=> 'Y' THEN
                IF sends_goods_out(OLD.return_no, OLD.salepur, OLD.not_ef_stk) THEN
                    CALL take_away_draws('R', NEW.rt_rec_no, OLD.item_code);
                END IF;
            ELSEIF sends_goods_out(NEW.return_no, NEW.salepur, NEW.not_ef_stk)
                   AND NOT (NEW.return_no, NEW.salepur, NEW.not_ef_stk <=> 'Y', NEW.quantity, NEW.free, NEW.deal,
                            NEW.case_qnt, NEW.boxsize, NEW.casesize, NEW.qnt_unit)
                           <=> (OLD.return_no, OLD.salepur, OLD.not_ef_stk <=> 'Y', OLD.quantity, OLD.free,
                                OLD.deal, OLD.case_qnt, OLD.boxsize, OLD.casesize, OLD.qnt_unit)
                   AND IF(OLD.not_ef_stk <=> 'Y',
                          NOT EXISTS (SELECT 1 FROM c_order3 WHERE rec_type = 'R' AND s_rec_no = NEW.rt_rec_no),
                          EXISTS (SELECT 1 FROM c_order3 WHERE rec_type = 'R' AND s_rec_no = NEW.rt_rec_no)) THEN
                UPDATE schema_version SET correct_stock = 1;
            END IF;
        END IF;
    END IF//

CREATE TRIGGER del_return2 BEFORE DELETE ON return2 FOR EACH ROW
BEGIN
    -- What the batch brought in, as its saving counted it into the stock by batch number.
    DECLARE taken_back DECIMAL(20,4) DEFAULT (
        SELECT cal_purch1_qnt(quantity, free, deal, boxsize, casesize, short_qnt, l_qnt) FROM purch1
        WHERE p_rec_no = OLD.p_rec_no);
    -- The batch's own item, number and MRP, which another program may have changed since the line was saved.
    DECLARE batch_item INT DEFAULT (SELECT item_code FROM purch1 WHERE p_rec_no = OLD.p_rec_no);
    DECLARE batch_no VARCHAR(64) DEFAULT (SELECT batch FROM purch1 WHERE p_rec_no = OLD.p_rec_no);
    DECLARE batch_mrp DECIMAL(20,4) DEFAULT (SELECT mrp FROM purch1 WHERE p_rec_no = OLD.p_rec_no);

    CALL post_note_line(-1, OLD.return_no, 1, leading_number(OLD.prd_amt), OLD.gst, OLD.ic, OLD.vat_amt,
                        leading_number(OLD.cst_amt), OLD.igst_amt);
    -- Its broken goods leave the broken stock, while its return still stands.
    IF @broken_moved IS NULL THEN
        CALL move_broken_goods_between(OLD.item_code,
                                       broken_goods_of(OLD.return_no, OLD.salepur, OLD.not_ef_stk, OLD.quantity,
                                                       OLD.free, OLD.deal, OLD.case_qnt, OLD.boxsize), 0, 0);
    END IF;

    CALL take_away_draws('R', OLD.rt_rec_no, OLD.item_code);
    CALL mark_goods_brought_back(OLD.return_no, OLD.p_rec_no, OLD.sp_rec_no, OLD.salepur, OLD.not_ef_stk);
    IF sent_out_by_batch_number(OLD.return_no, OLD.salepur, OLD.not_ef_stk) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
    IF OLD.p_rec_no > 0 THEN
        -- What drew on the goods taken back is left on no batch, for the stock correction to draw.
        CALL mark_draws_left_on(OLD.p_rec_no);
        UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = OLD.p_rec_no;
        -- Goods returned on or beside a bill lending cash never left, and were not counted as come in; nor
        -- were those kept on a cancelled bill, nor those of a cancelled return, which left as it was
        -- cancelled, nor those of a line that moves no stock, by its own mark or its return's
        -- (`returned_goods_stay_out`). They come out under the batch's item, number and MRP, as a correction
        -- of books kept by batch number counts them, or where there is no such figure under the line's, which
        -- counted them in.
        IF NOT EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = OLD.return_no AND r.status = 'X')
           AND NOT returned_goods_stay_out(OLD.return_no, FALSE, OLD.not_ef_stk) THEN
            -- The row whose goods they were may bear other letters now, which the correction gives it
            -- unless the writer counts that stock afresh itself.
            IF @batch_stock_counted IS NULL AND letters_may_move(OLD.return_no, OLD.rt_rec_no, FALSE) THEN
                UPDATE schema_version SET correct_stock = 1;
            END IF;
            IF EXISTS (SELECT 1 FROM batch_stock WHERE item_code = batch_item AND batch = batch_no
                       AND mrp = batch_mrp) THEN
                UPDATE batch_stock SET rcvd_qnt = rcvd_qnt - COALESCE(taken_back, 0)
                WHERE item_code = batch_item AND batch = batch_no AND mrp = batch_mrp;
            ELSE
                UPDATE batch_stock SET rcvd_qnt = rcvd_qnt - COALESCE(taken_back, 0)
                WHERE item_code = OLD.item_code AND batch = OLD.batch AND mrp = OLD.mrp;
            END IF;
        END IF;
    END IF;
    DELETE FROM narration WHERE s_no = OLD.rt_rec_no AND ent_type = 'BS';
    DELETE FROM purch1 WHERE p_rec_no = OLD.p_rec_no;
    DELETE FROM oth_info WHERE src_rec_no = OLD.rt_rec_no AND src_type = 'R' AND ent_type = 'SLSC';
    -- In a marker row p_rec_no is the key of a serial, not of a line.
    DELETE FROM purch2 WHERE p_rec_no = OLD.rt_rec_no AND ent_type = 'R' AND serial_no NOT LIKE '*$%';
    CALL release_serials('R', OLD.rt_rec_no);
    INSERT INTO delete_log (table_name, p_key, key_value) VALUES ('return2', 'RT_REC_NO', OLD.rt_rec_no);
END//

CREATE TRIGGER del_claim1 BEFORE DELETE ON claim1 FOR EACH ROW
    DELETE FROM claim2 WHERE claim_no = OLD.claim_no//
