-- What is paid on a billed purchase stands on both sides of the books, as it does on a billed sale: each split
-- that raises, lowers or gives back a purchase's paid figure now moves its billed copy's too, and so does the
-- balance correction. An earlier version moved the purchase's alone, so each billed copy takes its purchase's
-- figure here. Nothing else changes.
UPDATE bpurchase b JOIN purchase p ON p.pno = b.pno
SET b.paid_amt = p.paid_amt
WHERE b.paid_amt <> p.paid_amt;
