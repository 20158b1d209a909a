-- A card account whose bank no account has (one deleted while the card account names it) keeps what its cards
-- took, as one that names no bank does: the trial balance, the running totals and their correction post the
-- takings to the card account. Earlier versions posted them to the code of the bank that is gone, which no
-- account showed. Books that hold such a card payment on a live bill correct their figures once at their next
-- opening. The bank's code is read in plain SQL, as an earlier company has no routines yet.
UPDATE schema_version SET correct_balances = 1
WHERE version < 217
  AND EXISTS (SELECT 1 FROM pymt_mode m JOIN c_order o ON o.order_no = m.order_no
                JOIN led_dbf card ON card.ledcode = m.ledcode
              WHERE m.amount <> 0 AND NOT o.bil_status <=> 'X' AND o.sale_type NOT IN ('I', 'P')
                AND card.balmthd = 'S' AND card.org_group IN ('11', '12')
                AND CAST(NULLIF(TRIM(REGEXP_SUBSTR(card.address1, '^ *[0-9]+')), '') AS UNSIGNED) > 0
                AND NOT EXISTS (SELECT 1 FROM led_dbf b WHERE b.ledcode = CAST(NULLIF(TRIM(REGEXP_SUBSTR(
                                    card.address1, '^ *[0-9]+')), '') AS UNSIGNED)));
