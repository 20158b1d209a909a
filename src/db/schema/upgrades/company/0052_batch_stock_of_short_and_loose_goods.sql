-- The stock by batch number counted what a batch was billed, where its stock counts what came in: goods
-- received short and loose units were left out, so that it parted from what the saving of a return line adds.
-- Books kept by batch number that hold such a batch are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 52
  AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1)
  AND EXISTS (SELECT 1 FROM purch1 p WHERE p.not_ef_stk <> 'Y' AND p.rec_type <> 'T'
                                       AND (leading_number(p.short_qnt) <> 0 OR p.l_qnt <> 0));
