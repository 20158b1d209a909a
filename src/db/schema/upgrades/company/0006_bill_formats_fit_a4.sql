-- The ready-made formats "GST Invoice" and "GST Credit Note" fit an A4 page and an 80-column printer: the page
-- is 76 columns of normal pitch wide, the item table and its captions print in a 7-point font with column widths
-- to match, the item name takes 30 characters, and the serial number prints without decimals. Only rows that
-- still hold the earlier ready-made values change; a row that a user changed stays as it is. The credit note
-- is headed "CREDIT NOTE" and shows its number where the invoice shows the bill's, and the captions of columns
-- of numbers stand over the numbers' right ends. Each copy fills its own page, with its totals and details where
-- its items end. Their rows paint no background over the parts beside them.
UPDATE bil_form SET descr = '76' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'M'
    AND fld_name = 'MPAGE_WIDTH' AND TRIM(descr) = '132';
UPDATE bil_form SET gwid = 18, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'SNO' AND gwid = 24 AND font_size = 8;
UPDATE bil_form SET gwid = 170, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'ITEM_NAME' AND gwid = 150 AND font_size = 8;
UPDATE bil_form SET gwid = 36, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'PACKSIZE' AND gwid = 45 AND font_size = 8;
UPDATE bil_form SET gwid = 47, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'HSN_8_CODE' AND gwid = 58 AND font_size = 8;
UPDATE bil_form SET gwid = 47, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'BATCH' AND gwid = 58 AND font_size = 8;
UPDATE bil_form SET gwid = 30, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'EXP_DT' AND gwid = 38 AND font_size = 8;
UPDATE bil_form SET gwid = 36, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'QUANTITY' AND gwid = 40 AND font_size = 8;
UPDATE bil_form SET gwid = 25, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'FREE_QNT' AND gwid = 30 AND font_size = 8;
UPDATE bil_form SET gwid = 47, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'MRP' AND gwid = 55 AND font_size = 8;
UPDATE bil_form SET gwid = 47, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'SALE_PRICE' AND gwid = 55 AND font_size = 8;
UPDATE bil_form SET gwid = 30, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'DISCOUNT' AND gwid = 35 AND font_size = 8;
UPDATE bil_form SET gwid = 30, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'GST' AND gwid = 35 AND font_size = 8;
UPDATE bil_form SET gwid = 58, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'TAXABLE' AND gwid = 68 AND font_size = 8;
UPDATE bil_form SET gwid = 58, font_size = 7 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'FIN_AMT' AND gwid = 68 AND font_size = 8;
UPDATE bil_form SET spc_to_use = 30 WHERE for_name IN ('GST Invoice', 'GST Credit Note')
    AND `portion` IN ('M', 'H') AND fld_name = 'ITEM_NAME' AND spc_to_use = 20;
UPDATE bil_form SET format_fld = '999' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'M'
    AND fld_name = 'SNO' AND TRIM(format_fld) = '';
UPDATE bil_form SET fld_name = 'MINV_NAME', descr = 'MINV_NAME', chk_fld = '', text_2_prn = 'CREDIT NOTE'
    WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MCNNO' AND prn_order = 4 AND txt_al_cd = '2';
UPDATE bil_form SET fld_name = 'MCNNO', descr = 'MCNNO'
    WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MBILL_NO' AND prn_order = 5 AND txt_al_cd = '3';
UPDATE bil_form SET text_2_prn = '   Qty' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'H'
    AND fld_name = 'QUANTITY' AND text_2_prn = 'Qty';
UPDATE bil_form SET text_2_prn = '     MRP' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'H'
    AND fld_name = 'MRP' AND text_2_prn = 'MRP';
UPDATE bil_form SET text_2_prn = '    Rate' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'H'
    AND fld_name = 'SALE_PRICE' AND text_2_prn = 'Rate';
UPDATE bil_form SET text_2_prn = ' Dis%' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'H'
    AND fld_name = 'DISCOUNT' AND text_2_prn = 'Dis%';
UPDATE bil_form SET text_2_prn = ' GST%' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'H'
    AND fld_name = 'GST' AND text_2_prn = 'GST%';
UPDATE bil_form SET text_2_prn = '   Taxable' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'H'
    AND fld_name = 'TAXABLE' AND text_2_prn = 'Taxable';
UPDATE bil_form SET text_2_prn = '    Amount' WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'H'
    AND fld_name = 'FIN_AMT' AND text_2_prn = 'Amount';
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'BILL_ON_FULL_PG', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'BILL_ON_FULL_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'FULL_PG_STYLE', '2', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'FULL_PG_STYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'BILL_ON_FULL_PG', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'BILL_ON_FULL_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'FULL_PG_STYLE', '2', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'FULL_PG_STYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
UPDATE bil_form SET bcolor = 0 WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND bcolor IS NULL;
