DELIMITER //

-- A purchase's charges paid in cash beside it are written after it, and post by themselves then; they follow
-- the purchase when it is cancelled or its voucher number changes.
CREATE TRIGGER insert_purchase AFTER INSERT ON purchase FOR EACH ROW
    CALL post_purchase(1, NEW.inv_stat, NEW.inv_type, NEW.pur_type, NEW.vno, NEW.ledcode, NEW.invval, NEW.cash)//

-- A change of what is paid on it alone, as every save of a payment set against it makes, posts nothing and
-- moves no stock, and leaves every account as it stands; so only a change of a column that posts, or of the
-- mark, the party, the voucher or the number, is weighed further.
CREATE TRIGGER update_purchase AFTER UPDATE ON purchase FOR EACH ROW
    IF (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E')
       AND NOT (NEW.inv_stat, NEW.inv_type, NEW.pur_type, NEW.vno, NEW.ledcode, NEW.invval, NEW.cash, NEW.pno)
               <=> (OLD.inv_stat, OLD.inv_type, OLD.pur_type, OLD.vno, OLD.ledcode, OLD.invval, OLD.cash, OLD.pno) THEN
        CALL post_purchase(-1, OLD.inv_stat, OLD.inv_type, OLD.pur_type, OLD.vno, OLD.ledcode, OLD.invval,
                           OLD.cash);
        CALL post_purchase(1, NEW.inv_stat, NEW.inv_type, NEW.pur_type, NEW.vno, NEW.ledcode, NEW.invval,
                           NEW.cash);
        IF NOT (NEW.inv_stat, NEW.vno, NEW.pno) <=> (OLD.inv_stat, OLD.vno, OLD.pno) THEN
            IF purchase_pays_charges(OLD.inv_stat, OLD.vno) THEN
                CALL post_cash_charges(-1, FALSE, OLD.pno);
            END IF;
            IF purchase_pays_charges(NEW.inv_stat, NEW.vno) THEN
                CALL post_cash_charges(1, FALSE, NEW.pno);
            END IF;
        END IF;
        -- Goods sent back inside a purchase are part of it, and a cancelled purchase moves no stock.
        IF (NEW.inv_stat <=> 'X') <> (OLD.inv_stat <=> 'X')
           AND EXISTS (SELECT 1 FROM return1 WHERE salepur = 'K' AND order_no = NEW.pno) THEN
            CALL turn_goods_kept_on(NEW.pno, 'K', IF(NEW.inv_stat <=> 'X', -1, 1));
        END IF;
        -- A cancelled purchase brought no goods, whichever program sets or clears its mark.
        IF (NEW.inv_stat <=> 'X') <> (OLD.inv_stat <=> 'X') THEN
            CALL turn_purchase_batches(NEW.pno, IF(NEW.inv_stat <=> 'X', -1, 1));
        END IF;
        -- Turned by another program into a purchase that owes nothing by itself, or back, its own splits
        -- stop paying its supplier's items or come to pay them (`purchase_owes_nothing_by_itself`): the
        -- figures they raised stand until the balance correction.
        IF NOT purchase_owes_nothing_by_itself(OLD.inv_type, OLD.pur_type)
               <=> purchase_owes_nothing_by_itself(NEW.inv_type, NEW.pur_type)
           AND EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.pno AND vrec_type = 'P') THEN
            CALL balances_wait();
        END IF;
        -- A cancelled purchase sets nothing against the supplier's items, as a cancelled payment does not,
        -- and takes nothing of what other documents set against it, which is theirs on account; both come
        -- off its paid figure on both sides (this side's in `cancel_purchase`). So too for a purchase moved
        -- to another supplier, whose ledger holds neither the former one's items nor his money. A cancelled
        -- purchase made live, which took nothing of what another program set against it meanwhile, takes
        -- from then on what its supplier's documents set against it (`splits_taken_anew`): the rest is
        -- theirs on account, and its paid figure on both sides follows (this side's in `cancel_purchase`). Only a change of the mark or the party is weighed.
        IF NOT (NEW.inv_stat, NEW.ledcode) <=> (OLD.inv_stat, OLD.ledcode) THEN
            IF purchase_lets_splits_go(OLD.inv_stat, OLD.ledcode, NEW.inv_stat, NEW.ledcode) THEN
                IF EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.pno AND vrec_type = 'P'
                           UNION ALL SELECT 1 FROM rct_det WHERE sorc_rec = NEW.pno AND sorc_type = 'P') THEN
                    UPDATE bpurchase SET paid_amt = paid_less(paid_amt, purchase_paid_by_own_splits(NEW.pno, OLD.ledcode)
                                         + splits_taken_from_party('P', NEW.pno, bill_owner(OLD.inv_stat, OLD.ledcode)))
                    WHERE pno = NEW.pno;
                    -- Its own splits took from their items as it stood live, whatever mark the row now holds.
                    CALL take_splits_off_items_as_they_stood('P', NEW.pno, 'P', OLD.ledcode);
                    DELETE FROM rct_det WHERE v_rec_no = NEW.pno AND vrec_type = 'P';
                    CALL release_splits_against('P', NEW.pno);
                END IF;
            ELSEIF @splits_follow IS NULL
                   AND settles_otherwise(OLD.inv_stat, OLD.ledcode, NEW.inv_stat, NEW.ledcode) THEN
                IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = NEW.pno AND sorc_type = 'P') THEN
                    UPDATE bpurchase SET paid_amt = paid_amt + splits_taken_anew('P', NEW.pno, OLD.inv_stat, OLD.ledcode, NEW.inv_stat, NEW.ledcode)
                    WHERE pno = NEW.pno;
                    CALL release_splits_of_other_parties('P', NEW.pno, bill_owner(NEW.inv_stat, NEW.ledcode));
                END IF;
            END IF;
            -- Made live again holding splits that another program gave it while it stood cancelled, which
            -- took nothing then, it takes what they set as it now stands and is paid by them, on both sides
            -- (this side's in `cancel_purchase`).
            IF OLD.inv_stat <=> 'X' AND NOT NEW.inv_stat <=> 'X'
               AND EXISTS (SELECT 1 FROM rct_det WHERE v_rec_no = NEW.pno AND vrec_type = 'P') THEN
                UPDATE bpurchase SET paid_amt = paid_amt + purchase_paid_by_own_splits(NEW.pno, NEW.ledcode) WHERE pno = NEW.pno;
                CALL move_splits_on_items('P', NEW.pno, 1);
            END IF;
        END IF;
    END IF//

-- The server lets no trigger write the row it fires on but by its NEW columns, so a purchase's own paid
-- figure falls here by what `update_purchase` takes off and releases, in the same test.
CREATE TRIGGER cancel_purchase BEFORE UPDATE ON purchase FOR EACH ROW
    IF NOT (NEW.inv_stat, NEW.ledcode) <=> (OLD.inv_stat, OLD.ledcode) THEN
        IF OLD.inv_stat <=> 'X' AND NOT NEW.inv_stat <=> 'X'
           AND (NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E') THEN
            SET NEW.paid_amt = NEW.paid_amt + purchase_paid_by_own_splits(OLD.pno, NEW.ledcode);
        END IF;
        IF purchase_lets_splits_go(OLD.inv_stat, OLD.ledcode, NEW.inv_stat, NEW.ledcode) THEN
            IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
                SET NEW.paid_amt = paid_less(NEW.paid_amt, purchase_paid_by_own_splits(OLD.pno, OLD.ledcode)
                                   + splits_taken_from_party('P', OLD.pno, bill_owner(OLD.inv_stat, OLD.ledcode)));
            END IF;
        ELSEIF @splits_follow IS NULL
               AND settles_otherwise(OLD.inv_stat, OLD.ledcode, NEW.inv_stat, NEW.ledcode) THEN
            IF NEW.online_status <=> OLD.online_status OR NEW.online_status = 'E' THEN
                SET NEW.paid_amt = NEW.paid_amt + splits_taken_anew('P', OLD.pno, OLD.inv_stat, OLD.ledcode, NEW.inv_stat, NEW.ledcode);
            END IF;
        END IF;
    END IF//

-- A godown transfer moves goods only between two batches that hold stock: before the bill's batches go, the
-- transfers out of them and into them find no batch, and so give back what they moved.
CREATE TRIGGER del_purchase AFTER DELETE ON purchase FOR EACH ROW
BEGIN
    DECLARE second_voucher INT DEFAULT (SELECT vno1 FROM rev_charge WHERE pno = OLD.pno ORDER BY idrc LIMIT 1);
    DECLARE done BOOL DEFAULT FALSE;
    DECLARE batch_key INT;
    DECLARE batches CURSOR FOR
        SELECT p.p_rec_no FROM purch1 p WHERE p.pno = OLD.pno
          AND EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = p.p_rec_no AND d.rec_type = 'T'
                      UNION ALL SELECT 1 FROM gud_tran t WHERE t.n_p_rec_no = p.p_rec_no);
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = TRUE;

    CALL post_purchase(-1, OLD.inv_stat, OLD.inv_type, OLD.pur_type, OLD.vno, OLD.ledcode, OLD.invval, OLD.cash);
    -- Its charges are read while they stand; deleted after it, they find no purchase and post nothing more.
    IF purchase_pays_charges(OLD.inv_stat, OLD.vno) THEN
        CALL post_cash_charges(-1, FALSE, OLD.pno);
    END IF;
    OPEN batches;
    moving: LOOP
        -- Set again before each fetch, so that nothing but the fetch's own end stops the loop.
        SET done = FALSE;
        FETCH batches INTO batch_key;
        IF done THEN
            LEAVE moving;
        END IF;
        -- What drew on the goods that a transfer moved out of the batch is left on goods that never came,
        -- for the stock correction at the next opening to draw where goods stand.
        IF EXISTS (SELECT 1 FROM c_order3 m JOIN gud_tran t ON t.t_rec_no = m.s_rec_no AND t.tran_type = m.rec_type
                   JOIN c_order3 d ON d.p_rec_no = t.n_p_rec_no
                   WHERE m.p_rec_no = batch_key AND m.rec_type = 'T' AND t.n_p_rec_no > 0) THEN
            UPDATE schema_version SET correct_stock = 1;
        END IF;
        UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = batch_key AND rec_type = 'T';
        UPDATE c_order3 SET p_rec_no = 0
        WHERE rec_type = 'T' AND p_rec_no > 0
          AND s_rec_no IN (SELECT t_rec_no FROM gud_tran WHERE n_p_rec_no = batch_key);
    END LOOP;
    CLOSE batches;
    -- What its own adjustment still raises on the supplier's items comes off them, and what other documents
    -- set against it is theirs on account, whichever program deletes it. A cancelled one's splits, which
    -- another program gave it while it stood so, took nothing, and give nothing back; nor do those of one
    -- that owes nothing by itself.
    IF OLD.inv_stat <=> 'X' OR purchase_owes_nothing_by_itself(OLD.inv_type, OLD.pur_type) THEN
        DELETE FROM rct_det WHERE v_rec_no = OLD.pno AND vrec_type = 'P';
        IF EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = OLD.pno AND sorc_type = 'P') THEN
            CALL release_splits_against('P', OLD.pno);
        END IF;
    ELSE
        CALL let_splits_go('P', OLD.pno);
    END IF;
    DELETE FROM vouchar WHERE vno = OLD.vno AND from_other = 'P';
    IF second_voucher <> 0 THEN
        DELETE FROM vouchar WHERE vno = second_voucher AND from_other = 'P';
    END IF;
    DELETE FROM bpurchase WHERE pno = OLD.pno;
    -- The broken goods sent back inside a cancelled purchase never left the broken stock, so they give
    -- nothing back as they go, and its lines never counted in the stock by batch number, though the purchase
    -- that tells so is gone already (`broken_goods_of`, `del_purch1`).
    IF OLD.inv_stat <=> 'X' THEN
        SET @cancelled_purchase_gone = OLD.pno;
    END IF;
    DELETE FROM return1 WHERE order_no = OLD.pno AND salepur = 'K';
    DELETE FROM purch1 WHERE pno = OLD.pno;
    SET @cancelled_purchase_gone = NULL;
    DELETE FROM bpurch1 WHERE pno = OLD.pno;
    DELETE FROM rev_charge WHERE pno = OLD.pno;
    DELETE FROM oth_info WHERE src_rec_no = OLD.pno AND src_type = 'P';
    DELETE FROM narration WHERE s_no = OLD.pno AND ent_type = 'PU';
END//

CREATE TRIGGER del_bpurchase AFTER DELETE ON bpurchase FOR EACH ROW
    DELETE FROM bpurch1 WHERE pno = OLD.pno//

-- The entry's tax leaves the running totals as it stood; its lines then find no entry and post nothing more.
CREATE TRIGGER del_rev_charge AFTER DELETE ON rev_charge FOR EACH ROW
BEGIN
    DELETE FROM vouchar WHERE vno = OLD.vno AND from_other = 'R';
    IF OLD.vno1 <> 0 THEN
        DELETE FROM vouchar WHERE vno = OLD.vno1 AND from_other = 'R';
    END IF;
    IF OLD.bdate <> '' THEN
        CALL post_reverse_charge_lines(-1, OLD.idrc);
    END IF;
    DELETE FROM rev_charge1 WHERE idrc = OLD.idrc;
END//
