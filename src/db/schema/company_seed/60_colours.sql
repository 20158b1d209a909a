-- The palette. Every background is pale and every text colour dark, selections and headings included, so
-- that a window may put any text on any background.
SET @paper = 255 + 256 * 255 + 65536 * 255;
SET @window = 245 + 256 * 247 + 65536 * 250;
SET @panel = 236 + 256 * 241 + 65536 * 246;
SET @stripe = 246 + 256 * 249 + 65536 * 252;
SET @heading = 222 + 256 * 232 + 65536 * 242;
SET @band = 210 + 256 * 227 + 65536 * 243;
SET @chosen = 197 + 256 * 223 + 65536 * 250;
SET @focus = 255 + 256 * 246 + 65536 * 209;
SET @notice = 255 + 256 * 250 + 65536 * 235;
SET @total = 230 + 256 * 242 + 65536 * 234;
SET @mint = 238 + 256 * 247 + 65536 * 241;
SET @sand = 250 + 256 * 246 + 65536 * 236;
SET @rose = 251 + 256 * 241 + 65536 * 240;
SET @lilac = 244 + 256 * 242 + 65536 * 250;
SET @rule = 203 + 256 * 213 + 65536 * 224;
SET @ink = 23 + 256 * 33 + 65536 * 43;
SET @slate = 55 + 256 * 71 + 65536 * 90;
SET @navy = 18 + 256 * 58 + 65536 * 99;
SET @teal = 11 + 256 * 79 + 65536 * 74;
SET @brick = 140 + 256 * 29 + 65536 * 24;
SET @accent = 31 + 256 * 92 + 65536 * 153;

