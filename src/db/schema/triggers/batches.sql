-- Stock flows one way: a draw lowers its batch, the batch is copied to its side B twin, and each of the two
-- moves the item's totals of its side.
--
-- Here and in the other files, an update trigger stays out of an update that sets online_status to anything
-- but 'E': that is the online copy marking a row, not a change of the books.
--
-- The update triggers of the lines that a godown can hold also stay out while the session's @godown_move is
-- set: such a move changes nothing that they post, and the mover marks the rows for the online copy itself.
-- The flag is tested in an IF of its own, since the server readies the whole condition of an IF, every
-- column named in it, before it weighs any part; on a move of every line that readying is most of the cost.
-- The triggers of batches, twins and draws stay out as well while the session's @stock_posted is set: a writer
-- of many of them that works out what they hold itself writes the twins and the items' totals too.
DELIMITER //

-- The item's totals follow what is left of the batch. An update that changes the quantities and leaves the
-- remainder alone moves them by the difference of the quantities, but for a batch that a transfer made.
CREATE TRIGGER update_purch1 AFTER UPDATE ON purch1 FOR EACH ROW
    IF @godown_move IS NULL AND @stock_posted IS NULL THEN
    -- In books kept by batch number the stock by batch number counts a batch, and what lines drew on it,
    -- under its item, number and printed price: a change of any of them leaves a figure that only the stock
    -- correction knows, so it marks the books for that correction at their next opening, unless its writer
    -- counts that stock afresh itself. So does a change of its letters, expiry or rate where the row of its
    -- label bears those it had, which may be its own (`bears_letters_of`); goods taken back and parts are
    -- kept by their savers.
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') AND @batch_stock_counted IS NULL
       AND (NOT NEW.batch <=> OLD.batch OR NOT ROUND(NEW.mrp, 2) <=> ROUND(OLD.mrp, 2)
            OR NOT NEW.item_code <=> OLD.item_code
            OR NEW.rec_type NOT IN ('G', 'J')
               AND NOT (BINARY NEW.batch, NEW.exp_dt, ROUND(NEW.wh_sl_rate, 2))
                       <=> (BINARY OLD.batch, OLD.exp_dt, ROUND(OLD.wh_sl_rate, 2))
               AND bears_letters_of(OLD.item_code, OLD.batch, OLD.mrp, OLD.exp_dt, OLD.wh_sl_rate))
       AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
    -- A line brings nothing while it stands on a cancelled purchase, and a line that moves no stock holds
    -- nothing: what a line moved onto such a purchase or off one, or given that mark or spared it, holds then,
    -- what draws on it and, in books kept by batch number, what that stock counts of it are the stock
    -- correction's to put where goods stand, so another program's plain change of its purchase or its mark
    -- marks the books for that correction at their next opening. A line that brings nothing stands alike
    -- either way; so does a line of a cancelled purchase given or spared the mark (our writers mark the lines
    -- of a purchase that they cancel once its batches are empty and what drew on them draws elsewhere), and
    -- a line given the mark that holds nothing and that nothing draws on, but in books kept by batch number.
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
       AND NOT (NEW.pno, NEW.not_ef_stk <=> 'Y', NEW.in_transit <=> 'Y')
               <=> (OLD.pno, OLD.not_ef_stk <=> 'Y', OLD.in_transit <=> 'Y')
       AND NEW.rec_type NOT IN ('T', 'G', 'J') THEN
    BEGIN
        DECLARE was_cancelled BOOL DEFAULT EXISTS (SELECT 1 FROM purchase
                                                   WHERE pno = OLD.pno AND OLD.pno <> 0 AND inv_stat = 'X');
        DECLARE is_cancelled BOOL DEFAULT EXISTS (SELECT 1 FROM purchase
                                                  WHERE pno = NEW.pno AND NEW.pno <> 0 AND inv_stat = 'X');
        IF NOT was_cancelled <=> is_cancelled AND NEW.rec_type <> 'O' AND NOT NEW.not_ef_stk <=> 'Y'
           AND cal_purch1_qnt(NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.casesize, NEW.short_qnt,
                              NEW.l_qnt) <> 0 THEN
            CALL mark_goods_apart_from_their_batch(FALSE);
        ELSEIF NOT is_cancelled AND NOT (NEW.not_ef_stk <=> 'Y') <=> (OLD.not_ef_stk <=> 'Y') THEN
            IF NEW.not_ef_stk <=> 'Y'
               AND (NEW.stock <> 0 OR NEW.stock1 <> 0
                    OR EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = NEW.p_rec_no)) THEN
                CALL mark_goods_apart_from_their_batch(FALSE);
            -- An opening line spared the mark brings its goods again while it still holds nothing of them
            -- (a purchase's line so spared is weighed below, with one made live by its purchase's mark).
            ELSEIF NEW.rec_type = 'O' AND NOT NEW.not_ef_stk <=> 'Y' AND NEW.stock = 0 AND NEW.stock1 = 0
                   AND NOT NEW.in_transit <=> 'Y'
                   AND cal_purch1_qnt(NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.casesize, NEW.short_qnt,
                                      NEW.l_qnt) <> 0 THEN
                CALL mark_goods_apart_from_their_batch(FALSE);
            ELSEIF cal_purch1_qnt(NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.casesize, NEW.short_qnt,
                                  NEW.l_qnt) <> 0
                   AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1) THEN
                CALL mark_goods_apart_from_their_batch(TRUE);
            END IF;
        ELSEIF NEW.in_transit <=> 'Y' AND NOT OLD.in_transit <=> 'Y'
               AND EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = NEW.p_rec_no) THEN
            -- Goods in transit are not there to draw on: what drew on them draws where goods stand.
            CALL mark_goods_apart_from_their_batch(FALSE);
        ELSEIF OLD.in_transit <=> 'Y' AND NOT NEW.in_transit <=> 'Y' AND NOT is_cancelled
               AND NOT NEW.not_ef_stk <=> 'Y' AND goods_wait_for(NEW.item_code) THEN
            -- Goods come in from transit are there to draw on: what of their item waits for goods takes them.
            CALL mark_goods_apart_from_their_batch(FALSE);
        END IF;
    END;
    END IF;
    -- The batch that a godown move made holds what the move brought only while it moves stock and is not in
    -- transit, and a move into a batch that moves no stock moves nothing, a serial's pack neither: another
    -- program's plain change of either mark, on such a batch holding goods or drawn on, or of a move that drew
    -- on a batch, leaves the batches to the stock correction, which it marks the books for; so does one that
    -- leaves the batch with neither mark while its move draws on no batch, as the move into nothing did,
    -- which the correction draws on the goods that it finds.
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') AND NEW.rec_type = 'T'
       AND NOT (NEW.not_ef_stk <=> 'Y', NEW.in_transit <=> 'Y') <=> (OLD.not_ef_stk <=> 'Y', OLD.in_transit <=> 'Y')
       AND (NEW.stock <> 0 OR NEW.stock1 <> 0 OR EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = NEW.p_rec_no)
            OR EXISTS (SELECT 1 FROM gud_tran t JOIN c_order3 d ON d.rec_type = 'T' AND d.s_rec_no = t.t_rec_no
                       WHERE t.n_p_rec_no = NEW.p_rec_no
                         AND (d.p_rec_no <> 0
                              OR d.quantity <> 0 AND NOT NEW.not_ef_stk <=> 'Y'
                                 AND NOT NEW.in_transit <=> 'Y'))) THEN
        CALL mark_goods_apart_from_their_batch(FALSE);
    END IF;
    -- One test passes over an update that leaves all that is posted alone.
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
       AND NOT (NEW.stock, NEW.stock1, NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.short_qnt, NEW.l_qnt,
                NEW.item_code, NEW.casesize, NEW.not_ef_stk)
               <=> (OLD.stock, OLD.stock1, OLD.quantity, OLD.free, OLD.deal, OLD.boxsize, OLD.short_qnt,
                    OLD.l_qnt, OLD.item_code, OLD.casesize, OLD.not_ef_stk) THEN
    BEGIN
        DECLARE restocked BOOL DEFAULT NOT (NEW.stock, NEW.stock1) <=> (OLD.stock, OLD.stock1);
        DECLARE resized BOOL DEFAULT
            NOT (NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.short_qnt, NEW.l_qnt)
            <=> (OLD.quantity, OLD.free, OLD.deal, OLD.boxsize, OLD.short_qnt, OLD.l_qnt);
        -- A statement that reads the twin while it changes lines lets no trigger write the twin (`update_stock`).
        DECLARE CONTINUE HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;

        IF (NEW.item_code, NEW.casesize, NEW.not_ef_stk) <=> (OLD.item_code, OLD.casesize, OLD.not_ef_stk) THEN
            -- As a draw does: the remainder moves within the same item, by the difference, in one write.
            IF restocked AND NEW.not_ef_stk <> 'Y' THEN
                CALL move_remainder('A', NEW.item_code, OLD.stock, OLD.stock1, NEW.stock, NEW.stock1,
                                    NEW.casesize);
                -- Goods written into a line with its quantities, as another program raises what it brought,
                -- are there to draw on for its item: what of it waits for goods takes them, as the correction
                -- draws it by the allocation's rules. Draws move the remainder alone, and the savers of goods
                -- taken back, parts and moves keep their own batches.
                IF resized AND (NEW.stock > OLD.stock OR NEW.stock1 > OLD.stock1)
                   AND NEW.rec_type NOT IN ('T', 'G', 'J') AND NOT NEW.in_transit <=> 'Y'
                   AND NOT EXISTS (SELECT 1 FROM purchase WHERE pno = NEW.pno AND NEW.pno <> 0 AND inv_stat = 'X')
                   AND goods_wait_for(NEW.item_code) THEN
                    UPDATE schema_version SET correct_stock = 1;
                END IF;
            END IF;
        ELSE
            -- An empty remainder, such as that of a batch getting its first stock, posts nothing; it is
            -- not passed on, since the call alone costs about as much as a posting.
            IF OLD.not_ef_stk <> 'Y' AND (OLD.stock <> 0 OR OLD.stock1 <> 0) THEN
                CALL post_remainder('-', 'A', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize);
            END IF;
            IF NEW.not_ef_stk <> 'Y' AND (NEW.stock <> 0 OR NEW.stock1 <> 0) THEN
                CALL post_remainder('+', 'A', NEW.item_code, NEW.stock, NEW.stock1, NEW.casesize);
            END IF;
            -- A line of a live purchase that moves stock again holding nothing of what it brought (its
            -- purchase made live by its mark before its lines were) gets its goods from the stock
            -- correction: this trigger cannot write its own row.
            IF OLD.not_ef_stk = 'Y' AND NEW.not_ef_stk <> 'Y' AND NOT restocked AND NEW.stock = 0 AND NEW.stock1 = 0
               AND NEW.rec_type NOT IN ('O', 'T', 'G') THEN
                IF cal_purch1_qnt(NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.casesize, NEW.short_qnt,
                                  NEW.l_qnt) <> 0
                   AND EXISTS (SELECT 1 FROM purchase WHERE pno = NEW.pno AND NOT inv_stat <=> 'X') THEN
                    UPDATE schema_version SET correct_stock = 1;
                END IF;
            END IF;
            -- Spared the mark holding its goods in the same change, or moved to another item with them, it is
            -- there to draw on for its item: what of it waits for goods takes them, as the correction draws it
            -- by the allocation's rules.
            IF (OLD.not_ef_stk = 'Y' OR NOT NEW.item_code <=> OLD.item_code) AND NEW.not_ef_stk <> 'Y'
               AND (NEW.stock > 0 OR NEW.stock1 > 0) AND NOT NEW.in_transit <=> 'Y'
               AND goods_wait_for(NEW.item_code) THEN
                UPDATE schema_version SET correct_stock = 1;
            END IF;
        END IF;

        IF resized AND restocked THEN
            -- The quantities go along, so that the twin stays a copy of its line.
            UPDATE bpurch1 SET stock = NEW.stock, stock1 = NEW.stock1, quantity = NEW.quantity, free = NEW.free,
                               deal = NEW.deal, boxsize = NEW.boxsize, short_qnt = NEW.short_qnt,
                               l_qnt = NEW.l_qnt
            WHERE p_rec_no = NEW.p_rec_no;
        ELSEIF restocked THEN
            UPDATE bpurch1 SET stock = NEW.stock, stock1 = NEW.stock1 WHERE p_rec_no = NEW.p_rec_no;
        -- A transfer's batch holds what its transfer's draws move into it, whatever its quantities say.
        -- A line of a purchase cancelled on its header holds nothing, whatever its quantities.
        ELSEIF resized AND NEW.not_ef_stk <> 'Y' AND NEW.rec_type <> 'T'
               AND NOT EXISTS (SELECT 1 FROM purchase WHERE pno = NEW.pno AND NEW.pno <> 0 AND inv_stat = 'X') THEN
            CALL update_stock(NEW.item_code, OLD.quantity, OLD.free, OLD.deal, OLD.boxsize, NEW.casesize,
                              OLD.short_qnt, OLD.l_qnt, '', '-', 'A', 0, '');
            CALL update_stock(NEW.item_code, NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.casesize,
                              NEW.short_qnt, NEW.l_qnt, '', '+', 'A', 0, '');
            -- The twin stays a copy of its line, as on a change of the remainder beside the quantities, so that
            -- side B reads the goods that its remainder follows.
            UPDATE bpurch1 SET quantity = NEW.quantity, free = NEW.free, deal = NEW.deal, boxsize = NEW.boxsize,
                               short_qnt = NEW.short_qnt, l_qnt = NEW.l_qnt
            WHERE p_rec_no = NEW.p_rec_no
              AND NOT (quantity, free, deal, boxsize, short_qnt, l_qnt)
                      <=> (NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.short_qnt, NEW.l_qnt);
            -- The item moves by the line, and the batch, its twin and the stock by batch number still hold
            -- what the line left before: our writers of purchase lines move the remainder with the
            -- quantities, so only another program's plain change of a line's goods comes here, and the stock
            -- correction at the next opening puts them where the line now puts them. Batches of goods taken
            -- back and of conversions are kept by their savers.
            IF NEW.rec_type NOT IN ('G', 'J') THEN
                CALL mark_goods_apart_from_their_batch(FALSE);
            END IF;
        END IF;
    END;
    END IF;
    END IF//

