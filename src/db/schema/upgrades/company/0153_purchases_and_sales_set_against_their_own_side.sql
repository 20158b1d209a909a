-- A purchase credits its party and a sale debits it, and no window sets one against another. What another
-- program set of a live purchase against another purchase now takes nothing from that purchase and pays
-- nothing of the one that set it, and what it set of a sale against any item takes nothing from the item,
-- where both took (or the item took alone) and the outstanding moved the party's balance away from his
-- ledger, which holds each document whole. Books that hold such a split correct their paid figures once at
-- their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 153
  AND (EXISTS (SELECT 1 FROM rct_det s JOIN purchase p ON p.pno = s.v_rec_no AND NOT p.inv_stat <=> 'X'
               WHERE s.vrec_type = 'P' AND s.sorc_type = 'P')
       OR EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'S' AND s.sorc_type IN ('S', 'P', 'O', 'L', 'V', 'R')));
