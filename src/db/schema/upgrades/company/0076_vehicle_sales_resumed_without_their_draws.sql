-- A vehicle sale that another program made live again by its mark alone had lost its draw, so its vehicle
-- stayed in stock; the trigger now marks such books for the stock correction at their next opening, which
-- gives a vehicle's line without a draw the first vehicle in stock. Books holding a live vehicle sale's line
-- of a vehicle that draws on nothing are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 76
  AND EXISTS (SELECT 1 FROM c_order1 l JOIN c_order o ON o.order_no = l.order_no
              JOIN product1 i ON i.item_code = l.item_code
              WHERE NOT o.bil_status <=> 'X' AND o.sale_type = 'V' AND i.prd_type = 'V'
                AND NOT l.not_ef_stk <=> 'Y'
                AND (l.quantity <> 0 OR l.case_qnt <> 0 OR leading_number(l.free) <> 0)
                AND NOT EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no));
