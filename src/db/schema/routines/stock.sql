DELIMITER //

-- The number that a text begins with, or 0. In strict mode the server itself refuses '' and '10+1'.
CREATE FUNCTION leading_number(typed VARCHAR(255)) RETURNS DECIMAL(30,4) DETERMINISTIC NO SQL
BEGIN
    IF typed IS NULL OR typed = '' THEN
        RETURN 0;
    END IF;
    RETURN COALESCE(NULLIF(REGEXP_SUBSTR(LTRIM(typed), '^[-+]?[0-9]*[.]?[0-9]+'), ''), '0');
END//

-- The free packs of a line. They count only where the line has no deal.
CREATE FUNCTION free_packs(free VARCHAR(255), deal VARCHAR(255)) RETURNS DECIMAL(30,4) DETERMINISTIC NO SQL
    RETURN IF(COALESCE(deal, '') = '', leading_number(free), 0)//

-- The packs that a purchase line brings in, to the four places that a batch keeps.
CREATE FUNCTION cal_purch1_qnt(quantity DECIMAL(20,7), free VARCHAR(255), deal VARCHAR(255), boxsize INT,
                               casesize VARCHAR(255), short_qnt VARCHAR(255), l_qnt DECIMAL(20,7))
    RETURNS DECIMAL(20,4) DETERMINISTIC NO SQL
    RETURN ROUND(quantity + free_packs(free, deal) - leading_number(short_qnt)
                 + l_qnt / IF(boxsize = 0, 1, boxsize), 4)//

-- Packs in cases of the size `case_text`: n packs to a case, or a/b (a packs to b cases); a size of none or 0 is
-- one pack, as `CaseSize::cases_of` counts them.
CREATE FUNCTION packs_in_cases(packs DECIMAL(20,7), case_text VARCHAR(255)) RETURNS DECIMAL(20,7)
    DETERMINISTIC NO SQL
BEGIN
    DECLARE per_case DECIMAL(30,4) DEFAULT leading_number(case_text);
    DECLARE of_cases DECIMAL(30,4) DEFAULT 1;
    IF per_case = 0 THEN
        RETURN packs;
    END IF;
    IF LOCATE('/', case_text) > 0 THEN
        SET of_cases = COALESCE(NULLIF(leading_number(SUBSTRING(case_text, LOCATE('/', case_text) + 1)), 0), 1);
    END IF;
    RETURN ROUND(packs * of_cases / per_case, 7);
END//

-- Another program's statement that changes lines while it reads the item table or the batches (an update
-- of return lines joined to their items, an insert of purchase lines selected from the items) fires triggers
-- that the server lets write neither table: each routine here that writes them, and the purchase line's
-- trigger that copies a line to its twin, leaves such a write undone and marks the books for the stock
-- correction at their next opening, which counts what the write would have moved, in place of failing the
-- statement (error 1442). Any other statement moves the figures at once.
--
-- Moves an item's totals on side 'A' or 'B', up for the sign '+' and down for '-'. The amount is one of:
--   a batch's remainder: qnt packs and `remainder1` loose units (flag 'Z', or remainder1 given);
--   a draw in loose units: qnt, on a sale of type R or J;
--   a whole line: qnt packs, with its free, short and loose quantities.
CREATE PROCEDURE update_stock(item INT, qnt DECIMAL(20,7), free VARCHAR(255), deal VARCHAR(255), box INT,
                              case_text VARCHAR(255), short_qnt VARCHAR(255), l_qnt DECIMAL(20,7),
                              sale_type CHAR(1), sign CHAR(1), side CHAR(1), remainder1 DECIMAL(20,7),
                              flag CHAR(1))
BEGIN
    DECLARE direction INT DEFAULT IF(sign = '-', -1, 1);
    DECLARE per_pack INT DEFAULT IF(box = 0, 1, box);
    DECLARE packs, loose, cases DECIMAL(20,7);
    DECLARE CONTINUE HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;

    IF flag = 'Z' OR remainder1 <> 0 THEN
        SET packs = qnt, loose = remainder1;
    ELSEIF sale_type IN ('R', 'J') THEN
        SET packs = ROUND(qnt / per_pack, 3), loose = qnt;
    ELSE
        SET packs = cal_purch1_qnt(qnt, free, deal, box, case_text, short_qnt, l_qnt),
            loose = (qnt + free_packs(free, deal) - leading_number(short_qnt)) * per_pack + l_qnt;
    END IF;
    SET packs = direction * packs, loose = direction * loose, cases = packs_in_cases(packs, case_text);

    IF side = 'A' THEN
        UPDATE product1 SET stock_qnt = stock_qnt + packs, stock1_qnt = stock1_qnt + loose,
                            case_stk = case_stk + cases
        WHERE item_code = item;
    ELSE
        UPDATE product1 SET bstock_qnt = bstock_qnt + packs, bstock1_qn = bstock1_qn + loose,
                            bcase_stk = bcase_stk + cases
        WHERE item_code = item;
    END IF;
END//

-- Puts what is left of a batch into its item's totals, or takes it out.
CREATE PROCEDURE post_remainder(sign CHAR(1), side CHAR(1), item INT, packs DECIMAL(20,7),
                                loose DECIMAL(20,7), case_text VARCHAR(255))
    IF packs <> 0 OR loose <> 0 THEN
        CALL update_stock(item, packs, '', '', 0, case_text, '', 0, '', sign, side, loose, 'Z');
    END IF//

-- Moves an item's totals on one side from what was left of a batch to what is left of it now, in one write:
-- the same figures as taking the old remainder out and putting the new one in, since the totals keep every
-- decimal place that either posting gives.
CREATE PROCEDURE move_remainder(side CHAR(1), item INT, old_packs DECIMAL(20,7), old_loose DECIMAL(20,7),
                                new_packs DECIMAL(20,7), new_loose DECIMAL(20,7), case_text VARCHAR(255))
BEGIN
    DECLARE packs DECIMAL(20,7) DEFAULT new_packs - old_packs;
    DECLARE loose DECIMAL(20,7) DEFAULT new_loose - old_loose;
    DECLARE cases DECIMAL(20,7) DEFAULT packs_in_cases(new_packs, case_text) - packs_in_cases(old_packs, case_text);
    DECLARE CONTINUE HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;

    IF side = 'A' THEN
        UPDATE product1 SET stock_qnt = stock_qnt + packs, stock1_qnt = stock1_qnt + loose,
                            case_stk = case_stk + cases
        WHERE item_code = item;
    ELSE
        UPDATE product1 SET bstock_qnt = bstock_qnt + packs, bstock1_qn = bstock1_qn + loose,
                            bcase_stk = bcase_stk + cases
        WHERE item_code = item;
    END IF;
END//

-- Takes a draw from its batch ('-') or gives it back ('+'). A sale's draw without a batch is an estimate,
-- which moves the item's totals only where the company wants that; any other draw without a batch moves
-- nothing, as the stock correction counts it. What a transfer draws on a batch goes into the batch that the
-- transfer made in the other godown, and only that: a part that found no batch brings nothing there.
CREATE PROCEDURE post_draw(sign CHAR(1), kind CHAR(1), line INT, batch_key INT, drawn DECIMAL(20,7))
BEGIN
    DECLARE signed_qnt DECIMAL(20,7) DEFAULT IF(sign = '-', -drawn, drawn);
    -- Transfers and conversions keep these defaults: they count whole packs, and only against a batch.
    DECLARE item INT DEFAULT 0;
    DECLARE box INT DEFAULT 1;
    DECLARE case_text VARCHAR(255) DEFAULT '';
    DECLARE in_loose_units BOOL DEFAULT FALSE;
    DECLARE arrival INT DEFAULT 0;
    DECLARE CONTINUE HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;

    -- A sale's draw on no batch moves the item's totals only where the settings count estimated sales. A
    -- return sent back or goods broken that found no batch took nothing out of stock, whatever the settings:
    -- such a draw moves nothing, and its line is not read.
    IF batch_key > 0
       OR kind = 'S' AND EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1) THEN
        IF kind = 'S' THEN
            SELECT l.item_code, IF(l.boxsize = 0, 1, l.boxsize), l.casesize, o.sale_type IN ('R', 'J')
            INTO item, box, case_text, in_loose_units
            FROM c_order1 l LEFT JOIN c_order o ON o.order_no = l.order_no WHERE l.s_rec_no = line;
        ELSEIF kind = 'R' THEN
            SELECT l.item_code, IF(l.boxsize = 0, 1, l.boxsize), l.casesize, r.retail = 'Y'
            INTO item, box, case_text, in_loose_units
            FROM return2 l LEFT JOIN return1 r ON r.return_no = l.return_no WHERE l.rt_rec_no = line;
        END IF;

        -- The batch counts loose units by its own box, which may not be the line's: a pack taken from it
        -- takes a box of its loose units, and loose units of the line's box come out as that share of a pack.
        IF batch_key > 0 THEN
            UPDATE purch1 SET stock = stock + IF(in_loose_units, ROUND(signed_qnt / box, 3), signed_qnt),
                              stock1 = stock1 + IF(in_loose_units,
                                                   ROUND(signed_qnt * GREATEST(boxsize, 1) / box, 4),
                                                   signed_qnt * GREATEST(boxsize, 1))
            WHERE p_rec_no = batch_key;
            -- A transfer that is being deleted has taken its batch with it.
            IF kind = 'T' THEN
                SELECT COALESCE(MAX(n_p_rec_no), 0) INTO arrival FROM gud_tran WHERE t_rec_no = line;
                IF arrival > 0 AND arrival <> batch_key THEN
                    UPDATE purch1 SET stock = stock - signed_qnt,
                                      stock1 = stock1 - signed_qnt * IF(boxsize = 0, 1, boxsize)
                    WHERE p_rec_no = arrival;
                END IF;
            END IF;
        ELSEIF item <> 0 THEN
            CALL update_stock(item, drawn, '', '', box, case_text, '', 0, IF(in_loose_units, 'R', ''), sign,
                              'A', 0, '');
        END IF;
    END IF;
