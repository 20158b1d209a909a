-- A purchase that another program gave splits of its own while it stood cancelled: the ledger holds it at
-- nothing, and the readers, the triggers and the balance correction now take nothing from the supplier's
-- items for those splits and count nothing of them as paid on it, until it is live again
-- (`posting::takes_from_item`). Books that hold any correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 128
  AND EXISTS (SELECT 1 FROM rct_det s JOIN purchase p ON p.pno = s.v_rec_no
              WHERE s.vrec_type = 'P' AND p.inv_stat = 'X');
