-- A payment or receipt that another program gave splits while it stood cancelled: the ledger holds it at
-- nothing, and the readers, the triggers and the balance correction now take nothing from its items for
-- those splits and count nothing of them as used of it, until it is live again (`posting::takes_from_item`).
-- Books that hold any correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 126
  AND EXISTS (SELECT 1 FROM rct_det s JOIN draft d ON d.d_rec_no = s.v_rec_no
              WHERE s.vrec_type = 'D' AND d.dd_status = 'X');
