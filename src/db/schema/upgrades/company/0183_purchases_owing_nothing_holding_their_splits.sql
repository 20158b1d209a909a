-- A stock receipt, goods taken back or a purchase of type A posts nothing on its supplier's account, yet
-- under earlier versions what another program set of it against his bills, opening bills, notes or voucher
-- lines paid them, and the items' paid figures counted it, so the outstanding lowered them by money that no
-- ledger holds. Such a split now pays nothing, as a cancelled purchase's does. Books that hold one correct
-- their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 183
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN purchase p ON p.pno = s.v_rec_no
              WHERE s.vrec_type = 'P' AND NOT p.inv_stat <=> 'X'
                AND (COALESCE(p.inv_type, '') IN ('G', 'R') OR p.pur_type <=> 'A'));
