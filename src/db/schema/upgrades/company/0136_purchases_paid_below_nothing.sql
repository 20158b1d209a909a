-- A bill, opening or note that went from under a split that a cancelled purchase held, as another program may
-- give it while the purchase stands cancelled, lowered the purchase's paid figure by a split that had raised
-- nothing, below nothing on either side; what goes now takes off only the splits that took from it
-- (`release_splits_against`). Books that hold a purchase paid below nothing correct their paid figures once at
-- their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 136
  AND (EXISTS (SELECT 1 FROM purchase WHERE paid_amt < 0) OR EXISTS (SELECT 1 FROM bpurchase WHERE paid_amt < 0));