END//

-- Moves the stock of a pack by what a sale line gives back (or takes, when negative), in all and in the
-- first of the line's batches that came in that pack.
CREATE PROCEDURE post_sold_pack(line INT, pack INT, given_back DECIMAL(20,7))
BEGIN
    DECLARE bought INT DEFAULT (
        SELECT p.idpurch4 FROM c_order3 d JOIN purch4 p ON p.p_rec_no = d.p_rec_no
        WHERE d.rec_type = 'S' AND d.s_rec_no = line AND d.p_rec_no > 0 AND p.idprod_pack = pack
        ORDER BY d.auto_id, p.idpurch4 LIMIT 1);

    UPDATE prod_pack SET stock = stock + given_back WHERE idprod_pack = pack;
    UPDATE purch4 SET stock = stock + given_back WHERE idpurch4 = bought;
END//

-- Takes the goods that a return's lines took back out of the batches that hold them (direction -1), or puts
-- them back (1): the quantities as the lines brought them, loose units only on a retail return. The batches'
-- triggers move the items' totals and the twins. A return on or beside a bill lending cash took nothing back,
-- and neither did one kept on a cancelled bill.
CREATE PROCEDURE take_back_goods(document INT, direction INT, retail BOOL)
    UPDATE purch1 p JOIN return2 l ON l.p_rec_no = p.p_rec_no JOIN return1 r ON r.return_no = l.return_no
    SET p.stock = p.stock + direction * ROUND(p.quantity + free_packs(p.free, p.deal)
                                              + IF(retail, p.l_qnt, 0) / IF(p.boxsize = 0, 1, p.boxsize), 4),
        p.stock1 = p.stock1 + direction * ((p.quantity + free_packs(p.free, p.deal))
                                           * IF(p.boxsize = 0, 1, p.boxsize) + IF(retail, p.l_qnt, 0))
    WHERE l.return_no = document AND p.rec_type = 'G'
      AND NOT (r.salepur = 'J' AND EXISTS (SELECT 1 FROM c_order lent WHERE lent.order_no = r.order_no
                                           AND (lent.sale_type = 'C'
                                                OR r.with_bill = 'Y' AND lent.bil_status = 'X')))//

-- The stock by batch number counts what a customer's return took back into batches of its own, each by the
-- item, number and MRP of its line, as the saving of the line counted it in (`cal_purch1_qnt`): as the return
-- is cancelled (direction -1) those goods go out of it, and as it is live again (1) they come back, whichever
-- program turns it. Goods returned on or beside a bill lending cash, or kept on a cancelled bill, and a line
-- that moves no stock, were never counted in.
CREATE PROCEDURE take_back_by_batch_number(document INT, direction INT)
    CALL count_taken_back_by_batch_number(document, direction, FALSE)//

-- The same, where `past_header` counts the lines whatever the return's header mark says: its mark turned,
-- what it took back goes out of that stock, or comes back, as its lines brought it.
CREATE PROCEDURE count_taken_back_by_batch_number(document INT, direction INT, past_header BOOL)
BEGIN
    UPDATE batch_stock t JOIN (
        SELECT l.item_code, l.batch, l.mrp,
               SUM(cal_purch1_qnt(p.quantity, p.free, p.deal, p.boxsize, p.casesize, p.short_qnt, p.l_qnt)) AS taken_back
        FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no JOIN return1 r ON r.return_no = l.return_no
        WHERE l.return_no = document AND l.p_rec_no > 0 AND p.rec_type = 'G'
          AND NOT returned_goods_stay_out(r.return_no, past_header, l.not_ef_stk)
        GROUP BY l.item_code, l.batch, l.mrp) b
      ON t.item_code = b.item_code AND t.batch = b.batch AND t.mrp = b.mrp
    SET t.rcvd_qnt = t.rcvd_qnt + direction * b.taken_back;
    -- A number that a correction dropped while the return was cancelled comes back with its goods, as the
    -- saving of a line brings in a number that has no row.
    IF direction > 0 THEN
        INSERT INTO batch_stock (item_code, batch, mrp, exp_dt, wh_sl_rate, godown_no, rcvd_qnt)
        SELECT l.item_code, l.batch, l.mrp, MIN(p.exp_dt), MIN(p.wh_sl_rate), MIN(p.godown_no),
               SUM(cal_purch1_qnt(p.quantity, p.free, p.deal, p.boxsize, p.casesize, p.short_qnt, p.l_qnt))
        FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no JOIN return1 r ON r.return_no = l.return_no
        WHERE l.return_no = document AND l.p_rec_no > 0 AND p.rec_type = 'G'
          AND NOT returned_goods_stay_out(r.return_no, past_header, l.not_ef_stk)
          AND NOT EXISTS (SELECT 1 FROM batch_stock t WHERE t.item_code = l.item_code AND t.batch = l.batch
                          AND t.mrp = l.mrp)
        GROUP BY l.item_code, l.batch, l.mrp;
    END IF;
END//

-- Whether two batches, or a batch and a row of the stock by batch number, bear the same letters of their
-- number (trailing blanks aside), expiry and rate (to two places), which that stock's row takes from the first.
CREATE FUNCTION same_letters(batch_no VARCHAR(64), expiry VARCHAR(10), rate DECIMAL(20,4),
                             other_batch VARCHAR(64), other_expiry VARCHAR(10), other_rate DECIMAL(20,4))
    RETURNS BOOL DETERMINISTIC NO SQL
    RETURN BINARY TRIM(TRAILING ' ' FROM batch_no) <=> BINARY TRIM(TRAILING ' ' FROM other_batch)
        AND expiry <=> other_expiry AND ROUND(rate, 2) <=> ROUND(other_rate, 2)//

-- Whether the row of the stock by batch number of an item, number and MRP bears those letters, expiry and
-- rate.
CREATE FUNCTION bears_letters_of(item INT, batch_no VARCHAR(64), price DECIMAL(20,4), expiry VARCHAR(10),
                                 rate DECIMAL(20,4)) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM batch_stock t
                   WHERE t.item_code = item AND t.batch = batch_no AND ROUND(t.mrp, 2) = ROUND(price, 2)
                     AND same_letters(t.batch, t.exp_dt, t.wh_sl_rate, batch_no, expiry, rate))//

