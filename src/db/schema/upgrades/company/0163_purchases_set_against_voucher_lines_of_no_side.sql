-- A live purchase set against a voucher line on neither side of its account (a `cr_dr` other than 'C' or
-- 'D', as another program may leave it) was paid by that split under earlier versions, though the line posts
-- nothing, so the outstanding lowered the purchase by money that no ledger holds. Such a split now pays the
-- purchase nothing. Books that hold one correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 163
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN purchase p ON p.pno = s.v_rec_no
              JOIN vouchar v ON v.v_rec_no = s.sorc_rec
              WHERE s.vrec_type = 'P' AND s.sorc_type = 'V' AND NOT p.inv_stat <=> 'X'
                AND NOT COALESCE(v.cr_dr, '') IN ('C', 'D'));
