-- A cancelled bill or purchase of no account (a cash bill, a walk-in customer's) made live again, by its mark or
-- by its saver, took nothing under earlier versions of what another program had set against it while it stood
-- cancelled, though every reader and the balance correction count that money as paid on it once it is live.
-- Books that hold a split against a live bill or purchase of no account correct their figures once at their
-- next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 195
  AND (EXISTS (SELECT 1 FROM rct_det s JOIN c_order c ON c.order_no = s.sorc_rec
               WHERE s.sorc_type = 'S' AND c.ledcode <= 0 AND NOT c.bil_status <=> 'X' AND s.amount <> 0)
       OR EXISTS (SELECT 1 FROM rct_det s JOIN purchase p ON p.pno = s.sorc_rec
                  WHERE s.sorc_type = 'P' AND p.ledcode <= 0 AND NOT p.inv_stat <=> 'X' AND s.amount <> 0));
