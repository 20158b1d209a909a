-- A live purchase set against a note or return that stands on neither side of its party's account (goods
-- taken back on their bill, which the bill is posted less, a return of the company's own goods, or any other
-- kind that posts nothing on him), against a cancelled one, or against one that is no longer stored, was
-- paid by that split under earlier versions, though the ledger holds nothing of it, so the outstanding
-- lowered the purchase by money that no ledger holds. Such a split now pays the purchase nothing: only a live
-- note or return in the supplier's debit pays one. Books that hold one correct their paid figures once at
-- their next opening. A live return of goods of no side reaches no account, and a split against it has paid
-- nothing since the step before; nor did one in the party's credit ever pay.
UPDATE schema_version SET correct_balances = 1
WHERE version < 166
  AND EXISTS (SELECT 1 FROM rct_det s
              JOIN purchase p ON p.pno = s.v_rec_no
              LEFT JOIN (SELECT return_no, salepur, status, cn_date,
                                CASE WHEN salepur IN ('L', 'X') THEN IF((salepur = 'X') = (credit_nt = 1), 'C', 'D')
                                     WHEN salepur = 'J' AND with_bill <> 'Y'
                                          OR salepur IN ('S', 'C') AND credit_nt = 1 AND eff_ac = 'Y' THEN 'C'
                                     WHEN salepur = 'K' OR salepur IN ('P', 'M') AND credit_nt = 1 THEN 'D'
                                END AS side
                         FROM return1) r ON r.return_no = s.sorc_rec
              WHERE s.vrec_type = 'P' AND s.sorc_type = 'R' AND NOT p.inv_stat <=> 'X'
                AND (r.return_no IS NULL
                     OR NOT r.side <=> 'C'
                        AND NOT COALESCE(r.status <> 'X' AND r.salepur IN ('S', 'C', 'P', 'M')
                                         AND (r.side IS NULL OR r.cn_date = ''), FALSE)
                        AND NOT COALESCE(r.side = 'D' AND NOT r.status <=> 'X', FALSE)));
