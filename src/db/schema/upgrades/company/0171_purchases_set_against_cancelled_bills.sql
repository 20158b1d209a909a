-- A live purchase that another program set against a cancelled bill of its party was paid by that split
-- under earlier versions, and the cancelled bill's own paid figure counted it, though the ledger holds
-- nothing of the bill, so the outstanding lowered the purchase by money that no ledger holds. Such a split
-- now pays the purchase nothing until the bill is live again. Books that hold one correct their paid figures
-- once at their next opening. A cancelled purchase is paid by none of its splits, as before.
UPDATE schema_version SET correct_balances = 1
WHERE version < 171
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN purchase p ON p.pno = s.v_rec_no
              JOIN c_order c ON c.order_no = s.sorc_rec
              WHERE s.vrec_type = 'P' AND s.sorc_type = 'S' AND c.bil_status = 'X' AND NOT p.inv_stat <=> 'X');
