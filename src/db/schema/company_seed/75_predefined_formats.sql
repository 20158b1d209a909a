-- The ready-made formats from which the designer starts a new format: the field rows of the saved formats
-- that come with a company, under keys of their own, and the job card. A name already there is left alone.

INSERT INTO definedformat (bcolor, below_fld, blank_line, bold, calc_eff, char_aft, char_bef, chk_fld, descr, dos_font, fcolor, fld_name, fld_type, fld_type1, font_name, font_size, for_name, format_fld, gwid, last_spc, lead_spc, line_after, line_bef, n_pr_w_oth, notprnself, `portion`, print_it, print_zero, prn_alws, prn_order, prn_w_blnk, prog_type, pwfoth, rec_type, rotate, sideprint, spc_to_use, sub_align, sub_order, sub_tl_bld, sub_total, tbl_name, text_2_prn, text_align, text_wid, trail_spc, txt_al_cd, underline, xcord, ycord)
SELECT bcolor, below_fld, blank_line, bold, calc_eff, char_aft, char_bef, chk_fld, descr, dos_font, fcolor, fld_name, fld_type, fld_type1, font_name, font_size, for_name, format_fld, gwid, last_spc, lead_spc, line_after, line_bef, n_pr_w_oth, notprnself, `portion`, print_it, print_zero, prn_alws, prn_order, prn_w_blnk, prog_type, pwfoth, rec_type, rotate, sideprint, spc_to_use, sub_align, sub_order, sub_tl_bld, sub_total, tbl_name, text_2_prn, text_align, text_wid, trail_spc, txt_al_cd, underline, xcord, ycord FROM bil_form
WHERE for_name IN ('GST Invoice', 'GST Credit Note', 'Sale Acknowledgement', 'Dues Slip', 'Quotation',
                   'Other Charge Receipt', 'Form 22')
  AND (`portion` IN ('U', 'H', 'V', 'L') OR (`portion` = 'M' AND fld_type = '1'))
  AND NOT EXISTS (SELECT 1 FROM definedformat WHERE definedformat.for_name = bil_form.for_name)
ORDER BY fld_id;

INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'PRN_CNAME', 'Name of the Firm', 1, 0, 'C', '2', '', 'Y', '', '', 0, '', 'Y', 'INF', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'PRN_CNAME' AND prn_order = 1 AND text_2_prn = '');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'CADD1', 'ADDRESS #1', 2, 0, 'C', '2', '', 'Y', '', '', 0, '', '', 'INF', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'CADD1' AND prn_order = 2 AND text_2_prn = '');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'CCITY', 'CITY', 3, 0, 'C', '2', '', 'Y', '', '', 0, '', '', 'INF', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'CCITY' AND prn_order = 3 AND text_2_prn = '');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'MJOBCARD_NO', 'Job Card No.', 5, 0, 'L', '1', 'Job Card No. : ', 'Y', 'J', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'MJOBCARD_NO' AND prn_order = 5 AND text_2_prn = 'Job Card No. : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'MJOBCARD_DT', 'Job Card Date', 5, 0, 'R', '3', 'Date : ', 'Y', 'J', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'MJOBCARD_DT' AND prn_order = 5 AND text_2_prn = 'Date : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'PARTY_NAME', 'Name of the Party', 6, 0, 'L', '1', 'Name : ', 'Y', '', '', 0, '', 'Y', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'PARTY_NAME' AND prn_order = 6 AND text_2_prn = 'Name : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'MMOB_NO', 'Mobile No.', 7, 0, 'L', '1', 'Mobile : ', 'Y', 'J', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'MMOB_NO' AND prn_order = 7 AND text_2_prn = 'Mobile : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'MREG_NO', 'Registration No.', 8, 0, 'L', '1', 'Reg. No. : ', 'Y', 'J', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'MREG_NO' AND prn_order = 8 AND text_2_prn = 'Reg. No. : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'MMODEL', 'Model No.', 8, 0, 'R', '3', 'Model : ', 'Y', 'J', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'MMODEL' AND prn_order = 8 AND text_2_prn = 'Model : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'U', 'MKILOMETER', 'Kilometer', 9, 0, 'L', '1', 'Kilometer : ', 'Y', 'J', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'U' AND fld_name = 'MKILOMETER' AND prn_order = 9 AND text_2_prn = 'Kilometer : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'M', 'SNO', 'S.No.', 1, 0, 'L', '1', '', '', '', '1', 4, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'M' AND fld_name = 'SNO' AND prn_order = 1 AND text_2_prn = '');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'M', 'ITEM_NAME', 'Action Taken', 2, 0, 'L', '1', '', '', 'J', '1', 40, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'M' AND fld_name = 'ITEM_NAME' AND prn_order = 2 AND text_2_prn = '');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'M', 'CHARGE', 'Charge', 3, 0, 'R', '3', '', '', 'J', '1', 0, '99,99,999.99', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'M' AND fld_name = 'CHARGE' AND prn_order = 3 AND text_2_prn = '');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'H', '', 'Heading', 1, 0, 'L', '1', 'S.No', '', '', '', 4, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'H' AND fld_name = '' AND prn_order = 1 AND text_2_prn = 'S.No');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'H', '', 'Heading', 2, 0, 'L', '1', 'Action Taken', '', '', '', 40, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'H' AND fld_name = '' AND prn_order = 2 AND text_2_prn = 'Action Taken');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'H', '', 'Heading', 3, 0, 'R', '3', 'Charge', '', '', '', 12, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'H' AND fld_name = '' AND prn_order = 3 AND text_2_prn = 'Charge');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'L', 'MAMT_A_RND', 'Amount After Rounding', 1, 0, 'R', '3', 'Total : ', '', '', '2', 0, '99,99,999.99', 'Y', '', 'CHARGE', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'L' AND fld_name = 'MAMT_A_RND' AND prn_order = 1 AND text_2_prn = 'Total : ');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'L', 'MINWORD', 'Amount in Word', 2, 0, 'L', '1', '', '', '', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'L' AND fld_name = 'MINWORD' AND prn_order = 2 AND text_2_prn = '');
INSERT INTO definedformat (for_name, prog_type, `portion`, fld_name, descr, prn_order, sub_order, text_align, txt_al_cd, text_2_prn, chk_fld, rec_type, fld_type, spc_to_use, format_fld, bold, tbl_name, below_fld, print_it, font_name, font_size)
SELECT 'JOB CARD', 'J', 'L', '', 'Authorised Signatory', 4, 0, 'R', '3', 'Authorised Signatory', '', '', '', 0, '', '', '', '', 'Y', 'COURIER NEW', 9 FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM definedformat WHERE for_name = 'JOB CARD' AND `portion` = 'L' AND fld_name = '' AND prn_order = 4 AND text_2_prn = 'Authorised Signatory');
