-- A cancelled return gives back what its lines drew, as a cancelled sale does, and has no broken stock; what
-- a card account has taken follows the account that receives it when the account's group changes.
--
-- Returns cancelled by an earlier version still hold their draws: they go here, and the triggers put their
-- goods back in stock. A note's lines carry no stock and are left alone. The broken stock of the items is
-- worked out afresh as the stock correction of this version does it, which leaves cancelled returns out. The
-- totals that a card account left behind are put right by one correction of the balances, which the next
-- opening makes.
DELETE d FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no JOIN return1 r ON r.return_no = l.return_no
WHERE d.rec_type = 'R' AND r.status = 'X' AND r.salepur NOT IN ('L', 'X');

UPDATE product1 i LEFT JOIN (
    SELECT l.item_code, SUM(IF(r.salepur = 'M', -1, 1) * IF(r.retail = 'Y',
        ROUND((l.quantity + free_packs(l.free, l.deal) + l.case_qnt * l.boxsize) / IF(l.boxsize = 0, 1, l.boxsize),
              2),
        l.quantity + free_packs(l.free, l.deal))) AS broken
    FROM return2 l JOIN return1 r ON r.return_no = l.return_no
    WHERE (r.salepur IN ('C', 'G', 'M') AND r.date >= (SELECT finyr FROM compinfo LIMIT 1)
           OR r.salepur = 'J' AND l.salepur = 'B')
      AND r.status <> 'X'
    GROUP BY l.item_code) b ON b.item_code = i.item_code
SET i.brk_stock = COALESCE(b.broken, 0);

UPDATE schema_version SET correct_balances = 1 WHERE version < 10;
