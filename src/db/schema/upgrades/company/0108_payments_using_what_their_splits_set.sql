-- A blank cheque realised for another party kept the advance that the update trigger gave it on account
-- beside its saver's own splits, and its figure of what it had set against items fell short of them by that
-- much. Books holding a payment or receipt whose figure differs from what its splits set correct their paid
-- figures once at their next opening; the trigger that leaves such a cheque to its saver comes with the
-- opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 108
  AND EXISTS (SELECT 1 FROM draft d
              WHERE d.adj_amt <> COALESCE((SELECT SUM(s.amount) FROM rct_det s
                                           WHERE s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no), 0));
