-- The firm, its financial year, its document counters and its printing habits. One row.
CREATE TABLE compinfo (
    ccode INT NOT NULL AUTO_INCREMENT,
    cname VARCHAR(100) NOT NULL DEFAULT '', -- company name
    finyr CHAR(8) NOT NULL DEFAULT '', -- first day of the financial year
    finyr1 CHAR(8) NOT NULL DEFAULT '', -- last day of the financial year
    backcode INT NOT NULL DEFAULT 0, -- code of the previous financial year; 0 none
    nextcode INT NOT NULL DEFAULT 0, -- next year's company code; 0 none
    albk_dt_sl CHAR(1) NOT NULL DEFAULT '', -- Y keeps batches received after the cut-off in batch lists
    alt_bk_drv CHAR(1) NOT NULL DEFAULT '', -- alternative backup drive letter
    app_no INT NOT NULL DEFAULT 0, -- document counter
    billno INT NOT NULL DEFAULT 0, -- document counter
    bkp_in_mon CHAR(1) NOT NULL DEFAULT '', -- Y back up into a month folder
    bkup_drive CHAR(1) NOT NULL DEFAULT '', -- preferred backup drive letter
    bkup_path VARCHAR(100) NOT NULL DEFAULT '', -- backup folder below the drive
    bus_style VARCHAR(20) NOT NULL DEFAULT '', -- business style
    c_brk_no INT NOT NULL DEFAULT 0, -- document counter
    cadd1 VARCHAR(30) NOT NULL DEFAULT '', -- firm address lines in print headings
    cadd2 VARCHAR(30) NOT NULL DEFAULT '',
    cadd3 VARCHAR(30) NOT NULL DEFAULT '',
    calc_left INT NOT NULL DEFAULT 0, -- calculator window's left edge in pixels
    calc_top INT NOT NULL DEFAULT 0, -- calculator window's top edge in pixels
    cash_m_no INT NOT NULL DEFAULT 0, -- document counter
    cb_only_cs CHAR(1) NOT NULL DEFAULT '', -- Y cash book from cash bills only
    ccity VARCHAR(25) NOT NULL DEFAULT '', -- firm city in print headings
    chal_no INT NOT NULL DEFAULT 0, -- document counter
    crdt_m_no INT NOT NULL DEFAULT 0, -- document counter
    crn_no INT NOT NULL DEFAULT 0, -- note-number counter pushed by notes to a party
    cum_stk CHAR(1) NOT NULL DEFAULT '', -- Y cumulative stock, lines not tied to batches
    currdate CHAR(8) NOT NULL DEFAULT '', -- working date; initial from-date of the statement
    `current` CHAR(1) NOT NULL DEFAULT '', -- Y year last chosen in its chain, else N
    date_bkup CHAR(1) NOT NULL DEFAULT '', -- Y add a day folder below bkup_path
    defa_pur_t CHAR(1) NOT NULL DEFAULT '', -- default side of a new purchase, A or B
    dl_upto VARCHAR(10) NOT NULL DEFAULT '', -- licence validity as dd/mm/yyyy text, not YMD
    dlno VARCHAR(100) NOT NULL DEFAULT '', -- firm's drug licence number
    gen_inv_no INT NOT NULL DEFAULT 0, -- document counter
    gstn VARCHAR(20) NOT NULL DEFAULT '', -- firm's GSTIN, may be empty
    idstate INT NOT NULL DEFAULT 0, -- the company's state, state.idstate; empty asks at open
    inv_nm_o INT NOT NULL DEFAULT 0, -- document counter
    is_dmp CHAR(1) NOT NULL DEFAULT '', -- Y dot-matrix printer, text printing is the default
    issslmail CHAR(1) NOT NULL DEFAULT '', -- Y = SSL
    it_2gr_nm VARCHAR(30) NOT NULL DEFAULT '', -- caption of second item group
    item_filt CHAR(1) NOT NULL DEFAULT '', -- Y product lists split into MRP and other items
    lastdate CHAR(8) NOT NULL DEFAULT '', -- company's last date
    led_w_item CHAR(1) NOT NULL DEFAULT '', -- Y ledgers carry product detail rows
    line_feed INT NOT NULL DEFAULT 0, -- empty lines after the last printed line
    lock_date CHAR(8) NOT NULL DEFAULT '', -- entries on or before it cannot be saved; empty none
    mailon VARCHAR(100) NOT NULL DEFAULT '', -- mail domain after the at sign
    mailport INT NOT NULL DEFAULT 0, -- SMTP port
    mailserver VARCHAR(100) NOT NULL DEFAULT '', -- SMTP server
    mr_name VARCHAR(30) NOT NULL DEFAULT '', -- the company's word for a representative; empty gives Rep
    mrp_inv_no INT NOT NULL DEFAULT 0, -- document counter
    no_of_tran INT NOT NULL DEFAULT 0, -- document counter
    out_msg VARCHAR(255) NOT NULL DEFAULT '', -- text of the outstanding SMS
    out_prd1 INT NOT NULL DEFAULT 0, -- day limits of ageing periods 1 to 4
    out_prd2 INT NOT NULL DEFAULT 0,
    out_prd3 INT NOT NULL DEFAULT 0,
    out_prd4 INT NOT NULL DEFAULT 0,
    pack_len INT NOT NULL DEFAULT 0, -- pack display length; 0 gives 10
    pack_master CHAR(1) NOT NULL DEFAULT '', -- Y items are sold in packs kept in prod_pack
    page_len INT NOT NULL DEFAULT 0, -- lines per page; 0: 72 (ledger) or no breaks (statement)
    page_wid INT NOT NULL DEFAULT 0, -- default page width in characters; 80 when empty
    paper_back INT NOT NULL DEFAULT 0, -- count of reverse-feed sequences before a direct text print
    pc_decimal INT NOT NULL DEFAULT 0, -- loose-unit digits in cases.loose texts
    place VARCHAR(15) NOT NULL DEFAULT '', -- place printed on declarations
    pr_no INT NOT NULL DEFAULT 0, -- document counter
    print_zero CHAR(1) NOT NULL DEFAULT '', -- printer option handed to the printer codes program
    prn_cname VARCHAR(35) NOT NULL DEFAULT '', -- firm name in print and sheet headings
    prod_len INT NOT NULL DEFAULT 0, -- item name display length; 0 gives 25 (30 in print)
    quit_prop CHAR(1) NOT NULL DEFAULT '', -- Y clean exit, N in use or crashed
    regen_stk CHAR(1) NOT NULL DEFAULT '', -- Y after a rebuild regenerated all batch links
    rev_ch_cd VARCHAR(20) NOT NULL DEFAULT '', -- reverse-charge code before supplier's challan number
    rpl_no INT NOT NULL DEFAULT 0, -- document counter
    s_brk_no INT NOT NULL DEFAULT 0, -- last self-breakage note number issued; 0 in a new year
    sale_restr CHAR(1) NOT NULL DEFAULT '', -- refused weekday, 1 Sunday to 7 Saturday; blank none
    sko_code VARCHAR(5) NOT NULL DEFAULT '', -- cheque paper-size code as text; 0 or empty custom
    sl_rt_cont CHAR(1) NOT NULL DEFAULT '', -- R: allocation never matches on wholesale rate
    slcity VARCHAR(5) NOT NULL DEFAULT '', -- party grid city column setting
    sldlno VARCHAR(5) NOT NULL DEFAULT '', -- party grid drug licence column setting
    slfulladd VARCHAR(5) NOT NULL DEFAULT '', -- party grid full address column setting
    slmobile VARCHAR(5) NOT NULL DEFAULT '', -- party grid mobile column setting
    slpartyadd VARCHAR(5) NOT NULL DEFAULT '', -- party grid address column setting
    slpartycd VARCHAR(5) NOT NULL DEFAULT '', -- party grid code column setting
    slpartynm VARCHAR(5) NOT NULL DEFAULT '', -- party grid name column: T shown, position digit, width
    sltinvat VARCHAR(5) NOT NULL DEFAULT '', -- party grid tax number column setting
    slvalue VARCHAR(5) NOT NULL DEFAULT '', -- party grid sale value column setting
    sr_no INT NOT NULL DEFAULT 0, -- document counter
    stk_deci INT NOT NULL DEFAULT 0, -- default number of stock decimals, 0 to 6
    stk_sale INT NOT NULL DEFAULT 0, -- default period in days of immovable and over stock reports
    stock_filt CHAR(1) NOT NULL DEFAULT '', -- Y sale product lists show only items with stock
    system_dt CHAR(1) NOT NULL DEFAULT '', -- Y use the computer's date, else the working date
    tag_with INT NOT NULL DEFAULT 0, -- code of the tagged second company; 0 none
    tax_inv_no INT NOT NULL DEFAULT 0, -- document counter
    tf_inv_no INT NOT NULL DEFAULT 0, -- document counter
    tin_cst VARCHAR(50) NOT NULL DEFAULT '', -- firm CST number, printed in heading
    tin_vat VARCHAR(20) NOT NULL DEFAULT '', -- firm VAT number, printed in heading
    top_margin INT NOT NULL DEFAULT 0, -- empty lines above printed heading; 0 means 2
    topline VARCHAR(100) NOT NULL DEFAULT '', -- line printed above the firm name
    trnf_code INT NOT NULL DEFAULT 0, -- twin's code in the transfer family; 0 none
    username VARCHAR(100) NOT NULL DEFAULT '', -- mailbox name before the at sign
    userpass VARCHAR(255) NOT NULL DEFAULT '', -- mailbox password, encrypted
    v_currdate CHAR(8) NOT NULL DEFAULT '', -- voucher working date, may be empty
    v_lastdate CHAR(8) NOT NULL DEFAULT '', -- last voucher date
    vno INT NOT NULL DEFAULT 0, -- document counter
    wallpaper VARCHAR(255) NOT NULL DEFAULT '', -- background picture file of the main window
    yc_brk_no INT NOT NULL DEFAULT 0, -- document counter
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (ccode)
) ENGINE=InnoDB;

