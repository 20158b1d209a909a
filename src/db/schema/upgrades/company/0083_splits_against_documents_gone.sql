-- Before the delete triggers of sales, purchases and notes let go what other documents set against them, a
-- bill, a purchase or a note that another program deleted left those splits naming a document no report
-- lists: the receipt, payment, note or voucher line that made them counted them nowhere in the outstanding
-- and the dues while its ledger held it whole. They become their documents' advances here, as such a delete
-- now leaves them (`release_splits_against`); a purchase keeps no advance, so what it set against such a
-- document goes and is owed on the purchase again. Books that held any correct their paid figures once at
-- their next opening. The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 83
  AND EXISTS (SELECT 1 FROM rct_det s
              WHERE s.sorc_type = 'S' AND NOT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = s.sorc_rec)
                 OR s.sorc_type = 'P' AND NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = s.sorc_rec)
                 OR s.sorc_type = 'R' AND NOT EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = s.sorc_rec));
DELETE FROM rct_det
WHERE vrec_type = 'P'
  AND (sorc_type = 'S' AND NOT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = rct_det.sorc_rec)
       OR sorc_type = 'P' AND NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = rct_det.sorc_rec)
       OR sorc_type = 'R' AND NOT EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = rct_det.sorc_rec));
UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0
WHERE sorc_type = 'S' AND NOT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = rct_det.sorc_rec)
   OR sorc_type = 'P' AND NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = rct_det.sorc_rec)
   OR sorc_type = 'R' AND NOT EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = rct_det.sorc_rec);
