-- The account window's save of a party's openings worked out a purchase's or bill's paid figure on its copy on
-- side B by the copy's own cancel mark, where the balance correction reads the document's: a document that
-- another program cancelled or made live on one side alone, with something set against it, could be left with
-- a paid figure on side B that the correction changes. Books that hold such a document correct their balances
-- once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 197
  AND (EXISTS (SELECT 1 FROM purchase p JOIN bpurchase b ON b.pno = p.pno
               WHERE NOT (p.inv_stat <=> b.inv_stat) AND (p.inv_stat = 'X' OR b.inv_stat = 'X')
                 AND EXISTS (SELECT 1 FROM rct_det s
                             WHERE s.sorc_type = 'P' AND s.sorc_rec = p.pno OR s.vrec_type = 'P' AND s.v_rec_no = p.pno))
       OR EXISTS (SELECT 1 FROM c_order o JOIN bsales b ON b.order_no = o.order_no
                  WHERE NOT (o.bil_status <=> b.bil_status) AND (o.bil_status = 'X' OR b.bil_status = 'X')
                    AND EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'S' AND s.sorc_rec = o.order_no)));
