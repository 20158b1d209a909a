-- A return that sends goods out and that another program made live again by its mark alone had no draws, so
-- its goods stayed in their batches; the trigger now marks such books for the stock correction at their next
-- opening, which the opening lays after this step. Books holding a live line of the year that sends goods
-- out (self breakage, a line sent back to a supplier but not broken, a line sent back inside a purchase bill)
-- and draws on nothing are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 71
  AND EXISTS (SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no
              WHERE (r.salepur = 'G' OR r.salepur = 'P' AND l.salepur <> 'B' OR r.salepur = 'K' AND l.salepur = 'R')
                AND r.status <> 'X' AND l.not_ef_stk <> 'Y' AND r.not_ef_stk <> 'Y'
                AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1)
                AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)
                AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'R' AND d.s_rec_no = l.rt_rec_no));