-- What the entry screens ask for and how they behave. One row.
CREATE TABLE ask_field (
    ccode INT NOT NULL AUTO_INCREMENT,
    ac_cnf_bmes VARCHAR(255) NOT NULL DEFAULT '', -- closing message of the confirmation letter
    all_stk_sl CHAR(1) NOT NULL DEFAULT '', -- Y side A sales may use batches without side B copy
    ask_2nd_itemgrp CHAR(1) NOT NULL DEFAULT '', -- Y offer second group
    ask_batch INT NOT NULL DEFAULT 0, -- batches: 1 never, 2 marked items, 3 all items
    ask_cs_cr_memo CHAR(1) NOT NULL DEFAULT '', -- Y sale titles carry cash/credit memo words
    ask_dl_no CHAR(1) NOT NULL DEFAULT '', -- Y parties carry drug-licence type and holder class
    ask_expiry INT NOT NULL DEFAULT 0, -- 3 expiry always shown; 2 for items marked expiry Y
    ask_godown CHAR(1) NOT NULL DEFAULT '', -- Y sale locks batches in godowns not allowed for sale
    ask_mr_name CHAR(1) NOT NULL DEFAULT '', -- Y statement asks for salesmen in a second step
    ask_mrp CHAR(1) NOT NULL DEFAULT '', -- Y shows the MRP column; MRP counts in batch matching
    ask_no_of_case_pur CHAR(1) NOT NULL DEFAULT '', -- Y purchases record number of cases
    ask_prd_alias CHAR(1) NOT NULL DEFAULT '', -- Y offer alias
    ask_prd_cd CHAR(1) NOT NULL DEFAULT '', -- Y items carry a product code
    ask_prd_loc CHAR(1) NOT NULL DEFAULT '', -- Y offer location
    ask_prd_type CHAR(1) NOT NULL DEFAULT '', -- Y offer product type
    ask_prod_company CHAR(1) NOT NULL DEFAULT '', -- Y the product's company shown
    ask_prod_order CHAR(1) NOT NULL DEFAULT '', -- Y offer order number
    ask_prod_pack CHAR(1) NOT NULL DEFAULT '', -- Y pack sizes are used
    ask_prod_print_name CHAR(1) NOT NULL DEFAULT '', -- Y offer print name
    ask_pur_ddno CHAR(1) NOT NULL DEFAULT '', -- Y list purchases carrying the typed cheque number
    ask_pur_deal CHAR(1) NOT NULL DEFAULT '', -- Y free quantity asked by default
    ask_pym_dt CHAR(1) NOT NULL DEFAULT '', -- Y sale bills carry a payment due date
    ask_ref_no_in_vch CHAR(1) NOT NULL DEFAULT '', -- Y vouchers ask for a reference number
    ask_salesman_in_vch CHAR(1) NOT NULL DEFAULT '', -- Y receipt asks for the salesman
    ask_schedule CHAR(1) NOT NULL DEFAULT '', -- Y offer schedule
    ask_sec_unit CHAR(1) NOT NULL DEFAULT '', -- Y items have a secondary unit
    ask_serial CHAR(1) NOT NULL DEFAULT '', -- Y offer serial options
    ask_sl_deal CHAR(1) NOT NULL DEFAULT '', -- Y free goods and deals shown
    ask_strip_size CHAR(1) NOT NULL DEFAULT '', -- Y offer strip size
    ask_us_cd CHAR(1) NOT NULL DEFAULT '', -- Y accounts carry user codes
    ask_vehicle_in_pur CHAR(1) NOT NULL DEFAULT '', -- Y purchases record a vehicle number
    batch_name VARCHAR(30) NOT NULL DEFAULT '', -- heading of batch; "Batch" when empty
    bill_preview CHAR(1) NOT NULL DEFAULT '', -- Y report-engine bills always previewed
    brk_exp_name VARCHAR(30) NOT NULL DEFAULT '', -- word for breakage received; empty gives Damage
    button_style INT NOT NULL DEFAULT 0, -- 0 three-dimensional, 1 plain, 2 hot tracking
    calcode CHAR(1) NOT NULL DEFAULT '', -- default calculation code A-D
    cash_sale_in_ledger CHAR(1) NOT NULL DEFAULT '', -- Y cash-paid party bill shows in party account
    chal_in_purch CHAR(1) NOT NULL DEFAULT '', -- Y purchases carry a challan number
    cheq_incr_by CHAR(1) NOT NULL DEFAULT '', -- Y propose last cheque number plus one
    chk_dup_ledalias CHAR(1) NOT NULL DEFAULT '', -- Y warn when text equals another account's alias
    chk_dup_lednm CHAR(1) NOT NULL DEFAULT '', -- Y warn when text equals another account's name
    chk_dup_prdcd CHAR(1) NOT NULL DEFAULT '', -- Y test product codes for duplicates
    chk_dup_prdnm CHAR(1) NOT NULL DEFAULT '', -- Y test item names for duplicates
    cmd_grad_mode INT NOT NULL DEFAULT 0, -- -1 unpainted, 0 built-in colours, 1-9 gradient mode
    cmd_height INT NOT NULL DEFAULT 0, -- button height 25 to 55; 0 means default
    cmd_whiteness INT NOT NULL DEFAULT 0, -- -100 to 100 lightening of second colours; 0 use table
    dmp_installed CHAR(1) NOT NULL DEFAULT '', -- Y company prints text documents on a dot-matrix printer
    due_dt_in_pur CHAR(1) NOT NULL DEFAULT '', -- Y purchases carry a due date; switches reminders on
    force_dup_ledalias CHAR(1) NOT NULL DEFAULT '', -- Y that clash also holds the field
    force_dup_lednm CHAR(1) NOT NULL DEFAULT '', -- Y that clash also holds the field
    force_dup_prdcd CHAR(1) NOT NULL DEFAULT '', -- Y declined duplicate code holds field
    force_dup_prdnm CHAR(1) NOT NULL DEFAULT '', -- Y declined duplicate name holds field
    idraft_prt_list INT NOT NULL DEFAULT 0, -- 1: receipt account list adds groups 31, 32, 33
    ledger_bill_chal CHAR(1) NOT NULL DEFAULT '', -- A or B fixes side read; empty means active side
    maintain_bill_series CHAR(1) NOT NULL DEFAULT '', -- Y documents and reports offer bill series
    maintain_stock CHAR(1) NOT NULL DEFAULT '', -- Y item stock kept; else a line's price is its amount
    odraft_prt_list INT NOT NULL DEFAULT 0, -- 1 pay out of supplier, customer, loan accounts too
    prd_cd_len INT NOT NULL DEFAULT 0, -- product code display length; 0 gives 20
    prd_cd_name VARCHAR(30) NOT NULL DEFAULT '', -- heading of product code column; empty gives Code
    prod_srch_on CHAR(1) NOT NULL DEFAULT '', -- C search products by code, P by name
    pur_chal_name VARCHAR(20) NOT NULL DEFAULT '', -- word used for a purchase challan
    pur_party_list INT NOT NULL DEFAULT 0, -- 1: purchase party lists also offer customers and cash
    qnt_deci INT NOT NULL DEFAULT 0, -- decimals of quantities
    qunit_col_in_sale CHAR(1) NOT NULL DEFAULT '', -- Y sale lines carry a quantity unit
    round_style CHAR(1) NOT NULL DEFAULT '', -- U round up to next rupee, else nearest
    sale_ac_style INT NOT NULL DEFAULT 0, -- sale account rows per bill or per day and series
    sh_all_bat_in_sale CHAR(1) NOT NULL DEFAULT '', -- Y batch lists also show batches with stock 0 or below
    sl_party_list INT NOT NULL DEFAULT 0, -- 1: receipt party list also offers suppliers
    stk_order_in_sl INT NOT NULL DEFAULT 0, -- batch order: 2 newest first, 3 highest MRP, else oldest
    tax_in_rt CHAR(1) NOT NULL DEFAULT '', -- Y offer tax-inclusive rates
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (ccode)
) ENGINE=InnoDB;