-- Whether a batch surely counts in the stock by batch number as goods that came in under its number, as the
-- stock correction counts them: one that moves stock and is no godown move's, of no cancelled purchase, goods
-- taken back only on a live return that takes them back, parts only of goods taken apart that came back. A
-- batch of a godown move counts only where its move drew on goods of another label, which this leaves out.
CREATE FUNCTION received_by_batch_number(batch INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (
        SELECT 1 FROM purch1 o
        WHERE o.p_rec_no = batch AND o.not_ef_stk <> 'Y' AND o.rec_type <> 'T'
          AND (o.rec_type IN ('O', 'G')
               OR NOT EXISTS (SELECT 1 FROM purchase x WHERE x.pno = o.pno AND x.inv_stat = 'X'))
          AND (o.rec_type <> 'G'
               OR EXISTS (SELECT 1 FROM return2 rl JOIN return1 rr ON rr.return_no = rl.return_no
                          WHERE rl.p_rec_no = o.p_rec_no AND rr.status <> 'X'
                            AND NOT returned_goods_stay_out(rr.return_no, FALSE, rl.not_ef_stk)))
          AND (o.rec_type <> 'J'
               OR NOT EXISTS (SELECT 1 FROM conv_stk made JOIN return1 apart ON apart.return_no = made.conv_id
                              WHERE made.nature = 'I' AND made.etype = 'R' AND made.p_rec_no = o.p_rec_no
                                AND (apart.status <=> 'X' OR returned_goods_stay_out(apart.return_no, FALSE, NULL)))))//

-- In books kept by batch number a row of that stock bears the letters, expiry and rate of the first goods in
-- the books that came in under its number, those that brought goods before those that brought nothing, or of
-- its lines sent out where none came in. Goods taken back that leave the books (a return cancelled, another
-- program deleting a line) leave a row bearing theirs on other letters where other goods of its label bear
-- others, or where nothing that surely counts is left to come in under a number that also went out; goods
-- that come back (a return made live again) give a row bearing other letters theirs where nothing that surely
-- counts came in before them. Only the stock correction knows the letters then. Whether the goods taken back
-- on the document's lines (all of them, or only `only_line`) so move a row as they leave, or as they are
-- `coming`.
CREATE FUNCTION letters_may_move(document INT, only_line INT, coming BOOL) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
        AND EXISTS (
            SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no
            JOIN batch_stock t ON t.item_code = p.item_code AND t.batch = p.batch AND ROUND(t.mrp, 2) = ROUND(p.mrp, 2)
            WHERE l.return_no = document AND (only_line = 0 OR l.rt_rec_no = only_line) AND l.p_rec_no > 0
              AND p.rec_type = 'G' AND NOT returned_goods_stay_out(l.return_no, FALSE, l.not_ef_stk)
              AND coming <> same_letters(t.batch, t.exp_dt, t.wh_sl_rate, p.batch, p.exp_dt, p.wh_sl_rate)
              AND IF(coming,
                     -- Goods come in first that brought some where those before brought none.
                     NOT EXISTS (SELECT 1 FROM purch1 o
                                 WHERE o.item_code = p.item_code AND o.batch = p.batch
                                   AND ROUND(o.mrp, 2) = ROUND(p.mrp, 2) AND o.p_rec_no <> p.p_rec_no
                                   AND (cal_purch1_qnt(o.quantity, o.free, o.deal, o.boxsize, o.casesize,
                                                       o.short_qnt, o.l_qnt) = 0, o.p_rec_no)
                                       < (cal_purch1_qnt(p.quantity, p.free, p.deal, p.boxsize, p.casesize,
                                                         p.short_qnt, p.l_qnt) = 0, p.p_rec_no)
                                   AND received_by_batch_number(o.p_rec_no)),
                     EXISTS (SELECT 1 FROM purch1 o
                             WHERE o.item_code = p.item_code AND o.batch = p.batch
                               AND ROUND(o.mrp, 2) = ROUND(p.mrp, 2) AND o.p_rec_no <> p.p_rec_no
                               AND NOT o.not_ef_stk <=> 'Y'
                               AND NOT same_letters(o.batch, o.exp_dt, o.wh_sl_rate, p.batch, p.exp_dt, p.wh_sl_rate))
                     OR t.sale_qnt <> 0
                        AND NOT EXISTS (SELECT 1 FROM purch1 o
                                        WHERE o.item_code = p.item_code AND o.batch = p.batch
                                          AND ROUND(o.mrp, 2) = ROUND(p.mrp, 2) AND o.p_rec_no <> p.p_rec_no
                                          AND received_by_batch_number(o.p_rec_no))))//

-- A customer's return line that names its sale line and keeps no batch of its own (only another program
-- writes one) brings its goods back into the batches that its sale drew on, by shares of that sale's draws
-- which only the stock correction works out. Whatever writes, changes or removes such a line on a live return
-- marks the books for that correction at their next opening, unless the writer puts the goods of what it
-- writes in stock itself (@returns_stocked: the return window, which takes them back into batches of their
-- own, and the export, which redraws them) or keeps the draws fitting as it moves the lines (@stock_posted).
CREATE FUNCTION brings_back_into_its_sale(document INT, batch INT, sold INT, line_kind CHAR(1),
                                          line_mark CHAR(1)) RETURNS BOOL READS SQL DATA
    RETURN batch = 0 AND sold > 0 AND NOT line_kind <=> 'B' AND NOT line_mark <=> 'Y'
        AND EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = document AND r.salepur = 'S'
                    AND NOT r.status <=> 'X' AND NOT r.not_ef_stk <=> 'Y')//

-- A purchase line's goods that another program changes, writes or removes by a plain statement stand apart
-- from what its batch, its twin, its item or the stock by batch number hold (the triggers move the item by
-- the line's quantities, or by its remainder, and no trigger counts a line in that stock), and only the stock
-- correction puts them together again: such a change marks the books for it at their next opening, unless
-- its writer posts what it writes itself (@stock_posted) or, for the stock by batch number alone
-- (`only_by_number`), counts that stock afresh (@batch_stock_counted).
CREATE PROCEDURE mark_goods_apart_from_their_batch(only_by_number BOOL)
    IF @stock_posted IS NULL AND NOT (only_by_number AND @batch_stock_counted IS NOT NULL) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF//

-- Whether a line of the item, of any kind, waits for goods: a draw of it on no batch that holds a quantity.
-- Such a part is drawn again by the stock correction on what its item holds then.
CREATE FUNCTION goods_wait_for(item INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
                   WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND d.quantity <> 0 AND l.item_code = item)
        OR EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no
                   WHERE d.rec_type = 'R' AND d.p_rec_no = 0 AND d.quantity <> 0 AND l.item_code = item)
        OR EXISTS (SELECT 1 FROM c_order3 d JOIN gud_tran t ON t.t_rec_no = d.s_rec_no
                   WHERE d.rec_type = 'T' AND d.p_rec_no = 0 AND d.quantity <> 0 AND t.item_code = item)
        OR EXISTS (SELECT 1 FROM c_order3 d JOIN conv_stk c ON c.c_rec_no = d.s_rec_no
                   WHERE d.rec_type = 'J' AND d.p_rec_no = 0 AND d.quantity <> 0 AND c.item_code = item)//

-- The draws of kind `kind` of the line `line` taken away, as a sale line, goods sent back to a supplier, a
-- write-off or a part used by a conversion go or stop moving stock, give their goods back to their batches, which are there to draw on for
-- their item: what of it waits for goods takes them, as the correction draws it by the allocation's rules, so
-- the books are marked for it. One test for the line, and none while a writer posts what it takes away itself
-- (@stock_posted) or once the books are marked.
CREATE PROCEDURE take_away_draws(kind CHAR(1), line INT, item INT)
BEGIN
    DECLARE freed BOOL DEFAULT @stock_posted IS NULL
        AND EXISTS (SELECT 1 FROM c_order3 WHERE s_rec_no = line AND rec_type = kind AND p_rec_no > 0
                    AND quantity <> 0);
    DELETE FROM c_order3 WHERE s_rec_no = line AND rec_type = kind;
    IF freed AND NOT EXISTS (SELECT 1 FROM schema_version WHERE correct_stock = 1) AND goods_wait_for(item) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

-- The draws of every line of the return `note`, or where it is 0 of every return inside the purchase
-- `purchase`, taken away, as the return or the purchase is cancelled, each as `take_away_draws` takes a
-- line's.
CREATE PROCEDURE take_away_draws_of_return(note INT, purchase INT)
BEGIN
    DECLARE freed BOOL DEFAULT @stock_posted IS NULL
        AND EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no
                    JOIN return1 r ON r.return_no = l.return_no
                    WHERE d.rec_type = 'R' AND d.p_rec_no > 0 AND d.quantity <> 0
                      AND IF(note <> 0, r.return_no = note, r.salepur = 'K' AND r.order_no = purchase));
    DELETE d FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no JOIN return1 r ON r.return_no = l.return_no
    WHERE d.rec_type = 'R' AND IF(note <> 0, r.return_no = note, r.salepur = 'K' AND r.order_no = purchase);
    IF freed AND NOT EXISTS (SELECT 1 FROM schema_version WHERE correct_stock = 1)
       AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
                   WHERE IF(note <> 0, r.return_no = note, r.salepur = 'K' AND r.order_no = purchase)
                     AND goods_wait_for(l.item_code)) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

-- The stock settings that the triggers read as they post (whether sales on no batch lower their items,
-- `adj_est_sl_pur` 'Y' or `stk_ded_mth` -1, and whether stock is kept by batch number, `stk_ded_mth` -1, where
-- every line keeps to its number, under `bat_to_qnt` and the printed price too, and the stock by batch number
-- is kept) hold the figures posted before a change as that change found them, where the stock correction
-- counts every figure by the settings as they stand. No window of the program changes them once the company
-- is made; another program's change marks the books for that correction at their next opening, where it
-- reaches a figure: sales on no batch for whether they lower their items, any line waiting for goods once
-- stock is no longer kept by batch number (it may take any batch now), and any batch or draw once it is.
-- The method's other values all end in any batch of the item, so a change among them leaves every draw
-- fitting and every line that waits waiting.
CREATE PROCEDURE mark_stock_settings_changed(method_was INT, estimates_were CHAR(1), sales_ignored_batch CHAR(1),
                                             method_now INT, estimates_now CHAR(1), sales_ignore_batch CHAR(1))
