-- A bill's line in cases, or a line with cases on a bill whose cases count in its quantity, that another
-- program changed in place kept its draws as they were, while every rebuild draws it as it now stands (its
-- cases by their size, with its free goods), and earlier triggers marked nothing in books kept by item (the
-- line's update trigger now marks the books). Books holding such a line that moves stock and keeps draws that
-- do not add up to what it takes out, to the places that its quantity has, are corrected once at their next
-- opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 206
  AND EXISTS (SELECT 1 FROM c_order1 l
              JOIN c_order h ON h.order_no = l.order_no
              JOIN (SELECT s_rec_no, SUM(quantity) AS drawn FROM c_order3 WHERE rec_type = 'S'
                    GROUP BY s_rec_no) d ON d.s_rec_no = l.s_rec_no
              WHERE l.not_ef_stk <> 'Y' AND NOT COALESCE(h.sale_type, '') IN ('R', 'J')
                AND (l.qnt_unit NOT IN ('', 'P') AND TRIM(l.casesize) <> '' OR l.case_qnt <> 0 AND h.case_eff = 'Y')
                AND d.drawn <> ROUND(IF(TRIM(l.casesize) <> '' AND l.qnt_unit NOT IN ('', 'P'),
                                        l.quantity * leading_number(l.casesize), l.quantity)
                                     + free_packs(l.free, l.deal)
                                     + IF(h.case_eff = 'Y',
                                          IF(TRIM(l.casesize) <> '',
                                             l.case_qnt * leading_number(l.casesize)
                                             / IF(LOCATE('/', l.casesize) > 0,
                                                  COALESCE(NULLIF(leading_number(SUBSTRING(l.casesize,
                                                                  LOCATE('/', l.casesize) + 1)), 0), 1), 1),
                                             l.case_qnt),
                                          0),
                                     IF(l.quantity <> ROUND(l.quantity, 2), 3, 2)));
