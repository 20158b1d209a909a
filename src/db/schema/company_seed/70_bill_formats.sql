-- The ready-made bill formats: "GST Invoice" for every kind of sale bill and "GST Credit Note" for
-- returns, each the first format of its document codes. A row that a user changed stays as it is.

INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'PAPER_SIZE ', 'A4', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'PAPER_SIZE ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'PAGE_ORIENT ', 'PORTRAIT', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'PAGE_ORIENT ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'MPAGE_WIDTH', '76', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'MPAGE_WIDTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'MPAGE_LENGTH', '72', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'MPAGE_LENGTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'DMPSTYLE', 'More Condense', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'DMPSTYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'FONTNAME', 'COURIER NEW', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'FONTNAME' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'FONTSIZE', '7', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'FONTSIZE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'MLEFT_MARGIN', '20', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'MLEFT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'BILL_ON_FULL_PG', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'BILL_ON_FULL_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'MBOT_MARGIN', '4', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'MBOT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'FULL_PG_STYLE', '2', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'FULL_PG_STYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'TOTAL_ON_ECH_PG', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'TOTAL_ON_ECH_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'TAX_SUMMARY', '3', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'TAX_SUMMARY' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'LINE_BEF_HD', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'LINE_BEF_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'LINE_AFT_HD', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'LINE_AFT_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'CONTD_TEXT', '', 'Contd...', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'CONTD_TEXT' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'LINE_AFT_DETAIL', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'LINE_AFT_DETAIL' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Invoice', 'M', 'FINAL_AMT_LINE', 'MAMT_A_ADLS', 'FINAL AMOUNT', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'FINAL_AMT_LINE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'CADD1', 'ADDRESS #1', 2, 1, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'CADD2', 'ADDRESS #2', 2, 2, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 1, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'CADD2' AND prn_order = 2 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'CCITY', 'CITY', 2, 3, '2', 'C', '', '', 'Y', 'Y', ',', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 2 AND sub_order = 3 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'GSTN', 'GSTN', 3, 1, '2', 'C', '', '', 'Y', 'Y', 'GSTIN :', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'GSTN' AND prn_order = 3 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'DLNO', 'D.L.NO.', 3, 2, '2', 'C', '', '', 'Y', 'Y', 'D.L. No. :', 0, '', '', '', 'INF', 1, 3, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'DLNO' AND prn_order = 3 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MINV_NAME', 'Invoice Name', 4, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MINV_NAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MCOPY_NAME', 'Original/Duplicate', 4, 0, '3', 'R', 'R', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MCOPY_NAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'M/s.', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MBILL_NO', 'Bill Number', 5, 0, '3', 'R', 'L', '', 'Y', 'Y', 'No.   :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MBILL_NO' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'V', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'V' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'V', 'MINV_NAME', 'Invoice Name', 4, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'V' AND fld_name = 'MINV_NAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'V', 'MCOPY_NAME', 'Original/Duplicate', 4, 0, '3', 'R', 'R', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'V' AND fld_name = 'MCOPY_NAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'V', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'M/s.', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'V' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'V', 'MBILL_NO', 'Bill Number', 5, 0, '3', 'R', 'L', '', 'Y', 'Y', 'No.   :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'V' AND fld_name = 'MBILL_NO' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MADDRESS1', 'Address #1 of the Party', 6, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MADDRESS1' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MDATE', 'Bill Date', 6, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Date  :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MDATE' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MADDRESS2', 'Address #2 of the Party', 7, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MADDRESS2' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MEWAY_BILLNO', 'e-Way Bill No.', 7, 0, '3', 'R', 'L', '', 'Y', 'Y', 'E-Way :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MEWAY_BILLNO' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MGSTIN', 'G.S.T.N. of Party', 8, 0, '1', 'L', '', '', 'Y', 'Y', 'GSTIN :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MGSTIN' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MEINV_IRN', 'E-INVOICE IRN', 8, 0, '3', 'R', 'L', '', 'Y', 'Y', 'IRN   :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MEINV_IRN' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MSTATE_NM', 'State Name of Party', 9, 0, '1', 'L', '', '', 'Y', 'Y', 'State :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MSTATE_NM' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MSTATE_CD', 'State Code of Party', 9, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Code  :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MSTATE_CD' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'U', 'MDL_NO', 'DL of the Party', 10, 0, '1', 'L', '', '', 'Y', 'Y', 'D.L. No. :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'U' AND fld_name = 'MDL_NO' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'SNO', 'S.No', 1, 0, '1', 'L', '', '', 'Y', '', 'S.No', 3, '', '', '', '', 1, 0, 18, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'SNO', 'S.No', 1, 0, '1', 'L', '', '1', 'Y', '', '', 3, '999', '', '', '', 1, 0, 18, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'ITEM_NAME', 'Item', 2, 0, '1', 'L', '', '', 'Y', '', 'Item', 30, '', '', '', '', 1, 0, 170, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'ITEM_NAME' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'ITEM_NAME', 'Item', 2, 0, '1', 'L', '', '1', 'Y', '', '', 30, '', '', '', '', 1, 0, 170, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'ITEM_NAME' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'PACKSIZE', 'Pack', 3, 0, '1', 'L', '', '', 'Y', '', 'Pack', 6, '', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'PACKSIZE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'PACKSIZE', 'Pack', 3, 0, '1', 'L', '', '1', 'Y', '', '', 6, '', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'PACKSIZE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'HSN_8_CODE', 'HSN', 4, 0, '1', 'L', '', '', 'Y', '', 'HSN', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'HSN_8_CODE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'HSN_8_CODE', 'HSN', 4, 0, '1', 'L', '', '1', 'Y', '', '', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'HSN_8_CODE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'BATCH', 'Batch', 5, 0, '1', 'L', '', '', 'Y', '', 'Batch', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'BATCH' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'BATCH', 'Batch', 5, 0, '1', 'L', '', '1', 'Y', '', '', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'BATCH' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'EXP_DT', 'Exp.', 6, 0, '1', 'L', '', '', 'Y', '', 'Exp.', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'EXP_DT' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'EXP_DT', 'Exp.', 6, 0, '1', 'L', '', '1', 'Y', '', '', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'EXP_DT' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'QUANTITY', 'Qty', 7, 0, '3', 'R', '', '', 'Y', '', '   Qty', 6, '', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'QUANTITY' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'QUANTITY', 'Qty', 7, 0, '3', 'R', '', '1', 'Y', '', '', 6, '999999', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'QUANTITY' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'FREE_QNT', 'Free', 8, 0, '3', 'R', '', '', 'Y', '', 'Free', 4, '', '', '', '', 1, 0, 25, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'FREE_QNT' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'FREE_QNT', 'Free', 8, 0, '3', 'R', '', '1', 'Y', '', '', 4, '9999', '', '', '', 1, 0, 25, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'FREE_QNT' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'MRP', 'MRP', 9, 0, '3', 'R', '', '', 'Y', '', '     MRP', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'MRP' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'MRP', 'MRP', 9, 0, '3', 'R', '', '1', 'Y', '', '', 8, '99999.99', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'MRP' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'SALE_PRICE', 'Rate', 10, 0, '3', 'R', '', '', 'Y', '', '    Rate', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'SALE_PRICE' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'SALE_PRICE', 'Rate', 10, 0, '3', 'R', '', '1', 'Y', '', '', 8, '99999.99', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'SALE_PRICE' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'DISCOUNT', 'Dis%', 11, 0, '3', 'R', '', '', 'Y', '', ' Dis%', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'DISCOUNT' AND prn_order = 11 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'DISCOUNT', 'Dis%', 11, 0, '3', 'R', '', '1', 'Y', '', '', 5, '99.99', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'DISCOUNT' AND prn_order = 11 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'GST', 'GST%', 12, 0, '3', 'R', '', '', 'Y', '', ' GST%', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'GST' AND prn_order = 12 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'GST', 'GST%', 12, 0, '3', 'R', '', '1', 'Y', '', '', 5, '99.99', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'GST' AND prn_order = 12 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'TAXABLE', 'Taxable', 13, 0, '3', 'R', '', '', 'Y', '', '   Taxable', 10, '', '', '', '', 1, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'TAXABLE' AND prn_order = 13 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'TAXABLE', 'Taxable', 13, 0, '3', 'R', '', '1', 'Y', '', '', 10, '9999999.99', '', '', '', 1, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'TAXABLE' AND prn_order = 13 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'H', 'FIN_AMT', 'Amount', 14, 0, '3', 'R', '', '', 'Y', '', '    Amount', 10, '', '', '', '', 0, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'H' AND fld_name = 'FIN_AMT' AND prn_order = 14 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'M', 'FIN_AMT', 'Amount', 14, 0, '3', 'R', '', '1', 'Y', '', '', 10, '9999999.99', '', '', '', 0, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'M' AND fld_name = 'FIN_AMT' AND prn_order = 14 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'GPRD_AMT', 'Goods Value', 1, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Goods Value', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'GPRD_AMT' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'GDISC_AMT', 'Less Discount', 2, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Less Discount', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'GDISC_AMT' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'GSGST_AMT', 'SGST', 3, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'SGST', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'GSGST_AMT' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'GCGST_AMT', 'CGST', 4, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'CGST', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'GCGST_AMT' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'GIGST_AMT', 'IGST', 5, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'IGST', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'GIGST_AMT' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'GOTH_CHARGE', 'Other Charges', 6, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Other Charges', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'GOTH_CHARGE' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'MRND_AMT', 'Round Off', 7, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Round Off', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'MRND_AMT' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'MAMT_A_ADLS', 'FINAL AMOUNT', 8, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'FINAL AMOUNT', 12, '9,99,99,999.99', 'Y', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'MAMT_A_ADLS' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Invoice', 'L', 'MINWORD', 'Amount in Word', 20, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8, '96(C)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'MINWORD' AND prn_order = 20 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'L', '', 'E.&O.E. ', 21, 0, '1', 'L', '', '', 'Y', '', 'E.&O.E.', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = '' AND prn_order = 21 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, blank_line)
SELECT 'GST Invoice', 'L', 'PRN_CNAME', 'For, Company Name', 21, 0, '3', 'R', 'R', '', 'Y', 'Y', 'For,', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 8, 2 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = 'PRN_CNAME' AND prn_order = 21 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Invoice', 'L', '', 'AUTHORISED SIGNATORY ', 23, 0, '3', 'R', 'R', '', 'Y', '', 'Authorised Signatory', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Invoice' AND `portion` = 'L' AND fld_name = '' AND prn_order = 23 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'PAPER_SIZE ', 'A4', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'PAPER_SIZE ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'PAGE_ORIENT ', 'PORTRAIT', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'PAGE_ORIENT ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'MPAGE_WIDTH', '76', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'MPAGE_WIDTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'MPAGE_LENGTH', '72', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'MPAGE_LENGTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'DMPSTYLE', 'More Condense', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'DMPSTYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'FONTNAME', 'COURIER NEW', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'FONTNAME' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'FONTSIZE', '7', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'FONTSIZE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'MLEFT_MARGIN', '20', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'MLEFT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'BILL_ON_FULL_PG', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'BILL_ON_FULL_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'MBOT_MARGIN', '4', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'MBOT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'FULL_PG_STYLE', '2', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'FULL_PG_STYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'TOTAL_ON_ECH_PG', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'TOTAL_ON_ECH_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'TAX_SUMMARY', '3', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'TAX_SUMMARY' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'LINE_BEF_HD', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'LINE_BEF_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'LINE_AFT_HD', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'LINE_AFT_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'CONTD_TEXT', '', 'Contd...', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'CONTD_TEXT' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd)
SELECT 'GST Credit Note', 'M', 'LINE_AFT_DETAIL', '1', '', 0, 0, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'LINE_AFT_DETAIL' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'CADD1', 'ADDRESS #1', 2, 1, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'CADD2', 'ADDRESS #2', 2, 2, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 1, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'CADD2' AND prn_order = 2 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'CCITY', 'CITY', 2, 3, '2', 'C', '', '', 'Y', 'Y', ',', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 2 AND sub_order = 3 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'GSTN', 'GSTN', 3, 1, '2', 'C', '', '', 'Y', 'Y', 'GSTIN :', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'GSTN' AND prn_order = 3 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'DLNO', 'D.L.NO.', 3, 2, '2', 'C', '', '', 'Y', 'Y', 'D.L. No. :', 0, '', '', '', 'INF', 1, 3, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'DLNO' AND prn_order = 3 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MINV_NAME', 'Invoice Name', 4, 0, '2', 'C', '', '', 'Y', '', 'CREDIT NOTE', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MINV_NAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MCOPY_NAME', 'Original/Duplicate', 4, 0, '3', 'R', 'R', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MCOPY_NAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'M/s.', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MCNNO', 'C.N.Number', 5, 0, '3', 'R', 'L', '', 'Y', 'Y', 'No.   :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MCNNO' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'V', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'V' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'V', 'MCNNO', 'C.N.Number', 4, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'V' AND fld_name = 'MCNNO' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'V', 'MCOPY_NAME', 'Original/Duplicate', 4, 0, '3', 'R', 'R', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'V' AND fld_name = 'MCOPY_NAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'V', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'M/s.', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'V' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'V', 'MBILL_NO', 'Bill Number', 5, 0, '3', 'R', 'L', '', 'Y', 'Y', 'No.   :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'V' AND fld_name = 'MBILL_NO' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MADDRESS1', 'Address #1 of the Party', 6, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MADDRESS1' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MDATE', 'Bill Date', 6, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Date  :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MDATE' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MADDRESS2', 'Address #2 of the Party', 7, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MADDRESS2' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MEWAY_BILLNO', 'e-Way Bill No.', 7, 0, '3', 'R', 'L', '', 'Y', 'Y', 'E-Way :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MEWAY_BILLNO' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MGSTIN', 'G.S.T.N. of Party', 8, 0, '1', 'L', '', '', 'Y', 'Y', 'GSTIN :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MGSTIN' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MEINV_IRN', 'E-INVOICE IRN', 8, 0, '3', 'R', 'L', '', 'Y', 'Y', 'IRN   :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MEINV_IRN' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MSTATE_NM', 'State Name of Party', 9, 0, '1', 'L', '', '', 'Y', 'Y', 'State :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MSTATE_NM' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MSTATE_CD', 'State Code of Party', 9, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Code  :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MSTATE_CD' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MDL_NO', 'DL of the Party', 10, 0, '1', 'L', '', '', 'Y', 'Y', 'D.L. No. :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MDL_NO' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'SNO', 'S.No', 1, 0, '1', 'L', '', '', 'Y', '', 'S.No', 3, '', '', '', '', 1, 0, 18, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'SNO', 'S.No', 1, 0, '1', 'L', '', '1', 'Y', '', '', 3, '999', '', '', '', 1, 0, 18, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'ITEM_NAME', 'Item', 2, 0, '1', 'L', '', '', 'Y', '', 'Item', 25, '', '', '', '', 1, 0, 142, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'ITEM_NAME' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'ITEM_NAME', 'Item', 2, 0, '1', 'L', '', '1', 'Y', '', '', 25, '', '', '', '', 1, 0, 142, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'ITEM_NAME' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'PACKSIZE', 'Pack', 3, 0, '1', 'L', '', '', 'Y', '', 'Pack', 6, '', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'PACKSIZE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'PACKSIZE', 'Pack', 3, 0, '1', 'L', '', '1', 'Y', '', '', 6, '', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'PACKSIZE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'HSN_8_CODE', 'HSN', 4, 0, '1', 'L', '', '', 'Y', '', 'HSN', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'HSN_8_CODE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'HSN_8_CODE', 'HSN', 4, 0, '1', 'L', '', '1', 'Y', '', '', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'HSN_8_CODE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'BATCH', 'Batch', 5, 0, '1', 'L', '', '', 'Y', '', 'Batch', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'BATCH' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'BATCH', 'Batch', 5, 0, '1', 'L', '', '1', 'Y', '', '', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'BATCH' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'EXP_DT', 'Exp.', 6, 0, '1', 'L', '', '', 'Y', '', 'Exp.', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'EXP_DT' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'EXP_DT', 'Exp.', 6, 0, '1', 'L', '', '1', 'Y', '', '', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'EXP_DT' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'BILL_NO', 'Bill No.', 7, 0, '1', 'L', '', '', 'Y', '', 'Bill No.', 9, '', '', '', '', 1, 0, 51, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'BILL_NO' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'BILL_NO', 'Bill No.', 7, 0, '1', 'L', '', '1', 'Y', '', '', 9, '', '', '', '', 1, 0, 51, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'BILL_NO' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'BILL_DATE', 'Bill Date', 8, 0, '1', 'L', '', '', 'Y', '', 'Bill Dt.', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'BILL_DATE' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'BILL_DATE', 'Bill Date', 8, 0, '1', 'L', '', '1', 'Y', '', '', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'BILL_DATE' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'QUANTITY', 'Qty', 9, 0, '3', 'R', '', '', 'Y', '', '   Qty', 6, '', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'QUANTITY' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'QUANTITY', 'Qty', 9, 0, '3', 'R', '', '1', 'Y', '', '', 6, '999999', '', '', '', 1, 0, 36, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'QUANTITY' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'FREE_QNT', 'Free', 15, 0, '3', 'R', '', '', 'N', '', 'Free', 4, '', '', '', '', 1, 0, 25, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'FREE_QNT' AND prn_order = 15 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'FREE_QNT', 'Free', 15, 0, '3', 'R', '', '1', 'N', '', '', 4, '9999', '', '', '', 1, 0, 25, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'FREE_QNT' AND prn_order = 15 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'MRP', 'MRP', 16, 0, '3', 'R', '', '', 'N', '', '     MRP', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'MRP' AND prn_order = 16 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'MRP', 'MRP', 16, 0, '3', 'R', '', '1', 'N', '', '', 8, '99999.99', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'MRP' AND prn_order = 16 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'SALE_PRICE', 'Rate', 10, 0, '3', 'R', '', '', 'Y', '', '    Rate', 8, '', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'SALE_PRICE' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'SALE_PRICE', 'Rate', 10, 0, '3', 'R', '', '1', 'Y', '', '', 8, '99999.99', '', '', '', 1, 0, 47, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'SALE_PRICE' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'DISCOUNT', 'Dis%', 11, 0, '3', 'R', '', '', 'Y', '', ' Dis%', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'DISCOUNT' AND prn_order = 11 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'DISCOUNT', 'Dis%', 11, 0, '3', 'R', '', '1', 'Y', '', '', 5, '99.99', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'DISCOUNT' AND prn_order = 11 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'GST', 'GST%', 12, 0, '3', 'R', '', '', 'Y', '', ' GST%', 5, '', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'GST' AND prn_order = 12 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'GST', 'GST%', 12, 0, '3', 'R', '', '1', 'Y', '', '', 5, '99.99', '', '', '', 1, 0, 30, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'GST' AND prn_order = 12 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'TAXABLE', 'Taxable', 13, 0, '3', 'R', '', '', 'Y', '', '   Taxable', 10, '', '', '', '', 1, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'TAXABLE' AND prn_order = 13 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'TAXABLE', 'Taxable', 13, 0, '3', 'R', '', '1', 'Y', '', '', 10, '9999999.99', '', '', '', 1, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'TAXABLE' AND prn_order = 13 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'H', 'FIN_AMT', 'Amount', 14, 0, '3', 'R', '', '', 'Y', '', '    Amount', 10, '', '', '', '', 0, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'H' AND fld_name = 'FIN_AMT' AND prn_order = 14 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'M', 'FIN_AMT', 'Amount', 14, 0, '3', 'R', '', '1', 'Y', '', '', 10, '9999999.99', '', '', '', 0, 0, 58, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'M' AND fld_name = 'FIN_AMT' AND prn_order = 14 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'GPRD_AMT', 'Goods Value', 1, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Goods Value', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'GPRD_AMT' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'GDISC_AMT', 'Less Discount', 2, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Less Discount', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'GDISC_AMT' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'GSGST_AMT', 'SGST', 3, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'SGST', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'GSGST_AMT' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'GCGST_AMT', 'CGST', 4, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'CGST', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'GCGST_AMT' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'GIGST_AMT', 'IGST', 5, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'IGST', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'GIGST_AMT' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'GOTH_CHARGE', 'Other Charges', 6, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Other Charges', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'GOTH_CHARGE' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'MRND_AMT', 'Round Off', 7, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Round Off', 12, '9,99,99,999.99', '', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'MRND_AMT' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'MAMT_A_ADLS', 'NET AMOUNT', 8, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'NET AMOUNT', 12, '9,99,99,999.99', 'Y', 'FIN_AMT', '', 1, 0, 0, 'COURIER NEW', 7, '133(MRC)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'MAMT_A_ADLS' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, text_wid)
SELECT 'GST Credit Note', 'L', 'MINWORD', 'Amount in Word', 20, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8, '96(C)' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'MINWORD' AND prn_order = 20 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'L', '', 'E.&O.E. ', 21, 0, '1', 'L', '', '', 'Y', '', 'E.&O.E.', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = '' AND prn_order = 21 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, blank_line)
SELECT 'GST Credit Note', 'L', 'PRN_CNAME', 'For, Company Name', 21, 0, '3', 'R', 'R', '', 'Y', 'Y', 'For,', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 8, 2 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = 'PRN_CNAME' AND prn_order = 21 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'L', '', 'AUTHORISED SIGNATORY ', 23, 0, '3', 'R', 'R', '', 'Y', '', 'Authorised Signatory', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'L' AND fld_name = '' AND prn_order = 23 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size)
SELECT 'GST Credit Note', 'U', 'MRET_REF', 'Ref.No.(Return)', 11, 0, '1', 'L', '', '', 'Y', 'Y', 'Ref.  :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 8 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'GST Credit Note' AND `portion` = 'U' AND fld_name = 'MRET_REF' AND prn_order = 11 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'GST_SALE_ST', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'GST_SALE_ST');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'GST_SALE_OUT', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'GST_SALE_OUT');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'GST_CONS_INV', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'GST_CONS_INV');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'TAXINV', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'TAXINV');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'TFINV', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'TFINV');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'MRPINV', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'MRPINV');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'CONS_INV', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'CONS_INV');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'CHALLAN', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'CHALLAN');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'CONS_CHAL', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'CONS_CHAL');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'SER_BILL', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'SER_BILL');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'REPLACEMENT', 'GST Invoice', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'REPLACEMENT');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'SRETCN', 'GST Credit Note', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'SRETCN');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'SRETMEMO', 'GST Credit Note', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'SRETMEMO');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'CBREKCN', 'GST Credit Note', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'CBREKCN');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'CBREKMEMO', 'GST Credit Note', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'CBREKMEMO');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'PRETCN', 'GST Credit Note', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'PRETCN');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'PBREKCN', 'GST Credit Note', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'PBREKCN');

-- The ready-made rows paint no background, so that a right-aligned part leaves the left part of its line seen.
UPDATE bil_form SET bcolor = 0 WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND bcolor IS NULL;