BEGIN
    DECLARE by_number_was BOOL DEFAULT method_was <=> -1;
    DECLARE by_number_now BOOL DEFAULT method_now <=> -1;
    IF (by_number_was OR estimates_were <=> 'Y') <> (by_number_now OR estimates_now <=> 'Y')
       AND EXISTS (SELECT 1 FROM c_order3 WHERE rec_type = 'S' AND p_rec_no = 0 AND quantity <> 0)
       OR by_number_was AND NOT by_number_now
          AND EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = 0 AND quantity <> 0)
       OR by_number_now AND NOT by_number_was
          AND (EXISTS (SELECT 1 FROM purch1) OR EXISTS (SELECT 1 FROM c_order3))
       OR by_number_now AND by_number_was
          AND NOT (sales_ignore_batch <=> 'Y') <=> (sales_ignored_batch <=> 'Y')
          AND EXISTS (SELECT 1 FROM c_order3 WHERE rec_type = 'S') THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

CREATE PROCEDURE mark_goods_brought_back(document INT, batch INT, sold INT, line_kind CHAR(1), line_mark CHAR(1))
    IF @returns_stocked IS NULL AND @stock_posted IS NULL
       AND brings_back_into_its_sale(document, batch, sold, line_kind, line_mark) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF//

-- In books kept by batch number the stock correction counts each live sale line of goods, and each line of
-- the year that sends goods out (a purchase return, goods sent back inside a purchase bill, self breakage),
-- under its item, number and MRP and by its draws. A writer that counts that stock afresh in its own
-- transaction sets the session's @batch_stock_counted; any other program's change or removal of such a line
-- leaves a figure that only the correction knows (no writer counts a sale as it is saved, so nothing can be
-- taken out at once), and so marks the books for the correction at their next opening.
-- A line of no bill that a correction of stock takes goods out on is counted as such a line.
CREATE FUNCTION sold_by_batch_number(bill INT, line INT, line_mark CHAR(1)) RETURNS BOOL READS SQL DATA
    RETURN @batch_stock_counted IS NULL AND NOT line_mark <=> 'Y'
        AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
        AND (EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = bill AND NOT COALESCE(o.sale_type, '') IN ('C', 'O'))
             OR corrects_stock_on(bill, line))//

-- The sale line `line`, standing on `bill`, is a line of no bill that a correction of stock takes goods out on
-- (`corrects_stock` in session/codes.h).
CREATE FUNCTION corrects_stock_on(bill INT, line INT) RETURNS BOOL READS SQL DATA
    RETURN NOT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = bill)
        AND EXISTS (SELECT 1 FROM stockedit e WHERE e.change_by <= 0 AND e.sp_rec_no = line)//

-- The sale line `line` of the bill `bill` keeps draws that do not add up to what the rebuild draws of it: on
-- a retail bill (or a job card) its loose units and free goods with its whole boxes of `box` units, to the
-- three places that such draws keep; on any other, its quantity, in cases of `casesize` where its unit is not
-- packs, and its free goods, with its cases by their size where the bill's cases count (cases of no size as
-- packs), to the places that its quantity has (two, or three), as the rebuild counts them.
CREATE FUNCTION drawn_apart_from(bill INT, line INT, quantity DECIMAL(20,7), free VARCHAR(255),
                                 deal VARCHAR(255), unit CHAR(1), cases DECIMAL(20,7), box INT,
                                 casesize VARCHAR(255))
    RETURNS BOOL READS SQL DATA
BEGIN
    DECLARE retail BOOL DEFAULT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = bill
                                        AND COALESCE(o.sale_type, '') IN ('R', 'J'));
    DECLARE cases_count BOOL DEFAULT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = bill
                                             AND o.case_eff = 'Y');
    DECLARE drawn DECIMAL(30,7) DEFAULT (SELECT SUM(d.quantity) FROM c_order3 d
                                         WHERE d.rec_type = 'S' AND d.s_rec_no = line);
    DECLARE sized BOOL DEFAULT TRIM(COALESCE(casesize, '')) <> '';
    DECLARE per_case DECIMAL(30,4) DEFAULT leading_number(casesize);
    DECLARE of_cases DECIMAL(30,4) DEFAULT IF(LOCATE('/', COALESCE(casesize, '')) > 0,
        COALESCE(NULLIF(leading_number(SUBSTRING(casesize, LOCATE('/', casesize) + 1)), 0), 1), 1);
    IF NOT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = bill) THEN
        RETURN FALSE;
    ELSEIF retail THEN
        RETURN drawn <> ROUND(quantity + free_packs(free, deal) + cases * IF(box = 0, 1, box), 3);
    END IF;
    RETURN drawn <> ROUND(IF(sized AND NOT unit IN ('', 'P'), quantity * per_case, quantity)
                          + free_packs(free, deal)
                          + IF(cases_count, IF(sized, cases * per_case / of_cases, cases), 0),
                          IF(quantity <> ROUND(quantity, 2), 3, 2));
END//

-- The sale line `line` of the bill `bill`, of the item `item`, that takes goods out (`quantity`, `cases` or
-- `free`) keeps no draws while its bill is live and draws goods of that item, as the rebuild draws it: the
-- bill not cancelled nor lending cash, and a vehicle sale only for a vehicle.
CREATE FUNCTION left_undrawn(bill INT, line INT, item INT, quantity DECIMAL(20,7), cases DECIMAL(20,7),
                             free VARCHAR(255)) RETURNS BOOL READS SQL DATA
    RETURN (quantity <> 0 OR cases <> 0 OR leading_number(free) <> 0)
        AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = line)
        AND EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = bill AND NOT h.bil_status <=> 'X'
                    AND NOT h.sale_type <=> 'C'
                    AND (NOT h.sale_type <=> 'V'
                         OR EXISTS (SELECT 1 FROM product1 i WHERE i.item_code = item AND i.prd_type = 'V')))//

-- A sale line of no bill that moves stock: a correction of stock that takes goods out on it makes it count on
-- every road, standing before every document of the year (`corrects_stock` in session/codes.h).
CREATE FUNCTION sale_line_of_no_bill(line INT) RETURNS BOOL READS SQL DATA
    RETURN EXISTS (SELECT 1 FROM c_order1 l WHERE l.s_rec_no = line AND NOT l.not_ef_stk <=> 'Y'
                   AND NOT EXISTS (SELECT 1 FROM c_order h WHERE h.order_no = l.order_no))//

-- In books kept by batch number, such a line that a correction of stock names is counted in that stock under
-- its item, number and MRP, as a sale line is.
CREATE FUNCTION corrected_by_batch_number(line INT) RETURNS BOOL READS SQL DATA
    RETURN @batch_stock_counted IS NULL AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
        AND sale_line_of_no_bill(line)//

CREATE FUNCTION sent_out_by_batch_number(document INT, line_kind CHAR(1), line_mark CHAR(1)) RETURNS BOOL
    READS SQL DATA
    RETURN @batch_stock_counted IS NULL AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
        AND sends_goods_out(document, line_kind, line_mark)//

-- A line of kind `line_kind` and mark `line_mark` of the return `document` sends goods out of their batches
-- on every road: goods sent back to a supplier, on their own or inside a purchase bill, or written off, on a
-- live return of the year that moves stock.
CREATE FUNCTION sends_goods_out(document INT, line_kind CHAR(1), line_mark CHAR(1)) RETURNS BOOL
    READS SQL DATA
    RETURN NOT line_mark <=> 'Y'
        AND EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = document AND NOT r.status <=> 'X'
                    AND NOT r.not_ef_stk <=> 'Y'
                    AND (r.salepur = 'G' OR r.salepur = 'P' AND NOT line_kind <=> 'B'
                         OR r.salepur = 'K' AND line_kind <=> 'R')
                    AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1))//

-- In books kept by batch number a draw moved from one batch to a batch of another item, number or MRP moves
-- what that stock counts from the one to the other, and the correction draws it again where the rules let
-- its line draw (`items_drawn_against_the_rules`). Another program's plain change of a draw's batch so marks
-- the books for the correction at their next opening; a writer that keeps the draws fitting (@stock_posted)
-- or counts that stock afresh itself (@batch_stock_counted) leaves them as they are.
CREATE PROCEDURE mark_draw_moved_by_batch_number(was INT, now INT)
    IF @batch_stock_counted IS NULL AND @stock_posted IS NULL AND was > 0 AND now > 0 AND was <> now
       AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
       AND NOT EXISTS (SELECT 1 FROM purch1 o JOIN purch1 n ON n.p_rec_no = now
                       WHERE o.p_rec_no = was AND o.item_code <=> n.item_code
                         AND UPPER(TRIM(TRAILING ' ' FROM o.batch)) <=> UPPER(TRIM(TRAILING ' ' FROM n.batch))
                         AND ROUND(o.mrp, 2) <=> ROUND(n.mrp, 2)) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF//

-- The goods that such lines bring back into the batches that a sale line drew on go with its draws: as
-- another program cancels its bill or makes it live again, turns the line's mark or removes the line, the
-- draws go or come without them, and only the correction works the shares out afresh. `bill` 0 weighs the
-- one sale line `sold`, any other bill every line of it.
CREATE PROCEDURE mark_goods_brought_back_into(bill INT, sold INT)
    IF @returns_stocked IS NULL AND @stock_posted IS NULL
       AND EXISTS (SELECT 1 FROM return2 l JOIN c_order1 s ON s.s_rec_no = l.sp_rec_no
                   WHERE (bill = 0 AND s.s_rec_no = sold OR bill <> 0 AND s.order_no = bill)
                     AND s.item_code = l.item_code AND l.ccode IN (0, (SELECT ccode FROM compinfo LIMIT 1))
                     AND brings_back_into_its_sale(l.return_no, l.p_rec_no, l.sp_rec_no, l.salepur, l.not_ef_stk)) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF//

