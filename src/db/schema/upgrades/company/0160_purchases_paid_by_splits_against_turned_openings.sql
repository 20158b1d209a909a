-- A purchase's own split against its party's opening balance or an opening bill pays the purchase only while
-- the opening stands in his debit. The account window's save worked out afresh what was paid on the opening
-- when the clerk turned it to the other side or to nothing, but left the purchase paid as before, so the
-- payment list and every figure read from it stood apart from the splits. Books holding a live purchase with
-- such a split whose paid figure is not what its splits take (those against it but a sale's, another
-- purchase's, a cancelled payment's, a receipt's, a voucher line's crediting him or of no side, an opening
-- bill's in his credit, a cancelled note's and any of another party's, which pay nothing; and its own but any against another purchase or an
-- opening in his credit) correct their paid figures once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 160
  AND EXISTS (
      SELECT 1
      FROM purchase p
      WHERE NOT p.inv_stat <=> 'X'
        AND EXISTS (SELECT 1 FROM rct_det o WHERE o.vrec_type = 'P' AND o.v_rec_no = p.pno AND o.sorc_type IN ('L', 'O'))
        AND p.paid_amt <> COALESCE((SELECT SUM(s.amount) FROM rct_det s
                                    WHERE s.sorc_type = 'P' AND s.sorc_rec = p.pno
                                      AND s.vrec_type NOT IN ('S', 'P')
                                      AND NOT EXISTS (SELECT 1 FROM draft d
                                                      WHERE s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no
                                                        AND (d.dd_status <=> 'X' OR NOT d.dd_nature <=> 'O'
                                                             OR d.paid_to > 0 AND d.paid_to <> p.ledcode))
                                      AND NOT EXISTS (SELECT 1 FROM vouchar v
                                                      WHERE s.vrec_type NOT IN ('D', 'O', 'R', 'B', 'C')
                                                        AND v.v_rec_no = s.v_rec_no AND NOT v.from_other <=> 'P'
                                                        AND (NOT COALESCE(v.cr_dr, '') IN ('C', 'D') OR v.cr_dr = 'C'
                                                             OR v.ledcode > 0 AND v.ledcode <> p.ledcode))
                                      AND NOT EXISTS (SELECT 1 FROM op_date b JOIN led_dbf l ON l.ledcode = b.ledcode
                                                      WHERE s.vrec_type = 'O' AND b.o_rec_no = s.v_rec_no
                                                        AND (b.ledcode <> p.ledcode
                                                             OR COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat) = 'C'))
                                      AND NOT EXISTS (SELECT 1 FROM return1 r
                                                      WHERE s.vrec_type IN ('R', 'B', 'C') AND r.return_no = s.v_rec_no
                                                        AND (r.status <=> 'X' OR r.ledcode > 0 AND r.ledcode <> p.ledcode))), 0)
                          + COALESCE((SELECT SUM(own.amount) FROM rct_det own
                                      WHERE own.vrec_type = 'P' AND own.v_rec_no = p.pno AND own.sorc_type <> 'P'
                                        AND NOT COALESCE(CASE own.sorc_type
                                            WHEN 'L' THEN (SELECT IF(l.opbalnat IN ('D', 'C'), l.opbalnat,
                                                                     IF(TRIM(l.org_group) = '31', 'C', 'D'))
                                                           FROM led_dbf l WHERE l.ledcode = own.sorc_rec)
                                            WHEN 'O' THEN (SELECT IF(COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat) IN ('D', 'C'),
                                                                     COALESCE(NULLIF(TRIM(b.nature), ''), l.opbalnat),
                                                                     IF(TRIM(l.org_group) = '31', 'C', 'D'))
                                                           FROM op_date b JOIN led_dbf l ON l.ledcode = b.ledcode
                                                           WHERE b.o_rec_no = own.sorc_rec)
                                        END = 'C', FALSE)), 0));
