-- A sale's or purchase's stored paid figure, on either side, is what the splits set against it take from it
-- (`posting::takes_from_item`), and a purchase's also what its own adjustment sets; the balance correction
-- writes it so. Earlier versions left it apart from them where a bill cancelled or moved took off another
-- party's money and later money lifted the figure back above nothing, where a stock issue made a bill of the
-- settling party took nothing of his split, and where another program turned a payment, receipt or voucher
-- line to the other side of its party. Books holding any such figure correct their paid figures once at
-- their next opening; the triggers that keep them come with the opening.
CREATE TEMPORARY TABLE settled_items (kind CHAR(1) NOT NULL, item INT NOT NULL, settled DECIMAL(18,2) NOT NULL,
                                      PRIMARY KEY (kind, item));
INSERT INTO settled_items
SELECT kind, item, SUM(amount) FROM (
    -- What each split set against a sale or purchase takes from it: not a cancelled note's, nor money on the
    -- item's own side of the party's account, nor a split of a document no longer stored or of another party
    -- than the item's (but the party a note is raised against).
    SELECT kind, item, amount FROM (
        SELECT s.sorc_type AS kind, s.sorc_rec AS item, s.amount, s.vrec_type,
               (s.vrec_type <> 'D' OR NOT EXISTS (
                    SELECT 1 FROM draft d WHERE d.d_rec_no = s.v_rec_no
                      AND (s.sorc_type = 'P' AND NOT d.dd_nature <=> 'O'
                           OR s.sorc_type = 'S' AND d.dd_nature <=> 'O')))
               AND (s.vrec_type IN ('R', 'B', 'C', 'P', 'S', 'D', 'O') OR NOT EXISTS (
                    SELECT 1 FROM vouchar l WHERE l.v_rec_no = s.v_rec_no AND NOT l.from_other <=> 'P'
                      AND (s.sorc_type = 'P' AND l.cr_dr = 'C' OR s.sorc_type = 'S' AND l.cr_dr = 'D')))
               AND (s.vrec_type NOT IN ('R', 'B', 'C') OR NOT EXISTS (
                    SELECT 1 FROM return1 n WHERE n.return_no = s.v_rec_no
                      AND (n.status = 'X' OR n.credit_nt <> 1 AND n.salepur IN ('L', 'X')
                                             AND (n.salepur = 'L') = (s.sorc_type = 'P'))))
               AND CASE WHEN s.vrec_type IN ('R', 'B', 'C') THEN
                             EXISTS (SELECT 1 FROM return1 n WHERE n.return_no = s.v_rec_no)
                        WHEN s.vrec_type = 'P' THEN EXISTS (SELECT 1 FROM purchase p WHERE p.pno = s.v_rec_no)
                        WHEN s.vrec_type = 'S' THEN EXISTS (SELECT 1 FROM c_order o WHERE o.order_no = s.v_rec_no)
                        WHEN s.vrec_type = 'D' THEN EXISTS (SELECT 1 FROM draft d WHERE d.d_rec_no = s.v_rec_no)
                        WHEN s.vrec_type = 'O' THEN EXISTS (SELECT 1 FROM op_date b WHERE b.o_rec_no = s.v_rec_no)
                        ELSE EXISTS (SELECT 1 FROM vouchar l WHERE l.v_rec_no = s.v_rec_no) END AS takes,
               IF(s.sorc_type = 'S', (SELECT o.ledcode FROM c_order o WHERE o.order_no = s.sorc_rec
                                      AND o.ledcode > 0 AND NOT o.bil_status <=> 'X'),
                  (SELECT p.ledcode FROM purchase p WHERE p.pno = s.sorc_rec
                   AND p.ledcode > 0 AND NOT p.inv_stat <=> 'X')) AS owner,
               NULLIF(CASE WHEN s.vrec_type = 'D' THEN (SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by)
                                                        FROM draft d WHERE d.d_rec_no = s.v_rec_no)
                           WHEN s.vrec_type IN ('R', 'B', 'C') THEN (SELECT n.ledcode FROM return1 n
                                                                     WHERE n.return_no = s.v_rec_no)
                           ELSE (SELECT l.ledcode FROM vouchar l WHERE l.v_rec_no = s.v_rec_no) END, 0) AS party,
               IF(s.vrec_type IN ('R', 'B', 'C'), (SELECT NULLIF(n.against, 0) FROM return1 n
                                                   WHERE n.return_no = s.v_rec_no), NULL) AS raised_against
        FROM rct_det s WHERE s.sorc_type IN ('S', 'P')) f
    WHERE takes AND (vrec_type IN ('P', 'S', 'O') OR owner IS NULL OR party IS NULL OR owner = party
                     OR owner <=> raised_against)
    UNION ALL
    -- What a purchase's own adjustment sets, but against an opening bill no longer stored, which the
    -- correction takes out.
    SELECT 'P', s.v_rec_no, s.amount FROM rct_det s
    WHERE s.vrec_type = 'P' AND NOT (s.sorc_type = 'O' AND s.sorc_rec NOT IN (SELECT o_rec_no FROM op_date))
) settling
WHERE EXISTS (SELECT 1 FROM schema_version WHERE version < 119)
GROUP BY kind, item;
UPDATE schema_version SET correct_balances = 1
WHERE version < 119
  AND (EXISTS (SELECT 1 FROM c_order o LEFT JOIN settled_items t ON t.kind = 'S' AND t.item = o.order_no
               WHERE o.paid_amt <> COALESCE(t.settled, 0))
       OR EXISTS (SELECT 1 FROM bsales o LEFT JOIN settled_items t ON t.kind = 'S' AND t.item = o.order_no
                  WHERE o.paid_amt <> COALESCE(t.settled, 0))
       OR EXISTS (SELECT 1 FROM purchase p LEFT JOIN settled_items t ON t.kind = 'P' AND t.item = p.pno
                  WHERE p.paid_amt <> COALESCE(t.settled, 0))
       OR EXISTS (SELECT 1 FROM bpurchase p LEFT JOIN settled_items t ON t.kind = 'P' AND t.item = p.pno
                  WHERE p.paid_amt <> COALESCE(t.settled, 0)));
DROP TEMPORARY TABLE settled_items;