-- Whether a customer's return line names the sale line and keeps no batch of its own, so that it brings its
-- goods back into the line's draws: a cheap test that spares the triggers of draws the call that moves them.
CREATE FUNCTION goods_brought_back_of(sold INT) RETURNS BOOL READS SQL DATA
    RETURN sold > 0 AND EXISTS (SELECT 1 FROM return2 WHERE sp_rec_no = sold AND p_rec_no = 0)//

-- The goods that a customer brought back of a sale line on a line without a batch of its own stand in the
-- batches that the sale line drew on, each by its draw's share of all that the line drew (to three places), as
-- the stock statement and the correction count them. As one draw of the line changes, from `drawn_was` on
-- batch `was` to `drawn_now` on `now` (a draw written has drawn nothing before, one taken out draws nothing
-- after; `draw` is its row, which the line's draws as they now stand hold unless it was taken out), each such
-- line's share moves with it and the shares of the line's other draws follow the line's new whole: each batch
-- gives up each old share and takes each new one, in the return line's units, as the line's own draw would
-- move them.
-- Where sales on no batch lower their items (`adj_est_sl_pur` 'Y', or stock kept by batch number), the share
-- beside a draw on no batch raises the item on side A, as the correction counts it (`count_batchless_sales`).
CREATE PROCEDURE move_goods_brought_back_with(sold INT, draw INT, was INT, drawn_was DECIMAL(20,7), now INT,
                                              drawn_now DECIMAL(20,7))
BEGIN
    DECLARE done BOOL DEFAULT FALSE;
    DECLARE back_line INT;
    DECLARE back_batch INT;
    DECLARE share_was DECIMAL(20,7);
    DECLARE share_now DECIMAL(20,7);
    DECLARE back_item INT;
    DECLARE back_box INT;
    DECLARE back_case VARCHAR(255);
    DECLARE back_retail BOOL;
    DECLARE waiting_counts BOOL DEFAULT EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1);
    DECLARE drawn_in_all DECIMAL(20,7) DEFAULT (
        SELECT COALESCE(SUM(quantity), 0) FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = sold);
    DECLARE drawn_before DECIMAL(20,7) DEFAULT drawn_in_all - drawn_now + drawn_was;
    DECLARE back_lines CURSOR FOR
        WITH brought_back AS (
            SELECT l.rt_rec_no, l.item_code, IF(l.boxsize = 0, 1, l.boxsize) AS box, l.casesize,
                   r.retail = 'Y' AS retail,
                   l.quantity * IF(r.retail <> 'Y' AND l.qnt_unit = 'C' AND ROUND(leading_number(l.casesize), 3) > 0,
                                   ROUND(leading_number(l.casesize), 3), 1)
                   + free_packs(l.free, l.deal) + IF(r.retail = 'Y', l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize), 0)
                       AS returned
            FROM return2 l JOIN return1 r ON r.return_no = l.return_no
            JOIN c_order1 s ON s.s_rec_no = l.sp_rec_no AND s.item_code = l.item_code
            WHERE l.sp_rec_no = sold AND l.p_rec_no = 0 AND NOT l.salepur <=> 'B' AND r.salepur = 'S'
              AND NOT r.status <=> 'X' AND NOT l.not_ef_stk <=> 'Y' AND NOT r.not_ef_stk <=> 'Y'
              AND l.ccode IN (0, (SELECT ccode FROM compinfo LIMIT 1))
              AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1))
        SELECT b.rt_rec_no, d.p_rec_no,
               IF(drawn_before > 0, ROUND(b.returned * d.quantity / drawn_before, 3), 0),
               IF(drawn_in_all > 0, ROUND(b.returned * d.quantity / drawn_in_all, 3), 0),
               b.item_code, b.box, b.casesize, b.retail
        FROM brought_back b JOIN c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = sold AND d.auto_id <> draw
        WHERE d.p_rec_no > 0 OR waiting_counts
        UNION ALL
        SELECT b.rt_rec_no, was, ROUND(b.returned * drawn_was / drawn_before, 3), 0, b.item_code, b.box,
               b.casesize, b.retail
        FROM brought_back b WHERE (was > 0 OR waiting_counts) AND drawn_before > 0
        UNION ALL
        SELECT b.rt_rec_no, now, 0, ROUND(b.returned * drawn_now / drawn_in_all, 3), b.item_code, b.box,
               b.casesize, b.retail
        FROM brought_back b WHERE (now > 0 OR waiting_counts) AND drawn_in_all > 0;
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = TRUE;

    IF (was, drawn_was) <> (now, drawn_now) THEN
        OPEN back_lines;
        moving: LOOP
            SET done = FALSE;
            FETCH back_lines INTO back_line, back_batch, share_was, share_now, back_item, back_box, back_case,
                                  back_retail;
            IF done THEN
                LEAVE moving;
            END IF;
            -- The old share comes out and the new goes in, each in packs of the line's box at the places that
            -- the stock keeps, as the correction puts each share: their difference in one posting could part
            -- from that by the last place.
            IF share_was <> share_now AND back_batch > 0 THEN
                IF share_was <> 0 THEN
                    CALL post_draw('-', 'R', back_line, back_batch, share_was);
                END IF;
                IF share_now <> 0 THEN
                    CALL post_draw('+', 'R', back_line, back_batch, share_now);
                END IF;
            ELSEIF share_was <> share_now THEN
                IF share_was <> 0 THEN
                    CALL update_stock(back_item, share_was, '', '', back_box, back_case, '', 0,
                                      IF(back_retail, 'R', ''), '-', 'A', 0, '');
                END IF;
                IF share_now <> 0 THEN
                    CALL update_stock(back_item, share_now, '', '', back_box, back_case, '', 0,
                                      IF(back_retail, 'R', ''), '+', 'A', 0, '');
                END IF;
            END IF;
        END LOOP;
        CLOSE back_lines;
    END IF;
END//

-- Whether the goods that a customer's return took back on its line stay out of the stock by batch number
-- while the return is live: a line that moves no stock, or outside a sale bill one whose return is marked so,
-- and goods returned on or beside a bill lending cash, or kept on a cancelled bill.
CREATE FUNCTION returned_goods_stay_out(document INT, past_header BOOL, line_mark CHAR(1)) RETURNS BOOL
    READS SQL DATA
    RETURN line_mark <=> 'Y'
        OR EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = document
                   AND (r.salepur <> 'J' AND r.not_ef_stk <=> 'Y' AND NOT past_header
                        OR r.salepur = 'J' AND EXISTS (SELECT 1 FROM c_order lent WHERE lent.order_no = r.order_no
                                                       AND (lent.sale_type = 'C'
                                                            OR r.with_bill = 'Y' AND lent.bil_status = 'X'))))//

-- A return moved to another day (`day`, from `former`) took its goods back on that day, and took them apart
-- on it: the purchases made for its goods taken back, on both sides, and its conversions follow it, as the
-- return window dates them on saving. Where something drew on those goods, or on the parts, or the return's
-- own lines drew, the stored draws were made in the former order, so the books are marked for the stock
-- correction at their next opening, which draws again what no longer fits; so too where the return leaves the
-- books' year or comes into it, in books kept by batch number, since that stock counts only the year's returns,
-- and wherever it took goods back, which stand in their batches only on a return of the year.
CREATE PROCEDURE move_return_day(document INT, day CHAR(8), former CHAR(8))
BEGIN
    UPDATE purchase h JOIN purch1 p ON p.pno = h.pno JOIN return2 l ON l.p_rec_no = p.p_rec_no
    SET h.invsedt = day, h.invrcvdt = day
    WHERE l.return_no = document AND l.p_rec_no > 0 AND p.rec_type = 'G' AND h.inv_type = 'G'
      AND NOT h.invrcvdt <=> day;
    UPDATE bpurchase h JOIN purch1 p ON p.pno = h.pno JOIN return2 l ON l.p_rec_no = p.p_rec_no
    SET h.invsedt = day, h.invrcvdt = day
    WHERE l.return_no = document AND l.p_rec_no > 0 AND p.rec_type = 'G' AND h.inv_type = 'G'
      AND NOT h.invrcvdt <=> day;
    UPDATE conv_stk SET date = day WHERE etype = 'R' AND conv_id = document AND NOT date <=> day;
    IF EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON d.rec_type = 'R' AND d.s_rec_no = l.rt_rec_no
               WHERE l.return_no = document)
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN return2 l ON d.p_rec_no = l.p_rec_no
                  WHERE l.return_no = document AND l.p_rec_no > 0)
       OR EXISTS (SELECT 1 FROM conv_stk WHERE etype = 'R' AND conv_id = document)
       OR (day BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1))
          <> (former BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1))
          AND (EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
                   AND EXISTS (SELECT 1 FROM return2 WHERE return_no = document)
               OR EXISTS (SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no
                          WHERE l.return_no = document AND l.p_rec_no > 0 AND p.rec_type = 'G')) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

