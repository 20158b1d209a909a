-- What another program set against a cancelled bill or purchase counted in its paid figure under earlier
-- versions wherever the balance correction wrote it, though the readers take such money as standing on
-- account until the bill is live again, and the resume of a bill or purchase left out what was set against it
-- while it stood cancelled where no correction had counted it; the figure now counts such money only from the
-- resume. Books that hold a split against a cancelled bill or purchase, or a cancelled one whose paid figure
-- on either side is not 0, correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 189
  AND (EXISTS (SELECT 1 FROM rct_det s JOIN c_order c ON c.order_no = s.sorc_rec
               WHERE s.sorc_type = 'S' AND c.bil_status = 'X' AND s.amount <> 0)
       OR EXISTS (SELECT 1 FROM rct_det s JOIN purchase p ON p.pno = s.sorc_rec
                  WHERE s.sorc_type = 'P' AND p.inv_stat = 'X' AND s.amount <> 0)
       OR EXISTS (SELECT 1 FROM c_order c LEFT JOIN bsales b ON b.order_no = c.order_no
                  WHERE c.bil_status = 'X' AND (c.paid_amt <> 0 OR b.paid_amt <> 0))
       OR EXISTS (SELECT 1 FROM purchase p LEFT JOIN bpurchase b ON b.pno = p.pno
                  WHERE p.inv_stat = 'X' AND (p.paid_amt <> 0 OR b.paid_amt <> 0)));
