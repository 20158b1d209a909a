-- A return of goods that another program gave its credit note, or robbed of it, or kept from the accounts or
-- let reach them, after money was set against it kept under earlier versions the used figure that the money
-- took from it before the change, while the rule of what a split takes then read the return on its new side
-- of the party's account (money on the return's own side takes nothing from it, and every split takes from
-- a return that reaches no account). Its triggers now move the figure as the return turns. Books that hold a
-- live return of goods whose used figure is not what the splits against it take, with its own splits where it
-- is a credit note, correct their figures once at their next opening. A split takes from the return unless its
-- payment, receipt, note or voucher line stands on the return's side, is cancelled, is no longer stored or is
-- of another party; a purchase's, a sale's or an opening bill's unless its document is gone or cancelled.
UPDATE schema_version SET correct_balances = 1
WHERE version < 149
  AND EXISTS (
      SELECT 1 FROM (
          SELECT r.return_no, r.ledcode, r.adj_amt, r.credit_nt,
                 CASE WHEN r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND r.eff_ac = 'Y' THEN 'C'
                      WHEN r.salepur IN ('P', 'M') AND r.credit_nt = 1 THEN 'D'
                 END AS side
          FROM return1 r WHERE r.salepur IN ('S', 'C', 'P', 'M') AND NOT r.status <=> 'X') r
      WHERE r.adj_amt <> COALESCE((
                SELECT SUM(s.amount) FROM rct_det s
                WHERE s.sorc_type = 'R' AND s.sorc_rec = r.return_no
                  AND CASE
                          WHEN s.vrec_type = 'D' THEN EXISTS (
                              SELECT 1 FROM draft d WHERE d.d_rec_no = s.v_rec_no AND NOT d.dd_status <=> 'X'
                                AND NOT COALESCE(IF(d.dd_nature <=> 'O', 'D', 'C') = r.side, FALSE)
                                AND (NOT r.ledcode > 0
                                     OR COALESCE(NULLIF(IF(d.dd_nature <=> 'O', d.paid_to, d.paid_by), 0),
                                                 r.ledcode) = r.ledcode))
                          WHEN s.vrec_type IN ('R', 'B', 'C') THEN EXISTS (
                              SELECT 1 FROM return1 n WHERE n.return_no = s.v_rec_no AND NOT n.status <=> 'X'
                                AND NOT COALESCE(r.side = CASE
                                        WHEN n.salepur IN ('L', 'X') THEN IF((n.salepur = 'X') = (n.credit_nt = 1), 'C', 'D')
                                        WHEN n.salepur = 'J' AND n.with_bill <> 'Y'
                                             OR n.salepur IN ('S', 'C') AND n.credit_nt = 1 AND n.eff_ac = 'Y' THEN 'C'
                                        WHEN n.salepur = 'K' OR n.salepur IN ('P', 'M') AND n.credit_nt = 1 THEN 'D'
                                    END, FALSE)
                                AND (NOT r.ledcode > 0 OR COALESCE(NULLIF(n.ledcode, 0), r.ledcode) = r.ledcode))
                          WHEN s.vrec_type = 'P' THEN EXISTS (
                              SELECT 1 FROM purchase p WHERE p.pno = s.v_rec_no AND NOT p.inv_stat <=> 'X')
                          WHEN s.vrec_type = 'S' THEN EXISTS (SELECT 1 FROM c_order c WHERE c.order_no = s.v_rec_no)
                          WHEN s.vrec_type = 'O' THEN EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = s.v_rec_no)
                          ELSE EXISTS (
                              SELECT 1 FROM vouchar w WHERE w.v_rec_no = s.v_rec_no
                                AND (w.from_other <=> 'P' OR NOT COALESCE(w.cr_dr = r.side, FALSE))
                                AND (NOT r.ledcode > 0 OR COALESCE(NULLIF(w.ledcode, 0), r.ledcode) = r.ledcode))
                      END), 0)
                         + IF(r.credit_nt = 1, COALESCE((SELECT SUM(o.amount) FROM rct_det o
                                                         WHERE o.vrec_type IN ('R', 'C')
                                                           AND o.v_rec_no = r.return_no), 0), 0));
