-- A sale line's part that found no batch, where such parts lower the items, lowers its item's stock in cases
-- (`case_stk`) by the line's case size a/b as a packs to b cases, and the goods that customers brought back
-- of such a part on a line without a batch of their own raise it by that line's size alike, where both
-- divided by a alone. Books holding such a line whose batches hold no size of the kind (step 74 marks those)
-- are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 77
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1)
  AND (EXISTS (SELECT 1 FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no
               WHERE d.rec_type = 'S' AND d.p_rec_no = 0
                 AND l.casesize LIKE '%/%' AND leading_number(l.casesize) <> 0
                 AND leading_number(SUBSTRING(l.casesize, LOCATE('/', l.casesize) + 1)) NOT IN (0, 1))
       OR EXISTS (SELECT 1 FROM return2 l JOIN c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = l.sp_rec_no
                  AND d.p_rec_no = 0
                  WHERE l.p_rec_no = 0 AND l.sp_rec_no > 0
                    AND l.casesize LIKE '%/%' AND leading_number(l.casesize) <> 0
                    AND leading_number(SUBSTRING(l.casesize, LOCATE('/', l.casesize) + 1)) NOT IN (0, 1)));
