-- A live purchase that another program set against a stock issue or a replacement of its party was paid by
-- that split under earlier versions, and the stock issue's own paid figure counted it, though a stock issue
-- owes nothing and the ledger holds nothing of it, so the outstanding lowered the purchase by money that no
-- ledger holds. Such a split now pays the purchase nothing until the bill is made an ordinary one. Books that
-- hold one correct their paid figures once at their next opening. A cancelled bill paid none already, nor
-- did a stock issue of another account than the purchase's.
UPDATE schema_version SET correct_balances = 1
WHERE version < 173
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN purchase p ON p.pno = s.v_rec_no
              JOIN c_order c ON c.order_no = s.sorc_rec
              WHERE s.vrec_type = 'P' AND s.sorc_type = 'S' AND c.sale_type IN ('I', 'P')
                AND NOT c.bil_status <=> 'X' AND NOT p.inv_stat <=> 'X'
                AND NOT (c.ledcode > 0 AND p.ledcode > 0 AND c.ledcode <> p.ledcode));
