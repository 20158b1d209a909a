-- The settings of a medicine wholesaler registered for GST.

INSERT INTO compinfo SET
    ccode = 1, `current` = 'Y', quit_prop = 'Y', system_dt = 'Y', defa_pur_t = 'B',
    cum_stk = 'N', pack_master = 'N', is_dmp = 'N', item_filt = 'N', stock_filt = 'N', led_w_item = 'N',
    albk_dt_sl = 'N', cb_only_cs = 'Y',
    page_len = 72, page_wid = 80, prod_len = 25, pack_len = 10, stk_sale = 90,
    out_prd1 = 30, out_prd2 = 60, out_prd3 = 90, out_prd4 = 120,
    slpartynm = 'T130', slcity = 'T215', sltinvat = 'T315', sldlno = 'T415';

INSERT INTO ask_field SET
    ccode = 1, ask_batch = 3, ask_expiry = 3, calcode = 'A', prod_srch_on = 'P', sale_ac_style = 1,
    stk_order_in_sl = 1,
    maintain_stock = 'Y', ask_mrp = 'Y', ask_dl_no = 'Y', ask_prod_pack = 'Y', ask_prod_company = 'Y',
    ask_strip_size = 'Y', ask_schedule = 'Y', ask_pur_deal = 'Y', ask_sl_deal = 'Y', ask_pym_dt = 'Y',
    due_dt_in_pur = 'Y', chk_dup_lednm = 'Y', chk_dup_prdnm = 'Y', cheq_incr_by = 'Y',
    ask_sec_unit = 'N', ask_serial = 'N', ask_godown = 'N', ask_prd_cd = 'N', ask_us_cd = 'N',
    maintain_bill_series = 'N', cash_sale_in_ledger = 'N', tax_in_rt = 'N', dmp_installed = 'N',
    cmd_grad_mode = 1, cmd_height = 30, button_style = 1;

INSERT INTO ac_dbf SET
    ccode = 1, stk_ded_mth = 1, left_marg = 30, excel_font = 'Arial', excel_size = 10,
    cash_ac = 1, bnk_com_ac = 2, bnk_chr_ac = 3, sl_rnd_ac = 4, disc_ac = 5, scheme_ac = 6, brk_exp_cd = 7,
    claim_ac = 8, pur_dis_ac = 9, pur_dif_ac = 10, pur_ret_ac = 11, sl_ret_ac = 12, trnf_sl_ac = 13,
    ret_ad_ls = 14, ser_bil_ac = 15, ser_tax_ac = 16, vat_ac = 17, cst_ac = 18,
    firm_nm_rpt = 'Y', firm_add_rpt = 'Y', comp_printed = 'Y', hotkey_border = 'Y', hotkey_background = 'Y',
    jrnl_reg_prn_narr = 'Y',
    adj_est_sl_pur = 'N', est_eff_stk_rpt = 'N', bat_to_qnt = 'N', ask_branch = 'N', barcode = 'N',
    firm_nm_each_page = 'N', firm_tin_vat_rpt = 'N', firm_dlno_rpt = 'N', hor_line_rpt = 'N',
    ver_line_rpt = 'N', full_page = 'N', incl_tax = 'N', tax_o_free = 'N';

INSERT INTO oth_setting SET
    gst_mode = 'Y', ask_hsn = 'Y',
    cess_ac = 19, tcs_in_sale_ac = 20, tcs_out_ac = 21, tds_ac = 22, tax_on_rev_charg_ac = 23,
    othchr_pur_ac = 24, ad_chr_u_ac = 25;
