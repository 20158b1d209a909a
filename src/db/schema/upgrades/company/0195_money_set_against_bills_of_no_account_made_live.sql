-- A cancelled bill or purchase of no account (a cash bill, a walk-in customer's) made live again, by its mark or
-- by its saver, took nothing under earlier versions of what another program had set against it while it stood
-- cancelled, though every reader and the balance correction count that money as paid on it once it is live.
-- Books that hold a split against a live bill or purchase of no account whose paid figure on either of its rows
-- is not what is set against it (with what a purchase's own splits set) correct their figures once at their
-- next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 195
  AND (EXISTS (SELECT 1 FROM c_order c
               JOIN (SELECT sorc_rec, SUM(amount) AS amount FROM rct_det WHERE sorc_type = 'S'
                     GROUP BY sorc_rec HAVING SUM(amount <> 0) > 0) s ON s.sorc_rec = c.order_no
               LEFT JOIN bsales b ON b.order_no = c.order_no
               WHERE c.ledcode <= 0 AND NOT c.bil_status <=> 'X'
                 AND (c.paid_amt <> s.amount OR b.paid_amt <> s.amount))
       OR EXISTS (SELECT 1 FROM purchase p
                  JOIN (SELECT sorc_rec, SUM(amount) AS amount FROM rct_det WHERE sorc_type = 'P'
                        GROUP BY sorc_rec HAVING SUM(amount <> 0) > 0) s ON s.sorc_rec = p.pno
                  LEFT JOIN bpurchase b ON b.pno = p.pno
                  WHERE p.ledcode <= 0 AND NOT p.inv_stat <=> 'X'
                    AND (p.paid_amt <> s.amount + (SELECT COALESCE(SUM(o.amount), 0) FROM rct_det o
                                                   WHERE o.vrec_type = 'P' AND o.v_rec_no = p.pno)
                         OR b.paid_amt <> s.amount + (SELECT COALESCE(SUM(o.amount), 0) FROM rct_det o
                                                      WHERE o.vrec_type = 'P' AND o.v_rec_no = p.pno))));