-- A line or twin written by another program holding goods posts nothing by itself: its item's side, and in
-- books kept by batch number the stock by batch number, lack what it holds until the stock correction at the
-- next opening counts it. Our own writers write a line bare and then its goods by an update that the update
-- trigger posts, or post what they write themselves (@stock_posted).
CREATE TRIGGER insert_purch1 AFTER INSERT ON purch1 FOR EACH ROW
    IF NOT NEW.not_ef_stk <=> 'Y'
       AND (NEW.stock <> 0 OR NEW.stock1 <> 0
            OR cal_purch1_qnt(NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.casesize, NEW.short_qnt,
                              NEW.l_qnt) <> 0) THEN
        -- A line written onto a cancelled purchase brings nothing, and holding nothing it stands as the
        -- correction counts it.
        IF NEW.stock <> 0 OR NEW.stock1 <> 0 OR NEW.pno = 0 OR NEW.rec_type IN ('O', 'T', 'G', 'J')
           OR NOT EXISTS (SELECT 1 FROM purchase WHERE pno = NEW.pno AND inv_stat = 'X') THEN
            CALL mark_goods_apart_from_their_batch(FALSE);
        END IF;
    END IF//

CREATE TRIGGER insert_bpurch1 AFTER INSERT ON bpurch1 FOR EACH ROW
    IF NOT NEW.not_ef_stk <=> 'Y' AND (NEW.stock <> 0 OR NEW.stock1 <> 0) THEN
        CALL mark_goods_apart_from_their_batch(FALSE);
    END IF//