-- Takes the goods that the live returns of this year kept on a bill (`kept`) or beside it took back out of
-- their batches (direction -1), or puts them back (1), as the bill turns into one that lends cash, which took
-- no goods, or back into a bill of goods, or as the bill is cancelled or made live again. Loose units count on
-- a retail return or on one inside a retail bill.
CREATE PROCEDURE turn_returns_of_bill(bill INT, direction INT, retail_bill BOOL, kept BOOL)
BEGIN
    UPDATE purch1 p JOIN return2 l ON l.p_rec_no = p.p_rec_no JOIN return1 r ON r.return_no = l.return_no
    SET p.stock = p.stock + direction * ROUND(p.quantity + free_packs(p.free, p.deal)
                                              + IF(r.retail = 'Y' OR retail_bill, p.l_qnt, 0)
                                                / IF(p.boxsize = 0, 1, p.boxsize), 4),
        p.stock1 = p.stock1 + direction * ((p.quantity + free_packs(p.free, p.deal))
                                           * IF(p.boxsize = 0, 1, p.boxsize)
                                           + IF(r.retail = 'Y' OR retail_bill, p.l_qnt, 0))
    WHERE r.salepur = 'J' AND r.order_no = bill AND r.status <> 'X' AND p.rec_type = 'G'
      AND (r.with_bill <=> 'Y') = kept AND r.date >= (SELECT finyr FROM compinfo LIMIT 1);
    -- The stock by batch number counts them while the bill takes them back, as their saving counted them.
    UPDATE batch_stock t JOIN (
        SELECT l.item_code, l.batch, l.mrp,
               SUM(cal_purch1_qnt(p.quantity, p.free, p.deal, p.boxsize, p.casesize, p.short_qnt, p.l_qnt)) AS taken_back
        FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no JOIN return1 r ON r.return_no = l.return_no
        WHERE r.salepur = 'J' AND r.order_no = bill AND r.status <> 'X' AND l.p_rec_no > 0 AND p.rec_type = 'G'
          AND (r.with_bill <=> 'Y') = kept AND NOT l.not_ef_stk <=> 'Y'
        GROUP BY l.item_code, l.batch, l.mrp) b
      ON t.item_code = b.item_code AND t.batch = b.batch AND t.mrp = b.mrp
    SET t.rcvd_qnt = t.rcvd_qnt + direction * b.taken_back;
END//

-- Goods returned on a document are part of it: as a sale bill (`kind` 'J') or a purchase ('K') is cancelled
-- (direction -1) or made live again (1), the broken goods that the live returns kept on it brought back into
-- the broken stock, or sent on from it to the maker, leave it or come back, as the stock correction counts
-- them (`cor_brk_stk`); a cancelled return and a line that moves no stock moved none. Goods sent back inside a
-- purchase leave their batches by draws: cancelled, those draws go and give the goods back
-- (`take_away_draws_of_return`, which marks the books where a line of their item waits); live again, the
-- lines have none until they are drawn, so the books are marked for the stock correction at their next
-- opening, as they are where the stock by batch number counts such lines.
CREATE PROCEDURE turn_goods_kept_on(document INT, kind CHAR(1), direction INT)
BEGIN
    DECLARE CONTINUE HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;
    UPDATE product1 i JOIN (
        SELECT l.item_code, SUM(IF(r.retail = 'Y', ROUND((l.quantity + free_packs(l.free, l.deal)
                                                          + l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize))
                                                         / IF(l.boxsize = 0, 1, l.boxsize), 2),
                                   l.quantity + free_packs(l.free, l.deal))) AS broken
        FROM return2 l JOIN return1 r ON r.return_no = l.return_no
        WHERE r.salepur = kind AND r.order_no = document AND l.salepur = 'B' AND r.status <> 'X'
          AND (kind = 'K' OR r.with_bill = 'Y')
          AND (kind = 'J' OR r.date >= (SELECT finyr FROM compinfo LIMIT 1))
          AND NOT (l.not_ef_stk <=> 'Y' OR r.salepur <> 'J' AND r.not_ef_stk <=> 'Y')
        GROUP BY l.item_code) b ON b.item_code = i.item_code
    SET i.brk_stock = i.brk_stock + direction * IF(kind = 'K', -1, 1) * b.broken;
    IF kind = 'K' AND EXISTS (
           SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
           WHERE r.salepur = 'K' AND r.order_no = document AND l.salepur = 'R' AND r.status <> 'X'
             AND NOT (l.not_ef_stk <=> 'Y' OR r.not_ef_stk <=> 'Y')
             AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1)
             AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)) THEN
        IF direction < 0 THEN
            CALL take_away_draws_of_return(0, document);
        END IF;
        IF direction > 0 OR EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
    END IF;
END//

-- What a return line brings into the broken stock (less what it sends on from it, which is below 0), as the
-- stock correction counts it (`broken_stock_of_lines`), by its return `document` as it stands in the table and
-- the line's own type, mark and quantities: nothing where the line counts none. A return inside the cancelled
-- purchase whose deletion is deleting it (@cancelled_purchase_gone) is kept on it still.
CREATE FUNCTION broken_goods_of(document INT, line_kind CHAR(1), line_mark CHAR(1), line_quantity DECIMAL(20,7),
                                line_free VARCHAR(255), line_deal VARCHAR(255), line_cases DECIMAL(20,7),
                                line_box INT) RETURNS DECIMAL(30,4) READS SQL DATA
    RETURN COALESCE((
        SELECT IF(r.salepur IN ('M', 'P', 'K'), -1, 1)
               * IF(r.retail = 'Y', ROUND((line_quantity + free_packs(line_free, line_deal)
                                           + line_cases * IF(line_box = 0, 1, line_box))
                                          / IF(line_box = 0, 1, line_box), 2),
                    line_quantity + free_packs(line_free, line_deal))
        FROM return1 r
        WHERE r.return_no = document
          AND ((r.salepur IN ('C', 'G', 'M') OR r.salepur IN ('S', 'P', 'K') AND line_kind = 'B')
               AND r.date >= (SELECT finyr FROM compinfo LIMIT 1) OR r.salepur = 'J' AND line_kind = 'B')
          AND r.status <> 'X' AND NOT (line_mark = 'Y' OR r.salepur <> 'J' AND r.not_ef_stk = 'Y')
          AND NOT (r.salepur = 'J' AND r.with_bill = 'Y'
                   AND EXISTS (SELECT 1 FROM c_order kept WHERE kept.order_no = r.order_no AND kept.bil_status = 'X')
                   OR r.salepur = 'K'
                   AND (EXISTS (SELECT 1 FROM purchase kept WHERE kept.pno = r.order_no AND kept.inv_stat = 'X')
                        OR r.order_no <=> @cancelled_purchase_gone))),
        0)//

-- The broken goods of a return leave the broken stock (direction -1) or come into it (1) as the stock
-- correction counts them (`broken_goods_of`) by the return as it stands in the table: so a change of its
-- header by another program (its cancel mark, its mark of moving no stock, its day against the year's first,
-- its retail mark, its kind or the document that keeps it) takes them out before the change and puts them in
-- after it, and the broken stock follows at once.
CREATE PROCEDURE move_broken_goods_of(document INT, direction INT)
BEGIN
    DECLARE CONTINUE HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;
    UPDATE product1 i JOIN (
        SELECT l.item_code, SUM(broken_goods_of(l.return_no, l.salepur, l.not_ef_stk, l.quantity, l.free, l.deal,
                                                l.case_qnt, l.boxsize)) AS broken
        FROM return2 l WHERE l.return_no = document
        GROUP BY l.item_code) b ON b.item_code = i.item_code
    SET i.brk_stock = i.brk_stock + direction * b.broken
    WHERE b.broken <> 0;
END//

-- A return line's broken goods move from what it brought (`broken_was`, of `item_was`) to what it brings now,
-- as another program inserts (nothing was), changes or deletes (nothing now) it; our writers of return lines
-- move the broken stock themselves (@broken_moved). An item is written only where its figure changes.
CREATE PROCEDURE move_broken_goods_between(item_was INT, broken_was DECIMAL(30,4), item_now INT,
                                           broken_now DECIMAL(30,4))
BEGIN
    DECLARE CONTINUE HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;
    IF item_was <=> item_now THEN
        IF broken_now <> broken_was THEN
            UPDATE product1 SET brk_stock = brk_stock + broken_now - broken_was WHERE item_code = item_now;
        END IF;
    ELSE
        IF broken_was <> 0 THEN
            UPDATE product1 SET brk_stock = brk_stock - broken_was WHERE item_code = item_was;
        END IF;
        IF broken_now <> 0 THEN
            UPDATE product1 SET brk_stock = brk_stock + broken_now WHERE item_code = item_now;
        END IF;
    END IF;
