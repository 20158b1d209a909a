-- Before the delete triggers of payments, receipts, voucher lines, notes and purchases took their splits with
-- them, such a document that another program deleted left its splits behind: the bill, note or opening it
-- named stood paid by money that no ledger holds any more, in its paid figure, the outstanding and the dues.
-- Those splits go here, as such a delete now takes them. Books that held any correct their paid figures once
-- at their next opening. A split made by an opening bill no longer stored is the balance correction's own to
-- take out. The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 87
  AND EXISTS (SELECT 1 FROM rct_det s
              WHERE CASE WHEN s.vrec_type IN ('R', 'B', 'C')
                              THEN NOT EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = s.v_rec_no)
                         WHEN s.vrec_type = 'P' THEN NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = s.v_rec_no)
                         WHEN s.vrec_type = 'S' THEN NOT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = s.v_rec_no)
                         WHEN s.vrec_type = 'D' THEN NOT EXISTS (SELECT 1 FROM draft d WHERE d.d_rec_no = s.v_rec_no)
                         WHEN s.vrec_type = 'O' THEN FALSE
                         ELSE NOT EXISTS (SELECT 1 FROM vouchar v WHERE v.v_rec_no = s.v_rec_no)
                    END);
DELETE FROM rct_det
WHERE CASE WHEN vrec_type IN ('R', 'B', 'C')
                THEN NOT EXISTS (SELECT 1 FROM return1 r WHERE r.return_no = rct_det.v_rec_no)
           WHEN vrec_type = 'P' THEN NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = rct_det.v_rec_no)
           WHEN vrec_type = 'S' THEN NOT EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = rct_det.v_rec_no)
           WHEN vrec_type = 'D' THEN NOT EXISTS (SELECT 1 FROM draft d WHERE d.d_rec_no = rct_det.v_rec_no)
           WHEN vrec_type = 'O' THEN FALSE
           ELSE NOT EXISTS (SELECT 1 FROM vouchar v WHERE v.v_rec_no = rct_det.v_rec_no)
      END;