-- The control accounts (0 where there is none), and the options of stock keeping and reports. One row.
CREATE TABLE ac_dbf (
    ccode INT NOT NULL AUTO_INCREMENT,
    ac_cd_nm VARCHAR(30) NOT NULL DEFAULT '', -- caption of the party code column; empty A/c Code
    adj_dtl_in_ledger CHAR(1) NOT NULL DEFAULT '', -- Y adjustment remarks in ledgers
    adj_est_sl_pur CHAR(1) NOT NULL DEFAULT '', -- Y batchless links lower item totals; adjusted against new batches
    areaincmdrft CHAR(1) NOT NULL DEFAULT '', -- Y receipt asks for the area
    ask_2nd_grp_in_comp_ent CHAR(1) NOT NULL DEFAULT '', -- Y company master offers second group
    ask_branch CHAR(1) NOT NULL DEFAULT '', -- Y branch choice offered; S in sale statement only; C none
    ask_composition CHAR(1) NOT NULL DEFAULT '', -- Y drug composition
    ask_seller_in_purch CHAR(1) NOT NULL DEFAULT '', -- Y purchases carry a seller account
    ask_third_unit CHAR(1) NOT NULL DEFAULT '', -- Y third unit in use
    auto_sms CHAR(1) NOT NULL DEFAULT '', -- Y SMS after each new receipt
    barcode CHAR(1) NOT NULL DEFAULT '', -- Y item list carries barcodes
    bat_to_qnt CHAR(1) NOT NULL DEFAULT '', -- Y cumulative rows merge per rate, godown, billing only
    batch_nat VARCHAR(20) NOT NULL DEFAULT '', -- when set, cumulative rows merge per rate, godown, billing only
    bnk_chr_ac INT NOT NULL DEFAULT 0, -- bank-charges account for receipts' commission
    bnk_com_ac INT NOT NULL DEFAULT 0, -- bank-commission account debited by payments
    brk_exp_cd INT NOT NULL DEFAULT 0, -- breakage and expiry
    cash_ac INT NOT NULL DEFAULT 0, -- account code of the cash account
    claim_ac INT NOT NULL DEFAULT 0, -- claims on companies
    comp_printed CHAR(1) NOT NULL DEFAULT '', -- firm-name tick stored by cash book print dialog
    company_label VARCHAR(30) NOT NULL DEFAULT '', -- word for a manufacturer in headings; empty gives Company
    cst_ac INT NOT NULL DEFAULT 0, -- CST account
    cur_cmdbtn VARCHAR(500) NOT NULL DEFAULT '', -- pointer file for command buttons
    cur_hotkey VARCHAR(500) NOT NULL DEFAULT '', -- file name of mouse pointer over hot-key tiles
    disc_ac INT NOT NULL DEFAULT 0, -- discount allowed
    disc_calc CHAR(1) NOT NULL DEFAULT '', -- 2 discount after scheme; 2, 3 scheme percent on gross
    dsno INT NOT NULL DEFAULT 0, -- dues slip counter; 0 in a new year
    est_eff_stk_rpt CHAR(1) NOT NULL DEFAULT '', -- Y sale lines without batch count as stock movements
    excel_font VARCHAR(50) NOT NULL DEFAULT '', -- font of exported data; empty gives Courier New 10
    excel_size INT NOT NULL DEFAULT 0, -- font size of spreadsheet exports
    firm_add_rpt CHAR(1) NOT NULL DEFAULT '', -- Y print firm address
    firm_dlno_rpt CHAR(1) NOT NULL DEFAULT '', -- Y print the firm's drug licence number
    firm_nm_each_page CHAR(1) NOT NULL DEFAULT '', -- Y firm heading on each page
    firm_nm_rpt CHAR(1) NOT NULL DEFAULT '', -- Y print firm name
    firm_tin_vat_rpt CHAR(1) NOT NULL DEFAULT '', -- Y print the firm's tax numbers
    full_page CHAR(1) NOT NULL DEFAULT '', -- Y fill last text page with blank lines
    hor_line_rpt CHAR(1) NOT NULL DEFAULT '', -- Y rule under every row
    hotkey_background CHAR(1) NOT NULL DEFAULT '', -- Y borderless tiles get the hotkey background
    hotkey_border CHAR(1) NOT NULL DEFAULT '', -- Y tiles have border and hotkey background
    incl_tax CHAR(1) NOT NULL DEFAULT '', -- default tax-included of new item
    ioc_ac INT NOT NULL DEFAULT 0, -- item-wise other charges
    item_margin DECIMAL(8,2) NOT NULL DEFAULT 0, -- default margin of new item
    jrnl_reg_head VARCHAR(25) NOT NULL DEFAULT '', -- report heading text
    jrnl_reg_prn_narr CHAR(1) NOT NULL DEFAULT '', -- Y print narrations in cash and journal books
    left_marg INT NOT NULL DEFAULT 0, -- left margin of report-engine printing, 5 to 50
    mrp_sale_scm_eff CHAR(1) NOT NULL DEFAULT '', -- Y MRP invoice scheme goes to scheme account
    oth_chr_per_nm VARCHAR(30) NOT NULL DEFAULT '', -- caption of other-charge rate
    pack_name VARCHAR(30) NOT NULL DEFAULT '', -- caption of pack size
    prod_sl_stmt_wo_scm CHAR(1) NOT NULL DEFAULT '', -- Y statement's sale value keeps the scheme amount
    pur_dif_ac INT NOT NULL DEFAULT 0, -- purchase-difference control account
    pur_dis_ac INT NOT NULL DEFAULT 0, -- purchase-discount account taking add/less
    pur_ent_font_bold CHAR(1) NOT NULL DEFAULT '', -- Y bold entry and grid fonts
    pur_ret_ac INT NOT NULL DEFAULT 0, -- purchase returns
    refno_in_series CHAR(1) NOT NULL DEFAULT '', -- Y note numbers run per bill series
    ret_ad_ls INT NOT NULL DEFAULT 0, -- note additions and deductions account
    rtl_inv_no INT NOT NULL DEFAULT 0, -- retail invoice counter; 0 in a new year
    scheme_ac INT NOT NULL DEFAULT 0, -- schemes allowed
    ser_bil_ac INT NOT NULL DEFAULT 0, -- service bills
    ser_tax_ac INT NOT NULL DEFAULT 0, -- service tax
    show_dl_type1_sl VARCHAR(5) NOT NULL DEFAULT '', -- party grid drug licence type column setting
    show_sale VARCHAR(5) NOT NULL DEFAULT '', -- sale value period: D/M/quarters, count, trailing B side B
    sl_ret_ac INT NOT NULL DEFAULT 0, -- sale returns
    sl_rnd_ac INT NOT NULL DEFAULT 0, -- round-off of sales
    sl_sep_vat CHAR(1) NOT NULL DEFAULT '', -- Y MRP-based VAT posted separately
    slfoodlicno VARCHAR(5) NOT NULL DEFAULT '', -- party grid food licence column setting
    sr_eff_ac INT NOT NULL DEFAULT 0, -- effect of sale returns
    stk_ded_mth INT NOT NULL DEFAULT 0, -- stock deduction method; -1 batch-wise stock, estimates count
    tag_item CHAR(1) NOT NULL DEFAULT '', -- Y items may name a tag item
    tax_o_free CHAR(1) NOT NULL DEFAULT '', -- default tax-on-free of new item
    trnf_sl_ac INT NOT NULL DEFAULT 0, -- transfer sales
    vat_ac INT NOT NULL DEFAULT 0, -- VAT
    ver_line_rpt CHAR(1) NOT NULL DEFAULT '', -- Y separators between columns
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (ccode)
) ENGINE=InnoDB;