INSERT INTO back_color SET
    cmd_button = @paper, grd_invdet_pur_ent = @paper, grd_invlist_pur_ent = @paper,
    grd_main_cbr_ent = @paper, grd_main_pur_ent = @paper, grd_main_sale = @paper, grd_other = @paper,
    grd_prd_sale_edt = @paper, grd_prod_sale = @paper, grd_sale_edt = @paper, grd_stk_sale = @paper,
    grd_vch_ent_list_1 = @paper, lst_achead_ent = @paper, lst_other = @paper, lst_pur_ent = @paper,
    lst_sale = @paper, lst_vch_cnote = @paper, lst_vch_cont = @paper, lst_vch_dnote = @paper,
    lst_vch_jrnl = @paper, lst_vch_purc = @paper, lst_vch_pymt = @paper, lst_vch_rcpt = @paper,
    lst_vch_sale = @paper,
    cmd_border_color = @window, cnt_main_other = @window, firm_edit_ci1 = @window, firm_edit_ci2 = @window,
    firm_edit_ge1 = @window, firm_edit_ge2 = @window, firm_edit_pr1 = @window, firm_edit_pr2 = @window,
    firm_edit_sl1 = @window, firm_edit_sl2 = @window, frm_achead_ent = @window, frm_cbr_ent = @window,
    frm_in_achead = @window, frm_in_other = @window, frm_in_pur_ent = @window, frm_in_sale_ent = @window,
    frm_other = @window, frm_pur_ent = @window, frm_sale = @window, frm_vch_cont = @window,
    frm_vch_ent_list = @window, frm_vch_sale = @window, label_achead_ent = @window, label_other = @window,
    label_pur_ent = @window, label_sale_spl = @window,
    cmd_button_2 = @panel, cmdbutton = @panel, ent_form_tit_clr1 = @panel, hotkey = @panel,
    hotkey_desc = @panel, rpt_form_tit_clr1 = @panel,
    grd_vch_ent_list_2 = @stripe,
    cmd_sel_color = @heading, grd_hdr_invdet_pur_ent = @heading, grd_hdr_invlist_pur_ent = @heading,
    grd_hdr_main_pur_ent = @heading, grd_hdr_other = @heading, grd_hdr_prd_sale_edt = @heading,
    grd_hdr_sale_edt = @heading, grd_main_hdr_sale = @heading, grd_prod_hdr_sale = @heading,
    grd_stk_hdr_sale = @heading, lbl_vch_cnote = @heading, lbl_vch_cont = @heading,
    lbl_vch_dnote = @heading, lbl_vch_jrnl = @heading, lbl_vch_purc = @heading, lbl_vch_pymt = @heading,
    lbl_vch_rcpt = @heading, lbl_vch_sale = @heading,
    cnt_title_other = @band, ent_form_tit_clr2 = @band, lbl_title_sale_edt = @band,
    lbl_title_sale_ent = @band, prog_title = @band, rpt_form_tit_clr2 = @band,
    cmd_sel_color_2 = @chosen, grd_invdet_sel_pur_ent = @chosen, grd_invlist_sel_pur_ent = @chosen,
    grd_main_sel_pur_ent = @chosen, grd_main_sel_sale = @chosen, grd_prod_sel_sale = @chosen,
    grd_sel_other = @chosen, grd_sel_prd_sale_edt = @chosen, grd_sel_sale_edt = @chosen,
    grd_stk_sel_sale = @chosen, grd_vch_ent_list_sel = @chosen, hotkey_desc_selected = @chosen,
    hotkey_selected = @chosen, label_sel_other = @chosen, lst_sel_achead_ent = @chosen,
    lst_sel_other = @chosen, lst_sel_pur_ent = @chosen, lst_sel_sale = @chosen, lst_sel_vch_cnote = @chosen,
    lst_sel_vch_cont = @chosen, lst_sel_vch_dnote = @chosen, lst_sel_vch_jrnl = @chosen,
    lst_sel_vch_purc = @chosen, lst_sel_vch_pymt = @chosen, lst_sel_vch_rcpt = @chosen,
    lst_sel_vch_sale = @chosen,
    input_achead_ent = @focus, input_cbrk_ent = @focus, input_other = @focus, input_pur_ent = @focus,
    input_sale = @focus, input_vch_cnote = @focus, input_vch_cont = @focus, input_vch_dnote = @focus,
    input_vch_jrnl = @focus, input_vch_purc = @focus, input_vch_pymt = @focus, input_vch_rcpt = @focus,
    input_vch_sale = @focus,
    frm_attention = @notice, grd_main_spl_pur_ent = @notice, grd_main_spl_sale = @notice,
    label_attention = @notice, label_nor_attention = @notice, tool_tip = @notice,
    frm_vch_cnote = @mint, frm_vch_rcpt = @mint,
    frm_vch_jrnl = @sand,
    frm_vch_dnote = @rose, frm_vch_pymt = @rose,
    frm_vch_purc = @lilac,
    grd_line_main_sale = @rule, grd_line_other = @rule,
    ent_form_top_clr = @accent, rpt_form_top_clr = @accent;

