-- A sale bill of no party (code 0 or below: a cash bill, a walk-in customer's) is the till's whole, as the
-- trial balance, the cash ledger, the cash book and the day book take it, whatever its cash column says; its
-- cards take their part back out of the till. Earlier running totals and their correction put only its cash
-- column into the till, so that a bill that another program wrote on credit, or with a cash part other than
-- what its cards leave, left the till out. Books that hold such a live bill correct their figures once at
-- their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 205
  AND EXISTS (SELECT 1 FROM c_order o
              WHERE o.ledcode <= 0 AND NOT o.bil_status <=> 'X' AND COALESCE(o.sale_type, '') NOT IN ('I', 'P', 'C')
                AND o.cash <> o.total - COALESCE((SELECT SUM(m.amount) FROM pymt_mode m
                                                  WHERE m.order_no = o.order_no), 0));