-- What drew on a batch that goes is left on no batch below: a sale, a return or a transfer out of it (which
-- keeps its goods in the batch that it made, which no trigger of this table may write) is the stock
-- correction's to draw where goods stand at the next opening.
CREATE TRIGGER del_purch1 AFTER DELETE ON purch1 FOR EACH ROW
BEGIN
    IF OLD.not_ef_stk <> 'Y' THEN
        CALL post_remainder('-', 'A', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize);
    END IF;
    IF @stock_posted IS NULL AND EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = OLD.p_rec_no) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
    -- Its remainder leaves the item and its twin side B, but in books kept by batch number the stock by batch
    -- number still counts what the line brought, until the stock correction counts it again. That stock never
    -- counted a line of a cancelled purchase, nor of the cancelled purchase whose deletion deletes it
    -- (@cancelled_purchase_gone), whose header is gone already.
    IF NOT OLD.not_ef_stk <=> 'Y' AND OLD.rec_type NOT IN ('T', 'G', 'J')
       AND cal_purch1_qnt(OLD.quantity, OLD.free, OLD.deal, OLD.boxsize, OLD.casesize, OLD.short_qnt,
                          OLD.l_qnt) <> 0
       AND NOT (OLD.pno <> 0 AND (OLD.pno <=> @cancelled_purchase_gone
                                  OR EXISTS (SELECT 1 FROM purchase WHERE pno = OLD.pno AND inv_stat = 'X')))
       AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1) THEN
        CALL mark_goods_apart_from_their_batch(TRUE);
    -- One that brought nothing gives that stock no figure, but the row of its label may bear its letters.
    ELSEIF OLD.rec_type NOT IN ('G', 'J') AND @batch_stock_counted IS NULL
           AND bears_letters_of(OLD.item_code, OLD.batch, OLD.mrp, OLD.exp_dt, OLD.wh_sl_rate)
           AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1) THEN
        CALL mark_goods_apart_from_their_batch(TRUE);
    END IF;
    DELETE FROM narration WHERE s_no = OLD.p_rec_no AND ent_type IN ('P3', 'P1');
    DELETE FROM purch2 WHERE p_rec_no = OLD.p_rec_no AND ent_type IN ('P', '2', 'K');
    DELETE FROM bpurch1 WHERE p_rec_no = OLD.p_rec_no;
    DELETE FROM vat_eff WHERE sorc_rec = OLD.p_rec_no AND data_type = 'P';
    DELETE FROM stk_eff WHERE p_rec_no = OLD.p_rec_no;
    UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = OLD.p_rec_no;
    DELETE FROM purch4 WHERE p_rec_no = OLD.p_rec_no;
    DELETE FROM purch_jewel WHERE p_rec_no = OLD.p_rec_no AND rec_type = 'P';
    DELETE FROM bilty WHERE p_rec_no = OLD.p_rec_no;
