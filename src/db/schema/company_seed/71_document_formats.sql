-- The plain formats of the documents that have no item table: the acknowledgement, the dues slip, the
-- quotation, the other-charge receipt and Form 22, each the first format of its document code. A row that
-- a user changed stays as it is.

INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'MPAGE_WIDTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'MPAGE_WIDTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'MPAGE_LENGTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'MPAGE_LENGTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'DMPSTYLE', 'Normal', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'DMPSTYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'FONTNAME', 'COURIER NEW', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'FONTNAME' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'FONTSIZE', '12', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'FONTSIZE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'PAPER_SIZE ', 'A4', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'PAPER_SIZE ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'PAGE_ORIENT ', 'PORTRAIT', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'PAGE_ORIENT ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'MLEFT_MARGIN', '40', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'MLEFT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'LINE_BEF_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'LINE_BEF_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'LINE_AFT_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'LINE_AFT_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'LINE_AFT_DETAIL', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'LINE_AFT_DETAIL' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'CONTD_TEXT', '', 'No.', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'CONTD_TEXT' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'BILL_ON_FULL_PG', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'BILL_ON_FULL_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'MBOT_MARGIN', '6', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'MBOT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'CADD1', 'ADDRESS #1', 2, 1, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'CADD2', 'ADDRESS #2', 2, 2, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 1, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'CADD2' AND prn_order = 2 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'CCITY', 'CITY', 2, 3, '2', 'C', '', '', 'Y', 'Y', ',', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 2 AND sub_order = 3 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', '', 'ACKNOWLEDGEMENT ', 4, 0, '2', 'C', '', '', 'Y', '', 'ACKNOWLEDGEMENT', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = '' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'To,', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'MADDRESS1', 'Address #1 of the Party', 6, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'MADDRESS1' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'MADDRESS2', 'Address #2 of the Party', 7, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'MADDRESS2' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'U', 'MADDRESS3', 'Address #3 of the Party', 8, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'U' AND fld_name = 'MADDRESS3' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'V', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'V' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'V', '', 'ACKNOWLEDGEMENT ', 2, 0, '2', 'C', '', '', 'Y', '', 'ACKNOWLEDGEMENT', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'V' AND fld_name = '' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'V', 'PARTY_NAME', 'Name of the Party', 3, 0, '1', 'L', '', '', 'Y', 'Y', 'To,', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'V' AND fld_name = 'PARTY_NAME' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'H', 'BILL_NO', 'Bill No.', 1, 0, '1', 'L', '', '', 'Y', '', 'Bill No.', 22, '', '', '', '', 0, 0, 211, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'H' AND fld_name = 'BILL_NO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'BILL_NO', 'Bill No.', 1, 0, '1', 'L', '', '1', 'Y', '', '', 22, '', '', '', '', 0, 0, 211, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'BILL_NO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'H', 'BILL_DATE', 'Date', 2, 0, '1', 'L', '', '', 'Y', '', 'Date', 18, '', '', '', '', 0, 0, 173, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'H' AND fld_name = 'BILL_DATE' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'BILL_DATE', 'Date', 2, 0, '1', 'L', '', '1', 'Y', '', '', 18, '', '', '', '', 0, 0, 173, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'BILL_DATE' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'H', 'NO_OF_CASE', 'Cases', 3, 0, '3', 'R', '', '', 'Y', '', '             Cases', 18, '', '', '', '', 0, 0, 173, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'H' AND fld_name = 'NO_OF_CASE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'NO_OF_CASE', 'Cases', 3, 0, '3', 'R', '', '1', 'Y', '', '', 18, '', '', '', '', 0, 0, 173, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'NO_OF_CASE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'H', 'FIN_AMT', 'Amount', 4, 0, '3', 'R', '', '', 'Y', '', '        Amount', 14, '', '', '', '', 0, 0, 134, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'H' AND fld_name = 'FIN_AMT' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'M', 'FIN_AMT', 'Amount', 4, 0, '3', 'R', '', '1', 'Y', '', '', 14, '9,99,99,999.99', '', '', '', 0, 0, 134, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'M' AND fld_name = 'FIN_AMT' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'L', 'MAMT_A_ADLS', 'TOTAL', 1, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Total', 12, '9,99,99,999.99', 'Y', 'FIN_AMT', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'L' AND fld_name = 'MAMT_A_ADLS' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'L', 'MINWORD', 'Amount in Word', 2, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'L' AND fld_name = 'MINWORD' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'L', '', 'RECEIVED THE ABOVE BILLS. ', 4, 0, '1', 'L', '', '', 'Y', '', 'Received the above bills.', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'L' AND fld_name = '' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'L', '', 'PARTY''S SIGNATURE ', 9, 0, '1', 'L', '', '', 'Y', '', 'Party''s Signature', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'L' AND fld_name = '' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type, blank_line)
SELECT 'Sale Acknowledgement', 'L', 'PRN_CNAME', 'For, Company Name', 6, 0, '3', 'R', 'R', '', 'Y', 'Y', 'For,', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 12, '', 2 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'L' AND fld_name = 'PRN_CNAME' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Sale Acknowledgement', 'L', '', 'AUTHORISED SIGNATORY ', 9, 0, '3', 'R', 'R', '', 'Y', '', 'Authorised Signatory', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Sale Acknowledgement' AND `portion` = 'L' AND fld_name = '' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'MPAGE_WIDTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'MPAGE_WIDTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'MPAGE_LENGTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'MPAGE_LENGTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'DMPSTYLE', 'Normal', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'DMPSTYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'FONTNAME', 'COURIER NEW', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'FONTNAME' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'FONTSIZE', '10', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'FONTSIZE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'PAPER_SIZE ', 'A4', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'PAPER_SIZE ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'PAGE_ORIENT ', 'PORTRAIT', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'PAGE_ORIENT ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'MLEFT_MARGIN', '40', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'MLEFT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'LINE_BEF_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'LINE_BEF_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'LINE_AFT_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'LINE_AFT_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'LINE_AFT_DETAIL', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'LINE_AFT_DETAIL' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'CONTD_TEXT', '', 'No.', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'CONTD_TEXT' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'BILL_ON_FULL_PG', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'BILL_ON_FULL_PG' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Dues Slip', 'M', 'MBOT_MARGIN', '6', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'MBOT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'CADD1', 'ADDRESS #1', 2, 1, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'CADD2', 'ADDRESS #2', 2, 2, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 1, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'CADD2' AND prn_order = 2 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'CCITY', 'CITY', 2, 3, '2', 'C', '', '', 'Y', 'Y', ',', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 2 AND sub_order = 3 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', '', 'DUES SLIP ', 4, 0, '2', 'C', '', '', 'Y', '', 'DUES SLIP', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = '' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'To,', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'MADDRESS1', 'Address #1 of the Party', 6, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'MADDRESS1' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'MADDRESS2', 'Address #2 of the Party', 7, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'MADDRESS2' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'MADDRESS3', 'Address #3 of the Party', 8, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'MADDRESS3' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'V', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'V' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'V', '', 'DUES SLIP ', 2, 0, '2', 'C', '', '', 'Y', '', 'DUES SLIP', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'V' AND fld_name = '' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'V', 'PARTY_NAME', 'Name of the Party', 3, 0, '1', 'L', '', '', 'Y', 'Y', 'To,', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'V' AND fld_name = 'PARTY_NAME' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'MDSNO', 'Dues Slip No', 5, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Slip No. :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'MDSNO' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'U', 'MDATE', 'Bill Date', 6, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Date     :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'U' AND fld_name = 'MDATE' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'H', 'SNO', 'S.No', 1, 0, '1', 'L', '', '', 'Y', '', 'S.No', 4, '', '', '', '', 1, 0, 32, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'H' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'M', 'SNO', 'S.No', 1, 0, '1', 'L', '', '1', 'Y', '', '', 4, '9999', '', '', '', 1, 0, 32, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'H', 'BILL_NO', 'Bill No.', 2, 0, '1', 'L', '', '', 'Y', '', 'Bill No.', 14, '', '', '', '', 1, 0, 112, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'H' AND fld_name = 'BILL_NO' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'M', 'BILL_NO', 'Bill No.', 2, 0, '1', 'L', '', '1', 'Y', '', '', 14, '', '', '', '', 1, 0, 112, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'BILL_NO' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'H', 'BILL_DATE', 'Date', 3, 0, '1', 'L', '', '', 'Y', '', 'Date', 8, '', '', '', '', 1, 0, 64, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'H' AND fld_name = 'BILL_DATE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'M', 'BILL_DATE', 'Date', 3, 0, '1', 'L', '', '1', 'Y', '', '', 8, '', '', '', '', 1, 0, 64, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'BILL_DATE' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'H', 'DUE_DATE', 'Due Date', 4, 0, '1', 'L', '', '', 'Y', '', 'Due Date', 10, '', '', '', '', 1, 0, 80, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'H' AND fld_name = 'DUE_DATE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'M', 'DUE_DATE', 'Due Date', 4, 0, '1', 'L', '', '1', 'Y', '', '', 10, '', '', '', '', 1, 0, 80, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'DUE_DATE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'H', 'NO_OF_CASE', 'Cases', 5, 0, '3', 'R', '', '', 'Y', '', '     Cases', 10, '', '', '', '', 1, 0, 80, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'H' AND fld_name = 'NO_OF_CASE' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'M', 'NO_OF_CASE', 'Cases', 5, 0, '3', 'R', '', '1', 'Y', '', '', 10, '', '', '', '', 1, 0, 80, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'NO_OF_CASE' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'H', 'FIN_AMT', 'Amount Due', 6, 0, '3', 'R', '', '', 'Y', '', '    Amount Due', 14, '', '', '', '', 0, 0, 112, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'H' AND fld_name = 'FIN_AMT' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'M', 'FIN_AMT', 'Amount Due', 6, 0, '3', 'R', '', '1', 'Y', '', '', 14, '9,99,99,999.99', '', '', '', 0, 0, 112, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'M' AND fld_name = 'FIN_AMT' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'L', 'MAMT_A_ADLS', 'TOTAL DUES', 1, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Total Dues', 12, '9,99,99,999.99', 'Y', 'FIN_AMT', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'L' AND fld_name = 'MAMT_A_ADLS' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'L', 'MINWORD', 'Amount in Word', 2, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'L' AND fld_name = 'MINWORD' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type, blank_line)
SELECT 'Dues Slip', 'L', 'PRN_CNAME', 'For, Company Name', 4, 0, '3', 'R', 'R', '', 'Y', 'Y', 'For,', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 10, '', 2 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'L' AND fld_name = 'PRN_CNAME' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Dues Slip', 'L', '', 'AUTHORISED SIGNATORY ', 7, 0, '3', 'R', 'R', '', 'Y', '', 'Authorised Signatory', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Dues Slip' AND `portion` = 'L' AND fld_name = '' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'MPAGE_WIDTH', '72', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'MPAGE_WIDTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'MPAGE_LENGTH', '72', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'MPAGE_LENGTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'DMPSTYLE', 'Normal', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'DMPSTYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'FONTNAME', 'COURIER NEW', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'FONTNAME' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'FONTSIZE', '12', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'FONTSIZE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'PAPER_SIZE ', 'A4', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'PAPER_SIZE ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'PAGE_ORIENT ', 'PORTRAIT', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'PAGE_ORIENT ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'MLEFT_MARGIN', '40', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'MLEFT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'LINE_BEF_HD', '1', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'LINE_BEF_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'LINE_AFT_HD', '1', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'LINE_AFT_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'LINE_AFT_DETAIL', '1', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'LINE_AFT_DETAIL' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'CONTD_TEXT', '', 'No.', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'CONTD_TEXT' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'CADD1', 'ADDRESS #1', 2, 1, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'CADD2', 'ADDRESS #2', 2, 2, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 1, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'CADD2' AND prn_order = 2 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'CCITY', 'CITY', 2, 3, '2', 'C', '', '', 'Y', 'Y', ',', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 2 AND sub_order = 3 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', '', 'QUOTATION ', 4, 0, '2', 'C', '', '', 'Y', '', 'QUOTATION', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = '' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'To,', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MFATHER_NAME', 'Name of the Father', 6, 0, '1', 'L', '', '', 'Y', 'Y', 'S/o', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MFATHER_NAME' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MFLAT', 'Flat/Door', 7, 1, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MFLAT' AND prn_order = 7 AND sub_order = 1 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MSTREET', 'Street', 7, 2, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 1, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MSTREET' AND prn_order = 7 AND sub_order = 2 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MTOLA', 'Mohalla/Tola', 7, 3, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 1, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MTOLA' AND prn_order = 7 AND sub_order = 3 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MVILLAGE', 'Village/Ward', 8, 1, '1', 'L', '', '', 'Y', 'Y', 'Vill.', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MVILLAGE' AND prn_order = 8 AND sub_order = 1 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MPANCHAYAT', 'Panchayat', 8, 2, '1', 'L', '', '', 'Y', 'Y', 'Panchayat', 0, '', '', '', '', 1, 1, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MPANCHAYAT' AND prn_order = 8 AND sub_order = 2 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MTHANA', 'Thana', 8, 3, '1', 'L', '', '', 'Y', 'Y', 'Thana', 0, '', '', '', '', 1, 1, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MTHANA' AND prn_order = 8 AND sub_order = 3 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MPOST', 'Post', 9, 1, '1', 'L', '', '', 'Y', 'Y', 'P.O.', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MPOST' AND prn_order = 9 AND sub_order = 1 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MDISTRICT', 'District', 9, 2, '1', 'L', '', '', 'Y', 'Y', 'Dist.', 0, '', '', '', '', 1, 1, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MDISTRICT' AND prn_order = 9 AND sub_order = 2 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MPIN', 'PIN', 9, 3, '1', 'L', '', '', 'Y', 'Y', 'PIN', 0, '', '', '', '', 1, 1, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MPIN' AND prn_order = 9 AND sub_order = 3 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MLANDMARK', 'Landmark', 10, 0, '1', 'L', '', '', 'Y', 'Y', 'Near', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MLANDMARK' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MMOBILE', 'Mobile', 11, 1, '1', 'L', '', '', 'Y', 'Y', 'Mobile :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MMOBILE' AND prn_order = 11 AND sub_order = 1 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MEMAIL', 'eMAIL', 11, 2, '1', 'L', '', '', 'Y', 'Y', 'E-mail :', 0, '', '', '', '', 1, 2, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MEMAIL' AND prn_order = 11 AND sub_order = 2 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MREF_NO', 'Ref.Number', 4, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Ref. No. :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MREF_NO' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'MDATE', 'Date', 5, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Date     :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'MDATE' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'U', 'HYPOTHECATED', 'Hypothecated To', 12, 0, '1', 'L', '', '', 'Y', 'Y', 'Financier :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'U' AND fld_name = 'HYPOTHECATED' AND prn_order = 12 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'H', 'SNO', 'S.No', 1, 0, '1', 'L', '', '', 'Y', '', 'S.No', 4, '', '', '', '', 1, 0, 38, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'H' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'M', 'SNO', 'S.No', 1, 0, '1', 'L', '', '1', 'Y', '', '', 4, '9999', '', '', '', 1, 0, 38, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'H', 'PARTICULAR', 'Particulars', 2, 0, '1', 'L', '', '', 'Y', '', 'Particulars', 29, '', '', '', '', 1, 0, 278, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'H' AND fld_name = 'PARTICULAR' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'M', 'PARTICULAR', 'Particulars', 2, 0, '1', 'L', '', '1', 'Y', '', '', 29, '', '', '', '', 1, 0, 278, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'PARTICULAR' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'H', 'QUANTITY', 'Qty', 3, 0, '3', 'R', '', '', 'Y', '', '      Qty', 9, '', '', '', '', 1, 0, 86, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'H' AND fld_name = 'QUANTITY' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'M', 'QUANTITY', 'Qty', 3, 0, '3', 'R', '', '1', 'Y', '', '', 9, '99999.999', '', '', '', 1, 0, 86, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'QUANTITY' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'H', 'RATE', 'Rate', 4, 0, '3', 'R', '', '', 'Y', '', '        Rate', 12, '', '', '', '', 1, 0, 115, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'H' AND fld_name = 'RATE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'M', 'RATE', 'Rate', 4, 0, '3', 'R', '', '1', 'Y', '', '', 12, '99,99,999.99', '', '', '', 1, 0, 115, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'RATE' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'H', 'AMOUNT', 'Amount', 5, 0, '3', 'R', '', '', 'Y', '', '        Amount', 14, '', '', '', '', 0, 0, 134, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'H' AND fld_name = 'AMOUNT' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'M', 'AMOUNT', 'Amount', 5, 0, '3', 'R', '', '1', 'Y', '', '', 14, '9,99,99,999.99', '', '', '', 0, 0, 134, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'AMOUNT' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Quotation', 'M', 'ITEM_IN_2ND_LN', '1', '', 0, 0, '', 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'M' AND fld_name = 'ITEM_IN_2ND_LN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MAMT_A_ADLS', 'TOTAL', 1, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Total', 12, '9,99,99,999.99', 'Y', 'AMOUNT', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MAMT_A_ADLS' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MINWORD', 'Amount in Word', 2, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MINWORD' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT1', 'Comment#1', 4, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT1' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT2', 'Comment#2', 5, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT2' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT3', 'Comment#3', 6, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT3' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT4', 'Comment#4', 7, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT4' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT5', 'Comment#5', 8, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT5' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT6', 'Comment#6', 9, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT6' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT7', 'Comment#7', 10, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT7' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', 'MCOMMENT8', 'Comment#8', 11, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'MCOMMENT8' AND prn_order = 11 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type, blank_line)
SELECT 'Quotation', 'L', 'PRN_CNAME', 'For, Company Name', 12, 0, '3', 'R', 'R', '', 'Y', 'Y', 'For,', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 12, 'Q', 2 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = 'PRN_CNAME' AND prn_order = 12 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Quotation', 'L', '', 'AUTHORISED SIGNATORY ', 15, 0, '3', 'R', 'R', '', 'Y', '', 'Authorised Signatory', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 12, 'Q' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Quotation' AND `portion` = 'L' AND fld_name = '' AND prn_order = 15 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'MPAGE_WIDTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'MPAGE_WIDTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'MPAGE_LENGTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'MPAGE_LENGTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'DMPSTYLE', 'Normal', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'DMPSTYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'FONTNAME', 'COURIER NEW', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'FONTNAME' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'FONTSIZE', '10', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'FONTSIZE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'PAPER_SIZE ', 'A4', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'PAPER_SIZE ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'PAGE_ORIENT ', 'PORTRAIT', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'PAGE_ORIENT ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'MLEFT_MARGIN', '40', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'MLEFT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'LINE_BEF_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'LINE_BEF_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'LINE_AFT_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'LINE_AFT_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'LINE_AFT_DETAIL', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'LINE_AFT_DETAIL' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'CONTD_TEXT', '', 'No.', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'CONTD_TEXT' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'CADD1', 'ADDRESS #1', 2, 1, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'CADD2', 'ADDRESS #2', 2, 2, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 1, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'CADD2' AND prn_order = 2 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'CCITY', 'CITY', 2, 3, '2', 'C', '', '', 'Y', 'Y', ',', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 2 AND sub_order = 3 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', '', 'RECEIPT ', 4, 0, '2', 'C', '', '', 'Y', '', 'RECEIPT', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = '' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'PARTY_NAME', 'Name of the Party', 5, 0, '1', 'L', '', '', 'Y', 'Y', 'Received from', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'MADDRESS1', 'Address #1 of the Party', 6, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'MADDRESS1' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'MADDRESS2', 'Address #2 of the Party', 7, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'MADDRESS2' AND prn_order = 7 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'MADDRESS3', 'Address #3 of the Party', 8, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'MADDRESS3' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'MREF_NO', 'Ref.Number', 5, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Ref. No. :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'MREF_NO' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'U', 'MDATE', 'Bill Date', 6, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Date     :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'U' AND fld_name = 'MDATE' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'H', 'SNO', 'S.No', 1, 0, '1', 'L', '', '', 'Y', '', 'S.No', 4, '', '', '', '', 1, 0, 32, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'H' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'M', 'SNO', 'S.No', 1, 0, '1', 'L', '', '1', 'Y', '', '', 4, '9999', '', '', '', 1, 0, 32, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'SNO' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'H', 'PARTICULAR', 'Towards', 2, 0, '1', 'L', '', '', 'Y', '', 'Towards', 50, '', '', '', '', 1, 0, 400, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'H' AND fld_name = 'PARTICULAR' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'M', 'PARTICULAR', 'Towards', 2, 0, '1', 'L', '', '1', 'Y', '', '', 50, '', '', '', '', 1, 0, 400, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'PARTICULAR' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'H', 'AMOUNT', 'Amount', 3, 0, '3', 'R', '', '', 'Y', '', '        Amount', 14, '', '', '', '', 0, 0, 112, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'H' AND fld_name = 'AMOUNT' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'M', 'AMOUNT', 'Amount', 3, 0, '3', 'R', '', '1', 'Y', '', '', 14, '9,99,99,999.99', '', '', '', 0, 0, 112, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'AMOUNT' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Other Charge Receipt', 'M', 'ITEM_IN_2ND_LN', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'M' AND fld_name = 'ITEM_IN_2ND_LN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'L', 'MAMT_A_ADLS', 'TOTAL', 1, 0, '3', 'R', 'R', '2', 'Y', 'Y', 'Total', 12, '9,99,99,999.99', 'Y', 'AMOUNT', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'L' AND fld_name = 'MAMT_A_ADLS' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'L', 'MINWORD', 'Amount in Word', 2, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'L' AND fld_name = 'MINWORD' AND prn_order = 2 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'L', 'MREMARK', 'Remark', 4, 0, '1', 'L', '', '', 'Y', 'Y', 'Narration :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'L' AND fld_name = 'MREMARK' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type, blank_line)
SELECT 'Other Charge Receipt', 'L', 'PRN_CNAME', 'For, Company Name', 6, 0, '3', 'R', 'R', '', 'Y', 'Y', 'For,', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 10, '', 2 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'L' AND fld_name = 'PRN_CNAME' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Other Charge Receipt', 'L', '', 'AUTHORISED SIGNATORY ', 9, 0, '3', 'R', 'R', '', 'Y', '', 'Authorised Signatory', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Other Charge Receipt' AND `portion` = 'L' AND fld_name = '' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'MPAGE_WIDTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'MPAGE_WIDTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'MPAGE_LENGTH', '72', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'MPAGE_LENGTH' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'DMPSTYLE', 'Normal', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'DMPSTYLE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'FONTNAME', 'COURIER NEW', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'FONTNAME' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'FONTSIZE', '10', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'FONTSIZE' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'PAPER_SIZE ', 'A4', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'PAPER_SIZE ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'PAGE_ORIENT ', 'PORTRAIT', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'PAGE_ORIENT ' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'MLEFT_MARGIN', '40', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'MLEFT_MARGIN' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'LINE_BEF_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'LINE_BEF_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'LINE_AFT_HD', '1', '', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'LINE_AFT_HD' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, text_2_prn, prn_order, sub_order, txt_al_cd, prog_type)
SELECT 'Form 22', 'M', 'CONTD_TEXT', '', 'No.', 0, 0, '', '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'M' AND fld_name = 'CONTD_TEXT' AND prn_order = 0 AND sub_order = 0 AND txt_al_cd = '');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, '2', 'C', '', '', 'Y', 'Y', '', 0, '', 'Y', '', 'INF', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'CADD1', 'ADDRESS #1', 2, 1, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND sub_order = 1 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'CADD2', 'ADDRESS #2', 2, 2, '2', 'C', '', '', 'Y', 'Y', '', 0, '', '', '', 'INF', 0, 1, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'CADD2' AND prn_order = 2 AND sub_order = 2 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'CCITY', 'CITY', 2, 3, '2', 'C', '', '', 'Y', 'Y', ',', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 2 AND sub_order = 3 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', '', 'FORM 22 ', 4, 0, '2', 'C', '', '', 'Y', '', 'FORM 22', 0, '', 'Y', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = '' AND prn_order = 4 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', '', 'INITIAL CERTIFICATE OF COMPLIANCE WITH POLLUTION STANDARDS, ', 5, 0, '2', 'C', '', '', 'Y', '', 'Initial certificate of compliance with pollution standards,', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = '' AND prn_order = 5 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', '', 'SAFETY STANDARDS OF COMPONENTS AND ROAD-WORTHINESS ', 6, 0, '2', 'C', '', '', 'Y', '', 'safety standards of components and road-worthiness', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = '' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '2');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'PARTY_NAME', 'Name of the Party', 8, 0, '1', 'L', '', '', 'Y', 'Y', 'Sold to', 0, '', 'Y', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'MADDRESS1', 'Address #1 of the Party', 9, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'MADDRESS1' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'MADDRESS2', 'Address #2 of the Party', 10, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'MADDRESS2' AND prn_order = 10 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'MADDRESS3', 'Address #3 of the Party', 11, 0, '1', 'L', '', '', 'Y', 'Y', '', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'MADDRESS3' AND prn_order = 11 AND sub_order = 0 AND txt_al_cd = '1');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'MBILL_NO', 'Bill Number', 8, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Bill No. :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'MBILL_NO' AND prn_order = 8 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'U', 'MDATE', 'Bill Date', 9, 0, '3', 'R', 'L', '', 'Y', 'Y', 'Date     :', 0, '', '', '', '', 1, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'U' AND fld_name = 'MDATE' AND prn_order = 9 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type, blank_line)
SELECT 'Form 22', 'L', 'PRN_CNAME', 'For, Company Name', 3, 0, '3', 'R', 'R', '', 'Y', 'Y', 'For,', 0, '', '', '', 'INF', 1, 0, 0, 'COURIER NEW', 10, '', 2 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'L' AND fld_name = 'PRN_CNAME' AND prn_order = 3 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (for_name, `portion`, fld_name, descr, prn_order, sub_order, txt_al_cd, text_align, sub_align, fld_type, print_it, chk_fld, text_2_prn, spc_to_use, format_fld, bold, below_fld, tbl_name, trail_spc, lead_spc, gwid, font_name, font_size, prog_type)
SELECT 'Form 22', 'L', '', 'AUTHORISED SIGNATORY ', 6, 0, '3', 'R', 'R', '', 'Y', '', 'Authorised Signatory', 0, '', '', '', '', 0, 0, 0, 'COURIER NEW', 10, '' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'Form 22' AND `portion` = 'L' AND fld_name = '' AND prn_order = 6 AND sub_order = 0 AND txt_al_cd = '3');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'SALE_ACKNOW', 'Sale Acknowledgement', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'SALE_ACKNOW');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'DUES_SLIP', 'Dues Slip', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'DUES_SLIP');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'QUOTATION', 'Quotation', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'QUOTATION');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'OTH_RCPT', 'Other Charge Receipt', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'OTH_RCPT');
INSERT INTO bil_form (fld_name, descr, prn_order) SELECT 'FORM22', 'Form 22', 1 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = '' AND fld_name = 'FORM22');

-- The ready-made rows paint no background, so that a right-aligned part leaves the left part of its line seen,
-- as the party's signature beside the authorised signatory.
UPDATE bil_form SET bcolor = 0 WHERE for_name IN ('Sale Acknowledgement', 'Dues Slip', 'Quotation',
    'Other Charge Receipt', 'Form 22') AND bcolor IS NULL;