END//

-- Empties the batches of a purchase as it is cancelled (direction -1), as the stock correction counts a
-- cancelled purchase, whether or not its lines were marked: the transfers out of them move nothing from them,
-- so the batches that those made in other godowns hold nothing either. Made live again (1), its lines of stock
-- effect hold what they brought. What was drawn on those batches, or a transfer to draw again, is the stock
-- correction's to draw by the allocation's rules, so the books are marked for it at their next opening in
-- that case alone; a writer that draws such lines again itself (the purchase's own cancel) does so before the
-- mark.
CREATE PROCEDURE turn_purchase_batches(document INT, direction INT)
BEGIN
    DECLARE done BOOL DEFAULT FALSE;
    DECLARE batch_key INT;
    DECLARE draw_id INT;
    DECLARE drawn DECIMAL(20,7);
    DECLARE batches CURSOR FOR
        SELECT p_rec_no FROM purch1 WHERE pno = document AND rec_type NOT IN ('O', 'T', 'G');
    -- Each transfer's draw on no batch whose goods arrive in a batch of this purchase that nothing draws on,
    -- with the purchase's first batch of the transfer's item, number and MRP.
    DECLARE sent_nowhere CURSOR FOR
        SELECT d.auto_id, p.p_rec_no, d.quantity
        FROM c_order3 d JOIN gud_tran t ON t.t_rec_no = d.s_rec_no AND t.tran_type = d.rec_type
        JOIN purch1 made ON made.p_rec_no = t.n_p_rec_no AND made.pno = document AND made.rec_type = 'T'
        JOIN purch1 p ON p.p_rec_no = (SELECT MIN(o.p_rec_no) FROM purch1 o
                                       WHERE o.pno = document AND o.rec_type NOT IN ('O', 'T', 'G')
                                         AND o.not_ef_stk <> 'Y' AND o.item_code = t.item_code
                                         AND o.batch = t.batch AND o.mrp = t.mrp)
        WHERE d.rec_type = 'T' AND d.p_rec_no = 0
          AND NOT EXISTS (SELECT 1 FROM c_order3 x WHERE x.p_rec_no = made.p_rec_no)
        ORDER BY d.auto_id;
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = TRUE;
    -- A statement that writes the batches beside the mark leaves them to the correction.
    DECLARE EXIT HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;

    IF direction < 0 THEN
        OPEN batches;
        sending: LOOP
            -- Set again before each fetch, so that nothing but the fetch's own end stops the loop.
            SET done = FALSE;
            FETCH batches INTO batch_key;
            IF done THEN
                LEAVE sending;
            END IF;
            -- A transfer's goods leave the batch that it made at once; which batch it draws on now, if any,
            -- is the correction's to choose by the allocation's rules.
            IF EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = batch_key) THEN
                UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = batch_key AND rec_type = 'T';
                UPDATE schema_version SET correct_stock = 1;
            END IF;
        END LOOP;
        CLOSE batches;
        UPDATE purch1 SET stock = 0, stock1 = 0
        WHERE pno = document AND rec_type NOT IN ('O', 'T', 'G') AND (stock <> 0 OR stock1 <> 0);
        -- A moved batch that something drew on is left below nothing by its transfer moving nothing.
        UPDATE purch1 SET stock = 0, stock1 = 0
        WHERE pno = document AND rec_type = 'T' AND (stock < 0 OR stock1 < 0);
    ELSE
        UPDATE purch1
        SET stock = cal_purch1_qnt(quantity, free, deal, boxsize, casesize, short_qnt, l_qnt),
            stock1 = (quantity + free_packs(free, deal) - leading_number(short_qnt)) * IF(boxsize = 0, 1, boxsize)
                     + l_qnt
        WHERE pno = document AND rec_type NOT IN ('O', 'T', 'G') AND not_ef_stk <> 'Y';
        -- A transfer out of its batches, sent to no batch as it was cancelled, moves its goods out of the
        -- batch of its own item, number and MRP again, as far as that batch holds them, where nothing draws
        -- on the batch that it made (what did was left there as the cancel emptied it); the correction that
        -- the books are marked for below still weighs it by the allocation's rules.
        OPEN sent_nowhere;
        drawing_again: LOOP
            SET done = FALSE;
            FETCH sent_nowhere INTO draw_id, batch_key, drawn;
            IF done THEN
                LEAVE drawing_again;
            END IF;
            IF EXISTS (SELECT 1 FROM purch1 WHERE p_rec_no = batch_key AND stock >= drawn) THEN
                UPDATE c_order3 SET p_rec_no = batch_key WHERE auto_id = draw_id;
            END IF;
        END LOOP;
        CLOSE sent_nowhere;
        -- A line of an item of its goods that waits for goods, as the correction drew it while the purchase
        -- stood cancelled, is drawn by the correction on the goods that came back.
        IF EXISTS (SELECT 1 FROM purch1 WHERE pno = document AND rec_type = 'T')
           OR EXISTS (SELECT 1 FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no
                      WHERE p.pno = document AND p.rec_type NOT IN ('O', 'T', 'G'))
           OR EXISTS (SELECT 1 FROM purch1 p WHERE p.pno = document AND p.rec_type NOT IN ('O', 'T', 'G')
                        AND p.not_ef_stk <> 'Y' AND NOT p.in_transit <=> 'Y' AND goods_wait_for(p.item_code)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
    END IF;
    -- In books kept by batch number what the purchase brought counts in that stock while it is live, as the
    -- stock correction counts it from the documents, which it is left to.
    IF EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
       AND EXISTS (SELECT 1 FROM purch1 WHERE pno = document AND rec_type NOT IN ('O', 'T', 'G')) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

-- Marks the books for the stock correction where a batch that a godown move or a conversion made goes while
-- something drew on it: that draw is left on no batch, and only the correction can tell where it stands now
-- (a move or conversion saved again makes its batch anew, after its old one went). A writer that works out
-- the stock itself (@stock_posted) draws such lines itself.
-- A part of a conversion that goes, or that is no longer of its nature: a part made takes its batch with it,
-- whose draws (a move's first) find no batch and give back what they took there, and a part used of the item
-- `item` gives back what its draws took (`take_away_draws`).
CREATE PROCEDURE let_go_of_conversion_part(nature CHAR(1), part INT, made INT, item INT)
BEGIN
    IF nature = 'I' THEN
        CALL mark_draws_left_on(made);
        UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = made AND rec_type = 'T';
        DELETE FROM purch1 WHERE p_rec_no = made;
        DELETE FROM bpurch1 WHERE p_rec_no = made;
    ELSE
        CALL take_away_draws('J', part, item);
    END IF;
END//

CREATE PROCEDURE mark_draws_left_on(made INT)
    IF made > 0 AND @stock_posted IS NULL THEN
        IF EXISTS (SELECT 1 FROM c_order3 WHERE p_rec_no = made) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
    END IF//

-- Sends the draws of a move to no batch, giving back what they took, and with them the draws of other lines on
-- the batch `made`, where it is given (not 0): goods of an item that the batch no longer holds; where the
-- statement that changed the move reads the draws, and so may not write them, the books are marked for the
-- stock correction alone.
CREATE PROCEDURE send_draws_nowhere(kind CHAR(1), line INT, made INT)
BEGIN
    DECLARE EXIT HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;
    UPDATE c_order3 SET p_rec_no = 0 WHERE rec_type = kind AND s_rec_no = line AND p_rec_no > 0;
    IF made > 0 THEN
        UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = made;
    END IF;
END//

-- A godown move whose quantity alone changed, as another program changes it in place: the batch that it made
-- and its twin take the new quantity, and where its draws took more than that they give back the rest, the
-- last first, as the allocation would have drawn the less. What a larger move must draw more, or what the
-- moved goods no longer hold of the draws on them, is the stock correction's to draw: the books are marked
-- for it, as they are where the statement that changed the move reads the draws and so may not write them.
CREATE PROCEDURE resize_transfer(line INT, kind CHAR(1), made INT, new_qnt DECIMAL(20,7))
BEGIN
    DECLARE done BOOL DEFAULT FALSE;
    DECLARE draw_id INT;
    DECLARE drawn DECIMAL(20,7);
    DECLARE surplus DECIMAL(20,7) DEFAULT 0;
    DECLARE draws CURSOR FOR
        SELECT auto_id, quantity FROM c_order3 WHERE rec_type = kind AND s_rec_no = line ORDER BY auto_id DESC;
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = TRUE;
    DECLARE EXIT HANDLER FOR 1442 UPDATE schema_version SET correct_stock = 1;

    IF made > 0 THEN
        UPDATE purch1 SET quantity = new_qnt WHERE p_rec_no = made AND NOT quantity <=> new_qnt;
        UPDATE bpurch1 SET quantity = new_qnt WHERE p_rec_no = made AND NOT quantity <=> new_qnt;
    END IF;
    SELECT COALESCE(SUM(quantity), 0) - new_qnt INTO surplus FROM c_order3 WHERE rec_type = kind AND s_rec_no = line;
    IF surplus < 0 THEN
        UPDATE schema_version SET correct_stock = 1;
    ELSE
        OPEN draws;
        giving_back: LOOP
            SET done = FALSE;
            FETCH draws INTO draw_id, drawn;
            IF done OR surplus <= 0 THEN
                LEAVE giving_back;
            END IF;
            IF drawn <= surplus THEN
                DELETE FROM c_order3 WHERE auto_id = draw_id;
            ELSE
                UPDATE c_order3 SET quantity = drawn - surplus WHERE auto_id = draw_id;
            END IF;
            SET surplus = surplus - LEAST(drawn, surplus);
        END LOOP;
        CLOSE draws;
        IF EXISTS (SELECT 1 FROM purch1 WHERE p_rec_no = made AND (stock < 0 OR stock1 < 0)) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
    END IF;
END//

-- The stock by batch number counts what a conversion of goods taken back drew out of the numbers of the
-- batches that it drew on, and what its parts came to into theirs (as `break_up` counts them on saving): as
-- the returns kept on the bill `document` (`on_bill`), or the return `document` itself, stop taking goods back
-- (direction -1, before their conversions' draws go) or take them back again (1, once drawn again), both
-- leave that stock or come back to it.
CREATE PROCEDURE count_conversions_by_batch_number(document INT, on_bill BOOL, direction INT)
BEGIN
    UPDATE batch_stock t JOIN (
        SELECT p.item_code, p.batch, p.mrp, SUM(d.quantity) AS taken_apart
        FROM c_order3 d JOIN conv_stk c ON d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no
        JOIN return1 r ON r.return_no = c.conv_id JOIN purch1 p ON p.p_rec_no = d.p_rec_no
        WHERE c.etype = 'R' AND c.nature = 'O' AND d.p_rec_no > 0
          AND IF(on_bill, r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = document AND r.status <> 'X',
                 c.conv_id = document)
        GROUP BY p.item_code, p.batch, p.mrp) b
      ON t.item_code = b.item_code AND t.batch = b.batch AND t.mrp = b.mrp
    SET t.sale_qnt = t.sale_qnt + direction * b.taken_apart;
    UPDATE batch_stock t JOIN (
        SELECT p.item_code, p.batch, p.mrp, SUM(p.quantity) AS made
        FROM conv_stk c JOIN return1 r ON r.return_no = c.conv_id JOIN purch1 p ON p.p_rec_no = c.p_rec_no
        WHERE c.etype = 'R' AND c.nature = 'I' AND p.rec_type = 'J'
          AND IF(on_bill, r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = document AND r.status <> 'X',
                 c.conv_id = document)
        GROUP BY p.item_code, p.batch, p.mrp) b
      ON t.item_code = b.item_code AND t.batch = b.batch AND t.mrp = b.mrp
    SET t.rcvd_qnt = t.rcvd_qnt + direction * b.made;
END//

-- Goods that a return kept on a bill took back and a conversion took apart are part of the bill: as the bill
-- is cancelled (direction -1) those conversions give back what they drew and the batches of their parts hold
-- nothing, as the stock correction counts them; made live again (1), the parts hold what they came to once
-- more and each conversion draws again, on the batch that took its goods back, what it took apart. A return
-- cancelled itself took nothing back, and its conversions stay as they are (`turn_conversions_of`). Where the
-- parts had been drawn on or a conversion's return moves no stock, the books are marked for the stock
-- correction at their next opening, and so are books kept by batch number where the bill keeps returns, whose
-- goods that correction counts by their numbers afresh.
CREATE PROCEDURE turn_conversions_kept_on(bill INT, direction INT)
BEGIN
    IF direction < 0 THEN
        CALL count_conversions_by_batch_number(bill, TRUE, -1);
        DELETE d FROM c_order3 d JOIN conv_stk c ON d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no
        JOIN return1 r ON r.return_no = c.conv_id
        WHERE c.etype = 'R' AND c.nature = 'O' AND r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = bill;
    ELSE
        INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity)
        SELECT 'J', c.c_rec_no, l.p_rec_no, c.quantity
        FROM conv_stk c JOIN return1 r ON r.return_no = c.conv_id JOIN return2 l ON l.rt_rec_no = c.s_rec_no
        WHERE c.etype = 'R' AND c.nature = 'O' AND r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = bill
          AND r.status <> 'X' AND l.p_rec_no > 0 AND NOT l.not_ef_stk <=> 'Y'
          AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no);
        CALL count_conversions_by_batch_number(bill, TRUE, 1);
    END IF;
    UPDATE purch1 p JOIN conv_stk c ON c.nature = 'I' AND c.p_rec_no = p.p_rec_no
    JOIN return1 r ON r.return_no = c.conv_id
    SET p.stock = p.stock + direction * p.quantity,
        p.stock1 = p.stock1 + direction * p.quantity * IF(p.boxsize = 0, 1, p.boxsize)
    WHERE c.etype = 'R' AND p.rec_type = 'J' AND r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = bill
      AND r.status <> 'X';
    IF EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
       AND EXISTS (SELECT 1 FROM return1 r WHERE r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = bill)
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN conv_stk c ON c.nature = 'I' AND c.p_rec_no = d.p_rec_no
                  JOIN return1 r ON r.return_no = c.conv_id
                  WHERE c.etype = 'R' AND r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = bill
                    AND r.status <> 'X')
       OR direction > 0 AND EXISTS (
           SELECT 1 FROM conv_stk c JOIN return1 r ON r.return_no = c.conv_id
           WHERE c.etype = 'R' AND c.nature = 'O' AND r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no = bill
             AND r.status <> 'X'
             AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no)) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

