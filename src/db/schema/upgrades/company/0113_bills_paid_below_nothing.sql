-- A bill or purchase cancelled or moved to another party took off its paid figure what another party's
-- payment, receipt, note or voucher line set against it, which had raised nothing there, and was left paid
-- below nothing on both sides. Books holding a sale or purchase paid below nothing correct their paid figures
-- once at their next opening; the triggers that weigh the parties come with the opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 113
  AND (EXISTS (SELECT 1 FROM c_order WHERE paid_amt < 0) OR EXISTS (SELECT 1 FROM bsales WHERE paid_amt < 0)
       OR EXISTS (SELECT 1 FROM purchase WHERE paid_amt < 0)
       OR EXISTS (SELECT 1 FROM bpurchase WHERE paid_amt < 0));
