-- What a live bill's card paid into a code that no account has (an account deleted while the bill names it)
-- is the till's, as a voucher line of no account is: the trial balance, the running totals and their
-- correction debit the cash account with it, as the party's ledger credits the party. Earlier versions dropped
-- that side. Books that hold such a card payment correct their figures once at their next opening. A stock
-- issue or a replacement takes no cards, nor does cash lent to no party.
UPDATE schema_version SET correct_balances = 1
WHERE version < 214
  AND EXISTS (SELECT 1 FROM pymt_mode m JOIN c_order o ON o.order_no = m.order_no
              WHERE m.amount <> 0 AND NOT o.bil_status <=> 'X' AND o.sale_type NOT IN ('I', 'P')
                AND NOT (o.sale_type = 'C'
                         AND (o.ledcode <= 0 OR NOT EXISTS (SELECT 1 FROM led_dbf p WHERE p.ledcode = o.ledcode)))
                AND NOT EXISTS (SELECT 1 FROM led_dbf a WHERE a.ledcode = m.ledcode));
