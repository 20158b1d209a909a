-- What a payment, receipt, note or voucher line was set against a cancelled note or return raised the note's
-- figure of what it used under earlier versions, as the balance correction did, though the readers take such
-- money as standing on account until the note is live again; the figure now counts it only from the note's
-- resume. Books that hold a split against a cancelled note or return correct their figures once at their next
-- opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 186
  AND EXISTS (SELECT 1 FROM rct_det s JOIN return1 r ON r.return_no = s.sorc_rec
              WHERE s.sorc_type = 'R' AND r.status = 'X' AND s.amount <> 0);