-- GST, frozen periods, further control accounts and the order service. One row.
CREATE TABLE oth_setting (
    auto_id INT NOT NULL AUTO_INCREMENT,
    ad_chr_u_ac INT NOT NULL DEFAULT 0, -- additional charge per unit account
    all_freez_date CHAR(8) NOT NULL DEFAULT '', -- all entries frozen through this date; empty unset
    ask_hsn CHAR(1) NOT NULL DEFAULT '', -- Y items carry HSN
    ask_rcptno_rcpt_ent CHAR(1) NOT NULL DEFAULT '', -- Y receipt asks for a receipt number
    cess_ac INT NOT NULL DEFAULT 0, -- cess account
    dd_rcvd_edt_prn_hd VARCHAR(100) NOT NULL DEFAULT '', -- heading of the printed receipt list
    firmname_in_sms VARCHAR(100) NOT NULL DEFAULT '', -- firm name for messages; may be empty
    gst_bosinv_no INT NOT NULL DEFAULT 0, -- GST invoice counter; 0 in a new year
    gst_mode CHAR(1) NOT NULL DEFAULT '', -- Y new notes are GST notes
    gst_rtlinv_no INT NOT NULL DEFAULT 0, -- GST invoice counter; 0 in a new year
    gst_serinv_no INT NOT NULL DEFAULT 0, -- GST invoice counter; 0 in a new year
    gst_taxinv_no INT NOT NULL DEFAULT 0, -- GST invoice counter; 0 in a new year
    invdtl_in_ledger CHAR(1) NOT NULL DEFAULT '', -- Y invoice detail rows under purchases
    item_barcode_in_purch CHAR(1) NOT NULL DEFAULT '', -- Y each purchase line has its own barcode
    orderuid VARCHAR(100) NOT NULL DEFAULT '', -- company's order-service login
    orderupass VARCHAR(255) NOT NULL DEFAULT '', -- its password, encrypted
    oth_charge_in_sl_aceff CHAR(1) NOT NULL DEFAULT '', -- 1 taxed sale charges valued with sale lines
    othchr_pur_ac INT NOT NULL DEFAULT 0, -- other purchase charges account
    payment_back_date INT NOT NULL DEFAULT 0, -- days before the latest payment that are frozen; 0 unset
    payment_freez_date CHAR(8) NOT NULL DEFAULT '', -- payments frozen through this date; empty unset
    prdslstmt_sr_tax_nilstk VARCHAR(5) NOT NULL DEFAULT '', -- Y/N: goods return, without tax, nil sale, self breakage, customer breakage
    rcptpos_askmr_chq_prn VARCHAR(3) NOT NULL DEFAULT '', -- flags: 1 narrow receipt, 2 ask print receipt, 3 ask cheque
    rec_back_date INT NOT NULL DEFAULT 0, -- days receipts may be back-dated; 0 no limit
    rec_freez_date CHAR(8) NOT NULL DEFAULT '', -- freeze date for receipts
    run_cor_stk INT NOT NULL DEFAULT 0, -- count at which the stock rebuild is due; 0 never
    run_times INT NOT NULL DEFAULT 0, -- running count, reset to 0 after a rebuild
    server_id VARCHAR(100) NOT NULL DEFAULT '', -- order database user
    server_ip VARCHAR(100) NOT NULL DEFAULT '', -- order database host
    server_pass VARCHAR(255) NOT NULL DEFAULT '', -- order database password, encrypted
    show_sep_schm CHAR(1) NOT NULL DEFAULT '', -- Y scheme and amount discount stay in taxable value
    stk_iss_order_no INT NOT NULL DEFAULT 0, -- issue sale made by the last carry; 0 none
    tax_detail_in_ledger CHAR(1) NOT NULL DEFAULT '', -- Y tax line under sale rows
    tax_on_rev_charg_ac INT NOT NULL DEFAULT 0, -- reverse-charge tax account
    tcs_in_sale_ac INT NOT NULL DEFAULT 0, -- TCS collected account
    tcs_out_ac INT NOT NULL DEFAULT 0, -- TCS account of purchases
    tds_ac INT NOT NULL DEFAULT 0, -- TDS account
    tk_sl_from_bsl_in_stkrpt_in_bmode CHAR(1) NOT NULL DEFAULT '', -- Y side B stock reads side B sales
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Purchase entry options kept for one supplier.
CREATE TABLE pur_ent_setting (
    auto_id INT NOT NULL AUTO_INCREMENT,
    ledcode INT NOT NULL DEFAULT 0,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- The columns that each report can print, in the order and with the ticks that the user chose.
CREATE TABLE rpt_fld_order (
    fldid INT NOT NULL AUTO_INCREMENT, -- option rows are inserted without it
    caption VARCHAR(100) NOT NULL DEFAULT '', -- text in the print dialog's list
    dec_width INT NOT NULL DEFAULT 0, -- decimals of a quantity or stock column
    dvalue VARCHAR(30) NOT NULL DEFAULT '', -- two-digit view code; on EX rows the saved value
    fldname VARCHAR(100) NOT NULL DEFAULT '', -- the column shown; empty stands for the month columns
    order_no INT NOT NULL DEFAULT 0, -- print position
    print_this CHAR(1) NOT NULL DEFAULT '', -- Y printed, N not
    prn_caption VARCHAR(100) NOT NULL DEFAULT '', -- heading on paper; on EX rows the control name (CBOQNTON)
    prn_width INT NOT NULL DEFAULT 0, -- printed width in characters
    prog_name VARCHAR(100) NOT NULL DEFAULT '', -- the report, such as COLLECTION LIST
    type VARCHAR(2) NOT NULL DEFAULT '', -- EX marks a saved option, otherwise a printable column
    PRIMARY KEY (fldid)
) ENGINE=InnoDB;

-- Templates of the text messages sent to parties.
CREATE TABLE smslist (
    smsid INT NOT NULL AUTO_INCREMENT,
    is_active CHAR(1) NOT NULL DEFAULT '', -- Y template in use
    smstext VARCHAR(5000) NOT NULL DEFAULT '', -- template with <XXXNAME,width> placeholders
    smstype CHAR(1) NOT NULL DEFAULT '', -- template kind: C payments, P receipts
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (smsid)
) ENGINE=InnoDB;

-- Layouts of the invoice files that can be imported.
CREATE TABLE impformat (
    id INT NOT NULL AUTO_INCREMENT,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (id)
) ENGINE=InnoDB;
