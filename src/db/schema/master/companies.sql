-- Every company and financial year. The years of a company are chained by backcode and nextcode.
CREATE TABLE compinfo (
    ccode INT NOT NULL DEFAULT 0, -- company-year code; database name is base name plus this code
    cname VARCHAR(100) NOT NULL DEFAULT '', -- company name
    finyr CHAR(8) NOT NULL DEFAULT '', -- first day of the financial year
    finyr1 CHAR(8) NOT NULL DEFAULT '', -- last day of the financial year
    backcode INT NOT NULL DEFAULT 0, -- code of the previous financial year; 0 none
    nextcode INT NOT NULL DEFAULT 0, -- next year's company code; 0 none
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
    cash_m_no INT NOT NULL DEFAULT 0, -- document counter
    ccity VARCHAR(25) NOT NULL DEFAULT '', -- firm city in print headings
    chal_no INT NOT NULL DEFAULT 0, -- document counter
    crdt_m_no INT NOT NULL DEFAULT 0, -- document counter
    crn_no INT NOT NULL DEFAULT 0, -- note-number counter pushed by notes to a party
    currdate CHAR(8) NOT NULL DEFAULT '', -- working date; initial from-date of the statement
    `current` CHAR(1) NOT NULL DEFAULT '', -- Y year last chosen in its chain, else N
    date_bkup CHAR(1) NOT NULL DEFAULT '', -- Y add a day folder below bkup_path
    dl_upto VARCHAR(10) NOT NULL DEFAULT '', -- licence validity as dd/mm/yyyy text, not YMD
    dlno VARCHAR(100) NOT NULL DEFAULT '', -- firm's drug licence number
    gen_inv_no INT NOT NULL DEFAULT 0, -- document counter
    inv_nm_o INT NOT NULL DEFAULT 0, -- document counter
    lastdate CHAR(8) NOT NULL DEFAULT '', -- company's last date
    lock_date CHAR(8) NOT NULL DEFAULT '', -- entries on or before it cannot be saved; empty none
    mailon VARCHAR(100) NOT NULL DEFAULT '', -- mail domain after the at sign
    mrp_inv_no INT NOT NULL DEFAULT 0, -- document counter
    no_of_tran INT NOT NULL DEFAULT 0, -- document counter
    place VARCHAR(15) NOT NULL DEFAULT '', -- place printed on declarations
    pr_no INT NOT NULL DEFAULT 0, -- document counter
    prn_cname VARCHAR(35) NOT NULL DEFAULT '', -- firm name in print and sheet headings
    quit_prop CHAR(1) NOT NULL DEFAULT '', -- Y clean exit, N in use or crashed
    rpl_no INT NOT NULL DEFAULT 0, -- document counter
    s_brk_no INT NOT NULL DEFAULT 0, -- last self-breakage note number issued; 0 in a new year
    sr_no INT NOT NULL DEFAULT 0, -- document counter
    tag_with INT NOT NULL DEFAULT 0, -- code of the tagged second company; 0 none
    tax_inv_no INT NOT NULL DEFAULT 0, -- document counter
    tf_inv_no INT NOT NULL DEFAULT 0, -- document counter
    tin_cst VARCHAR(50) NOT NULL DEFAULT '', -- firm CST number, printed in heading
    tin_vat VARCHAR(20) NOT NULL DEFAULT '', -- firm VAT number, printed in heading
    trnf_code INT NOT NULL DEFAULT 0, -- twin's code in the transfer family; 0 none
    username VARCHAR(100) NOT NULL DEFAULT '', -- mailbox name before the at sign
    v_currdate CHAR(8) NOT NULL DEFAULT '', -- voucher working date, may be empty
    v_lastdate CHAR(8) NOT NULL DEFAULT '', -- last voucher date
    vno INT NOT NULL DEFAULT 0, -- document counter
    yc_brk_no INT NOT NULL DEFAULT 0, -- document counter
    PRIMARY KEY (ccode)
) ENGINE=InnoDB;