END//

-- Side B follows only what is left of the twin, which is always what is left of its line: a twin made for a
-- batch that has been sold out brings nothing, whatever its quantities. A twin that moves no stock counts on
-- neither side, as the stock correction counts it. That correction gives a twin whose line nothing drew on
-- what its own quantities bring, so another program's plain change of a twin's quantities alone (ours move
-- its remainder with them, or leave them) marks the books for it at their next opening.
CREATE TRIGGER update_bpurch1 AFTER UPDATE ON bpurch1 FOR EACH ROW
    IF @godown_move IS NULL AND @stock_posted IS NULL THEN
        IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
           AND NOT NEW.not_ef_stk <=> 'Y' AND NEW.rec_type NOT IN ('T', 'G')
           AND (NEW.stock, NEW.stock1) <=> (OLD.stock, OLD.stock1)
           AND NOT (NEW.quantity, NEW.free, NEW.deal, NEW.boxsize, NEW.short_qnt, NEW.l_qnt)
                   <=> (OLD.quantity, OLD.free, OLD.deal, OLD.boxsize, OLD.short_qnt, OLD.l_qnt) THEN
            CALL mark_goods_apart_from_their_batch(FALSE);
        END IF;
        IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
           AND NOT (NEW.stock, NEW.stock1, NEW.item_code, NEW.casesize, NEW.not_ef_stk)
                   <=> (OLD.stock, OLD.stock1, OLD.item_code, OLD.casesize, OLD.not_ef_stk) THEN
            IF (NEW.item_code, NEW.casesize, NEW.not_ef_stk) <=> (OLD.item_code, OLD.casesize, OLD.not_ef_stk) THEN
                IF NEW.not_ef_stk <> 'Y' THEN
                    CALL move_remainder('B', NEW.item_code, OLD.stock, OLD.stock1, NEW.stock, NEW.stock1,
                                        NEW.casesize);
                END IF;
            ELSE
                IF OLD.not_ef_stk <> 'Y' AND (OLD.stock <> 0 OR OLD.stock1 <> 0) THEN
                    CALL post_remainder('-', 'B', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize);
                END IF;
                IF NEW.not_ef_stk <> 'Y' AND (NEW.stock <> 0 OR NEW.stock1 <> 0) THEN
                    CALL post_remainder('+', 'B', NEW.item_code, NEW.stock, NEW.stock1, NEW.casesize);
                END IF;
            END IF;
        END IF;
    END IF//

