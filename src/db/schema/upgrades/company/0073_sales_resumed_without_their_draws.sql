-- A bill that another program made live again by its mark alone had no draws, so its goods stayed in their
-- batches; the trigger now marks such books for the stock correction at their next opening, which the
-- opening lays after this step. Books holding a live bill's line of goods that draws on nothing (a bill
-- lending cash and a vehicle sale aside, whose lines take no draws by the rules) are corrected once at their
-- next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 73
  AND EXISTS (SELECT 1 FROM c_order1 l JOIN c_order o ON o.order_no = l.order_no
              WHERE NOT o.bil_status <=> 'X' AND NOT o.sale_type <=> 'C' AND NOT o.sale_type <=> 'V'
                AND NOT l.not_ef_stk <=> 'Y'
                AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)
                AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no));
