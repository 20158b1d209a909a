-- A note that another program set against a return, or against an opening that stands on no side of its
-- party's account, now takes from it by the side the return posts its party, or the opening's lack of one
-- (`item_side`): a debit note, ours standing in the party's debit and a company's in his credit, takes nothing
-- from a return on its own side and takes from one on the other, where it read a return of a credit mark as
-- standing in the party's credit and any other in his debit (goods sent back to a supplier debit him); a
-- credit note takes nothing from a return on its own side, where it took; and our debit note takes from an
-- opening of no side, as a company's does, where it took nothing. A return that another program set against an
-- item on its own side of the party's account (goods back from a customer against her advance, goods sent
-- back to a supplier against what he owes us) takes nothing from it, where it took. Books that hold any
-- correct their paid figures once at their next opening.
CREATE TEMPORARY TABLE return_sides (return_no INT NOT NULL PRIMARY KEY, credit_nt INT, live BOOL NOT NULL,
                                     side CHAR(1));
INSERT INTO return_sides
SELECT return_no, credit_nt, NOT status <=> 'X',
       CASE WHEN salepur = 'J' AND with_bill <> 'Y' OR salepur IN ('S', 'C') AND credit_nt = 1 AND eff_ac = 'Y'
                THEN 'C'
            WHEN salepur = 'K' OR salepur IN ('P', 'M') AND credit_nt = 1 THEN 'D'
       END
FROM return1 WHERE salepur NOT IN ('L', 'X')
  AND return_no IN (SELECT v_rec_no FROM rct_det WHERE vrec_type IN ('R', 'B', 'C')
                    UNION SELECT sorc_rec FROM rct_det WHERE sorc_type = 'R');
UPDATE schema_version SET correct_balances = 1
WHERE version < 134
  AND EXISTS (SELECT 1 FROM rct_det s
              LEFT JOIN return1 n ON n.return_no = s.v_rec_no AND n.salepur IN ('L', 'X') AND n.status <> 'X'
              LEFT JOIN return_sides settling ON settling.return_no = s.v_rec_no AND settling.live
              LEFT JOIN return_sides r ON s.sorc_type = 'R' AND r.return_no = s.sorc_rec
              LEFT JOIN op_date o ON s.sorc_type = 'O' AND o.o_rec_no = s.sorc_rec
              LEFT JOIN led_dbf p ON p.ledcode = IF(s.sorc_type = 'L', s.sorc_rec, o.ledcode)
              LEFT JOIN vouchar v ON s.sorc_type = 'V' AND v.v_rec_no = s.sorc_rec
              LEFT JOIN return1 i ON s.sorc_type = 'R' AND i.return_no = s.sorc_rec AND i.salepur IN ('L', 'X')
              WHERE s.vrec_type IN ('R', 'B', 'C')
                AND (n.return_no IS NOT NULL AND r.return_no IS NOT NULL
                         AND IF(n.credit_nt = 1, r.side = IF(n.salepur = 'X', 'C', 'D'),
                                NOT r.side <=> IF(r.credit_nt = 1, 'C', 'D'))
                     OR n.return_no IS NOT NULL AND n.credit_nt <> 1 AND n.salepur = 'X'
                        AND s.sorc_type IN ('O', 'L') AND COALESCE(NULLIF(TRIM(o.nature), ''), p.opbalnat) = ''
                     OR settling.side = CASE s.sorc_type
                                            WHEN 'P' THEN 'C'
                                            WHEN 'S' THEN 'D'
                                            WHEN 'O' THEN COALESCE(NULLIF(TRIM(o.nature), ''), p.opbalnat)
                                            WHEN 'L' THEN p.opbalnat
                                            WHEN 'V' THEN v.cr_dr
                                            WHEN 'R' THEN COALESCE(r.side, CASE WHEN i.return_no IS NOT NULL
                                                THEN IF((i.salepur = 'X') = (i.credit_nt = 1), 'C', 'D') END)
                                        END));
DROP TEMPORARY TABLE return_sides;
