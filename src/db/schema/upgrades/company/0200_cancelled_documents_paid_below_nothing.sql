-- A cancel that lets a bill's or purchase's splits go now takes off no more than its paid figure holds
-- (`paid_less`). Earlier versions took off all that the splits took, so that a document against which
-- another program had written a split straight, raising no paid figure, went below 0 once cancelled by its
-- mark, where the balance correction writes 0. Books that hold a cancelled bill or purchase paid below 0 on
-- either of its rows correct their figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 200
  AND (EXISTS (SELECT 1 FROM c_order c LEFT JOIN bsales b ON b.order_no = c.order_no
               WHERE c.bil_status <=> 'X' AND (c.paid_amt < 0 OR b.paid_amt < 0))
       OR EXISTS (SELECT 1 FROM purchase p LEFT JOIN bpurchase b ON b.pno = p.pno
                  WHERE p.inv_stat <=> 'X' AND (p.paid_amt < 0 OR b.paid_amt < 0)));