-- Goods that a return took back and a conversion took apart (`ETYPE` 'R') came back only while the return is
-- live: as the return itself is cancelled (direction -1) its conversions give back what they drew and the
-- batches of their parts hold nothing; made live again (1), the parts hold what they came to once more and
-- each conversion draws again, on the batch that took its goods back, what it took apart. A return kept on a
-- cancelled document moves nothing either way, and is left alone. The books are marked for the stock
-- correction as `turn_conversions_kept_on` marks them.
CREATE PROCEDURE turn_conversions_of(document INT, direction INT)
BEGIN
    IF direction < 0 THEN
        CALL count_conversions_by_batch_number(document, FALSE, -1);
        DELETE d FROM c_order3 d JOIN conv_stk c ON d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no
        WHERE c.etype = 'R' AND c.nature = 'O' AND c.conv_id = document;
    ELSE
        INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity)
        SELECT 'J', c.c_rec_no, l.p_rec_no, c.quantity
        FROM conv_stk c JOIN return2 l ON l.rt_rec_no = c.s_rec_no
        WHERE c.etype = 'R' AND c.nature = 'O' AND c.conv_id = document AND l.p_rec_no > 0
          AND NOT l.not_ef_stk <=> 'Y'
          AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no);
        CALL count_conversions_by_batch_number(document, FALSE, 1);
    END IF;
    UPDATE purch1 p JOIN conv_stk c ON c.nature = 'I' AND c.p_rec_no = p.p_rec_no
    SET p.stock = p.stock + direction * p.quantity,
        p.stock1 = p.stock1 + direction * p.quantity * IF(p.boxsize = 0, 1, p.boxsize)
    WHERE c.etype = 'R' AND p.rec_type = 'J' AND c.conv_id = document;
    IF EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
       OR EXISTS (SELECT 1 FROM c_order3 d JOIN conv_stk c ON c.nature = 'I' AND c.p_rec_no = d.p_rec_no
                  WHERE c.etype = 'R' AND c.conv_id = document)
       OR direction > 0 AND EXISTS (
           SELECT 1 FROM conv_stk c
           WHERE c.etype = 'R' AND c.nature = 'O' AND c.conv_id = document
             AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no)) THEN
        UPDATE schema_version SET correct_stock = 1;
    END IF;
END//

-- Deletes a line's serial markers of one kind. The serials that sale and return markers point at go back in
-- stock. A marker's serial_no is '*$' and the line's key; other text may follow its eighth character.
CREATE PROCEDURE release_serials(kind CHAR(1), line INT)
BEGIN
    DECLARE bare VARCHAR(20) DEFAULT CONCAT('*$', line);
    DECLARE with_text VARCHAR(20) DEFAULT IF(LENGTH(bare) > 8, bare, CONCAT(RPAD(bare, 8, ' '), '%'));
    DECLARE longer_key VARCHAR(20) DEFAULT CONCAT('^..', line, '[0-9]');

    IF kind IN ('S', 'R') THEN
        UPDATE purch2 marker JOIN purch2 bought ON bought.pp_rec_no = marker.p_rec_no SET bought.stock = 'Y'
        WHERE marker.ent_type = kind AND (marker.serial_no = bare OR marker.serial_no LIKE with_text)
          AND marker.serial_no NOT REGEXP longer_key;
    END IF;
    DELETE FROM purch2
    WHERE ent_type = kind AND (serial_no = bare OR serial_no LIKE with_text) AND serial_no NOT REGEXP longer_key;
END//