CREATE TRIGGER del_bpurch1 AFTER DELETE ON bpurch1 FOR EACH ROW
    IF OLD.not_ef_stk <> 'Y' THEN
        CALL post_remainder('-', 'B', OLD.item_code, OLD.stock, OLD.stock1, OLD.casesize);
    END IF//

-- A draw on no batch mostly moves nothing, and only a sale's ever does. Testing that here, as post_draw does,
-- spares the call, which costs more than the test, when a writer inserts many such draws at once. Such a
-- writer can spare the test too: it reads the settings once in its transaction, which then sees them so to its
-- end, and where they say that estimates move no stock it sets the session's @estimates_move_no_stock while
-- it writes.
CREATE TRIGGER add_c_order3 AFTER INSERT ON c_order3 FOR EACH ROW
    IF @stock_posted IS NULL THEN
    IF NEW.p_rec_no > 0
       OR NEW.rec_type = 'S' AND @estimates_move_no_stock IS NULL
          AND EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1) THEN
        CALL post_draw('-', NEW.rec_type, NEW.s_rec_no, NEW.p_rec_no, NEW.quantity);
    END IF;
    IF NEW.rec_type = 'S' AND goods_brought_back_of(NEW.s_rec_no) THEN
        CALL move_goods_brought_back_with(NEW.s_rec_no, NEW.auto_id, 0, 0, NEW.p_rec_no, NEW.quantity);
    END IF;
    END IF//

