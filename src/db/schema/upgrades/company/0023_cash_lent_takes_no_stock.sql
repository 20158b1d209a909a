-- A bill that lends cash sells nothing, so its lines take no goods out of stock, and its party owes the whole
-- bill whatever its cash column says, while the till pays out all of it but the TCS, as the trial balance
-- posts it.
--
-- Draws that an earlier version wrote for the lines of such bills go here, and the triggers put their goods
-- back in the batches they came from. The running totals kept by the earlier rules are corrected once, at the
-- next opening of the company; the routines and triggers come with the opening, as after any step.
DELETE d FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no JOIN c_order o ON o.order_no = l.order_no
WHERE d.rec_type = 'S' AND o.sale_type = 'C';

UPDATE schema_version SET correct_balances = 1 WHERE version < 23;