INSERT INTO fore_color SET
    grd_grdline_invdet_pur_ent = @rule, grd_grdline_invlist_pur_ent = @rule,
    grd_grdline_main_pur_ent = @rule, grd_line_main_sale = @rule, grd_line_other = @rule,
    grd_line_prod_sale = @rule, grd_line_sale_edt = @rule, grd_line_stk_sale = @rule, line_other = @rule,
    line_pur_ent = @rule, line_sale_ent = @rule, line_vch_cnote = @rule, line_vch_cont = @rule,
    line_vch_dnote = @rule, line_vch_jrnl = @rule, line_vch_purc = @rule, line_vch_pymt = @rule,
    line_vch_rcpt = @rule, line_vch_sale = @rule,
    cmdbutton = @ink, cnt_main_other = @ink, frm_achead_ent = @ink, frm_attention = @ink,
    frm_in_achead = @ink, frm_in_other = @ink, frm_in_pur_ent = @ink, frm_other = @ink, frm_pur_ent = @ink,
    frm_vch_cnote = @ink, frm_vch_cont = @ink, frm_vch_dnote = @ink, frm_vch_edt_lbl = @ink,
    frm_vch_ent_list = @ink, frm_vch_jrnl = @ink, frm_vch_purc = @ink, frm_vch_pymt = @ink,
    frm_vch_rcpt = @ink, frm_vch_sale = @ink, grd_invdet_pur_ent = @ink, grd_invdet_sel_pur_ent = @ink,
    grd_invlist_pur_ent = @ink, grd_invlist_sel_pur_ent = @ink, grd_main_cbr_ent = @ink,
    grd_main_pur_ent = @ink, grd_main_sale = @ink, grd_main_sel_pur_ent = @ink, grd_main_sel_sale = @ink,
    grd_other = @ink, grd_prd_sale_edt = @ink, grd_prod_sale = @ink, grd_prod_sel_sale = @ink,
    grd_sale_edt = @ink, grd_sel_other = @ink, grd_sel_prd_sale_edt = @ink, grd_sel_sale_edt = @ink,
    grd_stk_sale = @ink, grd_stk_sel_sale = @ink, grd_vch_ent_list = @ink, grd_vch_ent_list_sel = @ink,
    input_achead_edt = @ink, input_achead_ent = @ink, input_cbrk_ent = @ink, input_other = @ink,
    input_pur_ent = @ink, input_sale = @ink, input_vch_cnote = @ink, input_vch_cont = @ink,
    input_vch_dnote = @ink, input_vch_jrnl = @ink, input_vch_purc = @ink, input_vch_pymt = @ink,
    input_vch_rcpt = @ink, input_vch_sale = @ink, label_nor_attention = @ink, lst_achead_edt = @ink,
    lst_achead_ent = @ink, lst_other = @ink, lst_pur_ent = @ink, lst_sale = @ink, lst_sel_achead_edt = @ink,
    lst_sel_achead_ent = @ink, lst_sel_other = @ink, lst_sel_pur_ent = @ink, lst_sel_sale = @ink,
    lst_sel_vch_cnote = @ink, lst_sel_vch_cont = @ink, lst_sel_vch_dnote = @ink, lst_sel_vch_jrnl = @ink,
    lst_sel_vch_purc = @ink, lst_sel_vch_pymt = @ink, lst_sel_vch_rcpt = @ink, lst_sel_vch_sale = @ink,
    lst_vch_cnote = @ink, lst_vch_cont = @ink, lst_vch_dnote = @ink, lst_vch_jrnl = @ink,
    lst_vch_purc = @ink, lst_vch_pymt = @ink, lst_vch_rcpt = @ink, lst_vch_sale = @ink, tool_tip = @ink,
    hotkey_desc = @slate, hotkey_desc_selected = @slate, label_achead_edt = @slate,
    label_achead_ent = @slate, label_other = @slate, label_pur_ent = @slate, label_sale = @slate,
    label_vch_cnote = @slate, label_vch_cont = @slate, label_vch_dnote = @slate, label_vch_jrnl = @slate,
    label_vch_purc = @slate, label_vch_pymt = @slate, label_vch_rcpt = @slate, label_vch_sale = @slate,
    cmd_button = @navy, cmd_sel_btn = @navy, cnt_title_other = @navy, grd_hdr_invdet_pur_ent = @navy,
    grd_hdr_invlist_pur_ent = @navy, grd_hdr_main_pur_ent = @navy, grd_hdr_other = @navy,
    grd_hdr_prd_sale_edt = @navy, grd_hdr_sale_edt = @navy, grd_main_hdr_sale = @navy,
    grd_prod_hdr_sale = @navy, grd_stk_hdr_sale = @navy, hotkey = @navy, hotkey_selected = @navy,
    label_sel_other = @navy, label_sel_pur_ent = @navy, lbl_title_sale_edt = @navy,
    lbl_title_sale_ent = @navy, prog_title = @navy,
    grd_main_spl_pur_ent = @brick, grd_main_spl_sale = @brick, grd_prod_spl_sale = @brick,
    label_attention = @brick, label_sale_spl = @brick,
    tool_tip_fnt = 'Arial';