-- While @draws_rewritten is set, a rebuild that works out what every batch holds itself writes new draws over
-- the rows of draws that go, so that each is one change for the online copy in place of a deletion and a row.
CREATE TRIGGER upd_c_order3 AFTER UPDATE ON c_order3 FOR EACH ROW
    IF @draws_rewritten IS NULL THEN
    IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
        -- A batch that is being deleted gets nothing back: the server would refuse even an update of no row.
        IF OLD.p_rec_no = 0 OR EXISTS (SELECT 1 FROM purch1 WHERE p_rec_no = OLD.p_rec_no) THEN
            CALL post_draw('+', OLD.rec_type, OLD.s_rec_no, OLD.p_rec_no, OLD.quantity);
        END IF;
        CALL post_draw('-', NEW.rec_type, NEW.s_rec_no, NEW.p_rec_no, NEW.quantity);
        -- A draw moved from one batch to another takes its share of the goods brought back along, whoever
        -- moves it; another program's change of its quantity or its line changes the shares of the line's
        -- other draws too, and a waiting draw that another program gives a batch (the estimates' conversion,
        -- the return window serving waiting sales) takes its share into it. A draw sent to no batch, by
        -- another program or as the routines send those of a batch that goes, takes its share beside it: a
        -- batch that is being deleted has taken the share out with its remainder, which gives it nothing
        -- back.
        IF NEW.rec_type = 'S' AND OLD.rec_type = 'S' AND NEW.s_rec_no = OLD.s_rec_no THEN
            IF (NEW.quantity = OLD.quantity AND OLD.p_rec_no > 0 AND NEW.p_rec_no > 0
                AND NEW.p_rec_no <> OLD.p_rec_no
                OR @stock_posted IS NULL
                   AND (NEW.quantity <> OLD.quantity OR (OLD.p_rec_no = 0) <> (NEW.p_rec_no = 0)))
               AND goods_brought_back_of(NEW.s_rec_no) THEN
                CALL move_goods_brought_back_with(NEW.s_rec_no, NEW.auto_id, OLD.p_rec_no, OLD.quantity,
                                                  NEW.p_rec_no, NEW.quantity);
            END IF;
        ELSEIF @stock_posted IS NULL THEN
            IF OLD.rec_type = 'S' AND goods_brought_back_of(OLD.s_rec_no) THEN
                CALL move_goods_brought_back_with(OLD.s_rec_no, OLD.auto_id, OLD.p_rec_no, OLD.quantity, 0, 0);
            END IF;
            IF NEW.rec_type = 'S' AND goods_brought_back_of(NEW.s_rec_no) THEN
                CALL move_goods_brought_back_with(NEW.s_rec_no, NEW.auto_id, 0, 0, NEW.p_rec_no, NEW.quantity);
            END IF;
        END IF;
        CALL mark_draw_moved_by_batch_number(OLD.p_rec_no, NEW.p_rec_no);
    END IF;
    END IF//

