-- A live bill or purchase of no account (a cash bill, a walk-in customer's) stands in no party's ledger, so
-- what another program set against it of a party's payment, receipt, note, voucher line, purchase or opening
-- bill takes nothing there and stands as that document's advance. Earlier versions paid such a bill or
-- purchase by it, and a correction they ran wrote the same. Books that hold a split of a document of a party
-- against a live bill or purchase of no account correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 198
  AND (EXISTS (SELECT 1 FROM rct_det s JOIN c_order c ON c.order_no = s.sorc_rec
               WHERE s.sorc_type = 'S' AND NOT COALESCE(c.ledcode, 0) > 0 AND NOT c.bil_status <=> 'X' AND s.amount <> 0
                 AND s.vrec_type <> 'S')
       OR EXISTS (SELECT 1 FROM rct_det s JOIN purchase p ON p.pno = s.sorc_rec
                  WHERE s.sorc_type = 'P' AND NOT COALESCE(p.ledcode, 0) > 0 AND NOT p.inv_stat <=> 'X' AND s.amount <> 0
                    AND s.vrec_type <> 'S'));