INSERT INTO rpt_back_color SET
    grd_1_stk_stmt = @paper, grd_cbook = @paper, grd_comp_list_stk_stmt = @paper,
    grd_prt_list_pur_reg = @paper, grd_pur_reg = @paper, grd_sale_reg = @paper, grd_stk_stmt = @paper,
    grd_tbal = @paper, grd_td_pl = @paper,
    frm_cbook = @window, frm_in_cbook = @window, frm_in_pur_reg = @window, frm_in_sale_reg = @window,
    frm_in_tbal = @window, frm_pur_reg = @window, frm_sale_reg = @window, frm_stk_stmt = @window,
    frm_tbal = @window, label_cbook = @window, label_pur_reg = @window, label_stk_stmt = @window,
    label_tbal = @window,
    grd_group_hdr_pur_reg = @panel, grd_group_hdr_sale_reg = @panel, grd_group_hdr_stk_stmt = @panel,
    grd_2_stk_stmt = @stripe, grd_child_cbook = @stripe, grd_col1_pur_reg = @stripe,
    grd_col1_sale_reg = @stripe,
    grd_hdr_cbook = @heading, grd_hdr_pur_reg = @heading, grd_hdr_sale_reg = @heading,
    grd_hdr_stk_stmt = @heading, grd_hdr_tbal = @heading, grd_hdr_td_pl = @heading, lbl_hdr = @heading,
    grd_sel_cbook = @chosen, grd_sel_comp_list_stk_stmt = @chosen, grd_sel_prt_list_pur_reg = @chosen,
    grd_sel_pur_reg = @chosen, grd_sel_sale_reg = @chosen, grd_sel_stk_stmt = @chosen,
    grd_sel_tbal = @chosen, grd_sel_td_pl = @chosen,
    input_cbook = @focus, input_pur_reg = @focus, input_sale_reg = @focus, input_stk_stmt = @focus,
    grd_col_spc_cbook = @notice,
    grd_group_ftr_pur_reg = @total, grd_group_ftr_sale_reg = @total, grd_group_ftr_stk_stmt = @total,
    grd_line_cbook = @rule, grd_line_pur_reg = @rule, grd_line_sale_reg = @rule, grd_line_stk_stmt = @rule;

INSERT INTO rpt_fore_color SET
    grd_line_cbook = @rule, grd_line_pur_reg = @rule, grd_line_sale_reg = @rule, grd_line_stk_stmt = @rule,
    grd_line_tbal = @rule,
    frm_cbook = @ink, frm_in_cbook = @ink, frm_in_pur_reg = @ink, frm_pur_reg = @ink, frm_sale_reg = @ink,
    frm_stk_stmt = @ink, grd_1_stk_stmt = @ink, grd_cbook = @ink, grd_comp_list_stk_stmt = @ink,
    grd_prt_list_pur_reg = @ink, grd_pur_reg = @ink, grd_sale_reg = @ink, grd_sel_cbook = @ink,
    grd_sel_comp_list_stk_stmt = @ink, grd_sel_prt_list_pur_reg = @ink, grd_sel_pur_reg = @ink,
    grd_sel_sale_reg = @ink, grd_sel_stk_stmt = @ink, grd_sel_tbal = @ink, grd_sel_td_pl = @ink,
    grd_stk_stmt = @ink, grd_tbal = @ink, grd_td_pl = @ink, input_cbook = @ink, input_pur_reg = @ink,
    input_sale_reg = @ink, input_stk_stmt = @ink,
    grd_child_cbook = @slate, label_cbook = @slate, label_pur_reg = @slate, label_sale_reg = @slate,
    label_stk_stmt = @slate, label_tbal = @slate,
    grd_col_spc_cbook = @navy, grd_group_hdr_pur_reg = @navy, grd_group_hdr_sale_reg = @navy,
    grd_group_hdr_stk_stmt = @navy, grd_hdr_cbook = @navy, grd_hdr_pur_reg = @navy,
    grd_hdr_sale_reg = @navy, grd_hdr_stk_stmt = @navy, grd_hdr_tbal = @navy, grd_hdr_td_pl = @navy,
    lbl_hdr = @navy, trd_line = @navy,
    grd_ftr_stk_stmt = @teal, grd_group_ftr_pur_reg = @teal, grd_group_ftr_sale_reg = @teal,
    grd_group_ftr_stk_stmt = @teal, trd_sec = @teal,
    grd_spl_tbal = @brick;