-- While @stock_posted is set, the writer itself gives back what the draws that it takes out took.
CREATE TRIGGER del_c_order3 AFTER DELETE ON c_order3 FOR EACH ROW
    IF @stock_posted IS NULL THEN
        CALL post_draw('+', OLD.rec_type, OLD.s_rec_no, OLD.p_rec_no, OLD.quantity);
        IF OLD.rec_type = 'S' AND goods_brought_back_of(OLD.s_rec_no) THEN
            CALL move_goods_brought_back_with(OLD.s_rec_no, OLD.auto_id, OLD.p_rec_no, OLD.quantity, 0, 0);
        END IF;
    END IF//

-- Goods that a transfer moved out of a batch that goes leave the batch that the transfer made with it: the
-- draws first find no batch, so that they give back what they brought there.
CREATE TRIGGER del_conv_stk AFTER DELETE ON conv_stk FOR EACH ROW
    CALL let_go_of_conversion_part(OLD.nature, OLD.c_rec_no, OLD.p_rec_no, OLD.item_code)//

-- A conversion or a godown move changed in place by another program no longer fits the draws and the batch
-- that it made, which only the stock correction can draw again. A writer that keeps them fitting itself
-- (@stock_posted: a return's save drawing its conversion again, a merge of items moving the batches with
-- their moves) leaves the books as they are.
CREATE TRIGGER update_conv_stk AFTER UPDATE ON conv_stk FOR EACH ROW
    IF @stock_posted IS NULL AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') THEN
        -- A part turned from one that makes goods into one that uses them, or back, is what it was no more:
        -- it lets go of the batch it made, or of the draws it took, as its delete does.
        IF (NEW.nature <=> 'I') <> (OLD.nature <=> 'I') THEN
            CALL let_go_of_conversion_part(OLD.nature, OLD.c_rec_no, OLD.p_rec_no, OLD.item_code);
        END IF;
        -- What a conversion makes is its batch's quantity; what it takes apart, its own.
        IF NOT (NEW.date, NEW.nature, NEW.etype, NEW.item_code, IF(NEW.nature = 'I', 0, NEW.quantity), NEW.p_rec_no,
                NEW.s_rec_no)
               <=> (OLD.date, OLD.nature, OLD.etype, OLD.item_code, IF(OLD.nature = 'I', 0, OLD.quantity),
                    OLD.p_rec_no, OLD.s_rec_no) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
    END IF//

