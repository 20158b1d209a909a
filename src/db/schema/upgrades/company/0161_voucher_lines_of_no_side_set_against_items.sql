-- A voucher line on neither side of its account (a `cr_dr` other than 'C' or 'D', as another program may
-- leave it) posts nothing, yet what it was set against took from the item, under earlier versions, so the
-- outstanding lowered the bill, purchase or opening by money that no ledger holds. Such a split, but one of
-- a line a purchase made for itself, now takes nothing and keeps no advance. Books that hold one correct
-- their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 161
  AND EXISTS (SELECT 1 FROM rct_det s JOIN vouchar v ON v.v_rec_no = s.v_rec_no
              WHERE s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O') AND s.sorc_type <> 'A'
                AND NOT v.from_other <=> 'P' AND NOT COALESCE(v.cr_dr, '') IN ('C', 'D'));
