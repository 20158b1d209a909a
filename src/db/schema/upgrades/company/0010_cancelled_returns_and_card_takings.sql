-- A cancelled return gives back what its lines drew, as a cancelled sale does, and what a card account has
-- taken follows the account that receives it when its group changes. Returns cancelled by an earlier version
-- still hold their draws: they go here, and the triggers put their goods back in stock. A note's lines carry
-- no stock and are left alone. The totals that a card account left behind under an earlier version are put
-- right by one correction of the balances, which the next opening makes.
DELETE d FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no JOIN return1 r ON r.return_no = l.return_no
WHERE d.rec_type = 'R' AND r.status = 'X' AND r.salepur NOT IN ('L', 'X');
UPDATE schema_version SET correct_balances = 1 WHERE version < 10;
