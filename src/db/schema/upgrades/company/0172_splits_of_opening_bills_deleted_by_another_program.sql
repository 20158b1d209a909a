-- An opening bill that another program deleted while splits stood against it or of it left the paid figures
-- of the other items as they stood: what it set against them takes nothing once it is gone, and what was set
-- against it is its document's on account, which no trigger followed (its delete trigger now marks the
-- books). Books that hold such a split correct their paid figures once at their next opening; a gone bill's
-- own advance moved no item's figure.
UPDATE schema_version SET correct_balances = 1
WHERE version < 172
  AND EXISTS (SELECT 1 FROM rct_det s
              WHERE (s.vrec_type = 'O' AND s.sorc_type <> 'A'
                     AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = s.v_rec_no))
                 OR (s.sorc_type = 'O' AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = s.sorc_rec)));
