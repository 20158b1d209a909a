-- A sale bill, or goods brought back by a customer, under a code above 0 that no account has (a customer
-- deleted while his documents stand, or a code another program wrote) is of no party, as a cash bill is: the
-- till takes the bill whole and refunds the goods brought back, in the trial balance, the running totals and
-- their correction alike. Earlier versions posted such a bill's sale and taxes with no party's side. Books that
-- hold such a live document correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 209
  AND (EXISTS (SELECT 1 FROM c_order o
               WHERE o.ledcode > 0 AND NOT o.bil_status <=> 'X' AND COALESCE(o.sale_type, '') NOT IN ('I', 'P')
                 AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = o.ledcode))
       OR EXISTS (SELECT 1 FROM return1 r
                  WHERE r.ledcode > 0 AND r.salepur IN ('S', 'C', 'J') AND NOT r.status <=> 'X'
                    AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = r.ledcode)));