-- A move whose quantity alone changes keeps its batch and draws fitting at once (`resize_transfer`).
CREATE TRIGGER update_gud_tran AFTER UPDATE ON gud_tran FOR EACH ROW
    IF @stock_posted IS NULL AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') THEN
        IF NOT (NEW.tran_date, NEW.tran_type, NEW.item_code, NEW.batch, NEW.mrp, NEW.from_cd, NEW.to_cd,
                NEW.n_p_rec_no)
               <=> (OLD.tran_date, OLD.tran_type, OLD.item_code, OLD.batch, OLD.mrp, OLD.from_cd, OLD.to_cd,
                    OLD.n_p_rec_no) THEN
            -- The batch that the move made holds goods of the move's item, number and MRP, in the godown it
            -- moves them to, as the move's writer made it.
            IF NEW.n_p_rec_no = OLD.n_p_rec_no AND NEW.n_p_rec_no > 0
               AND NOT (NEW.item_code, NEW.batch, NEW.mrp, NEW.to_cd) <=> (OLD.item_code, OLD.batch, OLD.mrp, OLD.to_cd) THEN
                UPDATE purch1 SET item_code = NEW.item_code, batch = NEW.batch, mrp = NEW.mrp, godown_no = NEW.to_cd
                WHERE p_rec_no = NEW.n_p_rec_no AND rec_type = 'T';
                UPDATE bpurch1 SET item_code = NEW.item_code, batch = NEW.batch, mrp = NEW.mrp, godown_no = NEW.to_cd
                WHERE p_rec_no = NEW.n_p_rec_no AND rec_type = 'T';
            END IF;
            -- Moved to another item, it takes none of the former item's goods: its draws wait on no batch,
            -- giving those goods back, for the correction to draw on the new item's, and so do the lines that
            -- drew the former item's goods on the batch that it made, for the correction to draw on that item.
            IF NOT NEW.item_code <=> OLD.item_code THEN
                CALL send_draws_nowhere(NEW.tran_type, NEW.t_rec_no,
                                        IF(NEW.n_p_rec_no = OLD.n_p_rec_no, NEW.n_p_rec_no, 0));
            END IF;
            UPDATE schema_version SET correct_stock = 1;
        ELSEIF NOT NEW.quantity <=> OLD.quantity THEN
            CALL resize_transfer(NEW.t_rec_no, NEW.tran_type, NEW.n_p_rec_no, NEW.quantity);
        END IF;
    END IF//

CREATE TRIGGER del_gud_tran AFTER DELETE ON gud_tran FOR EACH ROW
BEGIN
    CALL mark_draws_left_on(OLD.n_p_rec_no);
    UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = OLD.n_p_rec_no AND rec_type = 'T';
    DELETE FROM purch1 WHERE p_rec_no = OLD.n_p_rec_no;
    DELETE FROM bpurch1 WHERE p_rec_no = OLD.n_p_rec_no;
    DELETE FROM c_order3 WHERE s_rec_no = OLD.t_rec_no AND rec_type = OLD.tran_type;
END//

-- Stock was added as a batch of its own, and taken out as a sale line, each of which goes with the correction:
-- what drew on the batch waits for goods; the line's draws give their goods back, and in books kept by batch
-- number that stock counted the line, which the correction at the next opening counts afresh.
CREATE TRIGGER stockedit_AFTER_DELETE AFTER DELETE ON stockedit FOR EACH ROW
    IF OLD.change_by > 0 THEN
        -- What drew on the batch waits, and the correction draws it where goods stand.
        IF @stock_posted IS NULL AND EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = OLD.sp_rec_no) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = OLD.sp_rec_no;
        DELETE FROM purch1 WHERE p_rec_no = OLD.sp_rec_no;
        DELETE FROM bpurch1 WHERE p_rec_no = OLD.sp_rec_no;
    ELSE
        IF corrected_by_batch_number(OLD.sp_rec_no) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        DELETE FROM c_order1 WHERE s_rec_no = OLD.sp_rec_no;
        DELETE FROM bsales1 WHERE s_rec_no = OLD.sp_rec_no;
    END IF//

-- A correction written by another program that takes goods out on a sale line of no bill makes that line count
-- in the stock by batch number, which only the correction at the next opening counts afresh, and a line
-- without draws of its own is drawn by that correction, as the triggers take nothing for it. A correction
-- changed in place so that it takes goods out on another line, or none, or on a line it did not name, moves
-- which line of no bill counts on every road while the draws stand as the triggers left them: the books are
-- marked for the correction.
CREATE TRIGGER insert_stockedit AFTER INSERT ON stockedit FOR EACH ROW
    IF NEW.change_by <= 0
       AND (corrected_by_batch_number(NEW.sp_rec_no)
            OR sale_line_of_no_bill(NEW.sp_rec_no)
               AND NOT EXISTS (SELECT 1 FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = NEW.sp_rec_no)) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF//

CREATE TRIGGER update_stockedit AFTER UPDATE ON stockedit FOR EACH ROW
    IF NOT (NEW.change_by <= 0, NEW.sp_rec_no) <=> (OLD.change_by <= 0, OLD.sp_rec_no)
       AND (OLD.change_by <= 0 AND sale_line_of_no_bill(OLD.sp_rec_no)
            OR NEW.change_by <= 0 AND sale_line_of_no_bill(NEW.sp_rec_no)) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF//
