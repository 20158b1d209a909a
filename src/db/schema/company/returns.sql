-- Returns, breakage, and credit and debit notes.
CREATE TABLE return1 (
    return_no INT NOT NULL AUTO_INCREMENT, -- return or note key; document key R plus it
    salepur CHAR(1) NOT NULL DEFAULT '', -- P,K purchase; S,J sale; G self; C customer; M damage; B,L,X
    credit_nt INT NOT NULL DEFAULT 0, -- 1 or 0; with salepur decides the posting
    date CHAR(8) NOT NULL DEFAULT '', -- note or return date; empty in the placeholder row
    ledcode INT NOT NULL DEFAULT 0, -- party; left at default for kind G
    against INT NOT NULL DEFAULT 0, -- other account of an L note
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- return total; on L/X notes lines come on top
    status CHAR(1) NOT NULL DEFAULT '', -- blank active, X cancelled, 1 settled, 2 partial, 3 received
    add_less DECIMAL(14,2) NOT NULL DEFAULT 0, -- signed addition or deduction
    adj_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- amount other documents settled against it
    br_code INT NOT NULL DEFAULT 0,
    case_eff CHAR(1) NOT NULL DEFAULT '', -- Y case quantities count
    cash_dis DECIMAL(8,2) NOT NULL DEFAULT 0, -- cash discount per cent
    claim_ac INT NOT NULL DEFAULT 0, -- account the return is claimed to
    cn_date CHAR(8) NOT NULL DEFAULT '', -- note date; selects returns in dues list
    cn_no INT NOT NULL DEFAULT 0, -- numeric value of the reference; 0 from a company
    doc_date CHAR(8) NOT NULL DEFAULT '', -- company's document date or sale bill date; may be blank
    doc_no VARCHAR(16) NOT NULL DEFAULT '', -- sale bill number (to party) or return's document number
    eff_ac CHAR(1) NOT NULL DEFAULT '', -- Y sale return affects accounts
    eff_amount CHAR(1) NOT NULL DEFAULT '', -- Y amount is posted; notes always Y
    eff_tax_ac CHAR(1) NOT NULL DEFAULT '', -- Y tax goes to VAT account; notes always Y
    is_gst CHAR(1) NOT NULL DEFAULT '', -- Y GST note, N VAT note
    mr_code INT NOT NULL DEFAULT 0, -- salesman's ledger code
    not_ef_stk CHAR(1) NOT NULL DEFAULT '', -- Y no stock effect
    order_no INT NOT NULL DEFAULT 0, -- sale (kind J) or purchase (kind K) holding it
    out_state CHAR(1) NOT NULL DEFAULT '', -- Y party outside the state, else N
    ref_no VARCHAR(16) NOT NULL DEFAULT '', -- reference number as typed
    reg_unreg CHAR(1) NOT NULL DEFAULT '', -- party class: U no GSTIN, C, N, otherwise R
    retail CHAR(1) NOT NULL DEFAULT '', -- Y retail note whose links count loose units
    rnd_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- round-off, added to the list value
    rounded CHAR(1) NOT NULL DEFAULT '', -- Y rounded to rupees
    ser_chr DECIMAL(14,2) NOT NULL DEFAULT 0, -- service charge
    ser_code INT NOT NULL DEFAULT 0, -- bill series, 0 when none
    sno INT NOT NULL DEFAULT 0, -- serial number
    tax DECIMAL(8,2) NOT NULL DEFAULT 0, -- tax rate
    tax_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- header tax posted by trigger; notes never change it
    tcs_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- typed TCS amount
    vat_on CHAR(1) NOT NULL DEFAULT '', -- tax base
    vat_on_fr CHAR(1) NOT NULL DEFAULT '', -- Y tax charged on free goods
    vno INT NOT NULL DEFAULT 0, -- voucher number
    with_bill CHAR(1) NOT NULL DEFAULT '', -- kind J: Y deducted on bill, N posted separately
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (return_no)
) ENGINE=InnoDB;

-- The item lines of a return, or the tax-rate lines of a note.
CREATE TABLE return2 (
    rt_rec_no INT NOT NULL AUTO_INCREMENT,
    return_no INT NOT NULL DEFAULT 0, -- owning return or note
    item_code INT NOT NULL DEFAULT 0,
    salepur CHAR(1) NOT NULL DEFAULT '', -- R to stock, B breakage, F broken up
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- packs, cases or loose units
    free VARCHAR(20) NOT NULL DEFAULT '', -- free quantity held as text
    deal VARCHAR(20) NOT NULL DEFAULT '', -- deal as text; non-zero means free is not counted
    rate VARCHAR(20) NOT NULL DEFAULT '', -- number as text; on the lines of a note, the taxable amount
    ad_chr_per_u VARCHAR(20) NOT NULL DEFAULT '', -- additional charge per unit as text
    batch VARCHAR(30) NOT NULL DEFAULT '', -- batch number
    bill_date CHAR(8) NOT NULL DEFAULT '', -- source invoice date
    bill_no VARCHAR(30) NOT NULL DEFAULT '', -- source invoice number
    boxsize INT NOT NULL DEFAULT 0, -- units in a box; 0 counts 1
    calcode CHAR(1) NOT NULL DEFAULT '', -- '', A, B, C, D
    case_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- fixed secondary quantity; whole packs inside retail bills
    casesize VARCHAR(20) NOT NULL DEFAULT '', -- relation to secondary unit
    casesize3 VARCHAR(20) NOT NULL DEFAULT '', -- relation to third unit
    ccode INT NOT NULL DEFAULT 0, -- company (year) code of the original bill
    cst DECIMAL(8,2) NOT NULL DEFAULT 0, -- central tax or surcharge rate
    cst_amt VARCHAR(20) NOT NULL DEFAULT '', -- CST or CGST stored as text
    dis_pr_mth INT NOT NULL DEFAULT 0, -- 2 discount base first loses disc_amt
    disc_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- flat discount amount, a number
    disc_mth INT NOT NULL DEFAULT 0, -- 1 second discount on the base, else after first
    disc_per_amt VARCHAR(20) NOT NULL DEFAULT '', -- percentage discount amount stored as text
    discount DECIMAL(9,3) NOT NULL DEFAULT 0, -- first discount percent
    discount1 DECIMAL(8,2) NOT NULL DEFAULT 0, -- second discount per cent
    exc_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- excise per unit
    exp_dt VARCHAR(10) NOT NULL DEFAULT '', -- expiry MMYYYY or DDMMYY
    godown_no INT NOT NULL DEFAULT 0,
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- GST rate in percent
    ic DECIMAL(8,2) NOT NULL DEFAULT 0, -- VAT rate in percent on VAT notes
    igst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- IGST amount, a number
    incl_tax CHAR(1) NOT NULL DEFAULT '', -- Y MRP includes tax
    inv_date CHAR(8) NOT NULL DEFAULT '', -- supplier's invoice date
    inv_no VARCHAR(30) NOT NULL DEFAULT '', -- supplier's invoice number
    is_gst CHAR(1) NOT NULL DEFAULT '', -- Y GST line
    ledcode INT NOT NULL DEFAULT 0, -- account on the return line
    mrp DECIMAL(16,4) NOT NULL DEFAULT 0, -- maximum retail price
    not_ef_stk CHAR(1) NOT NULL DEFAULT '', -- Y no stock effect, N with
    not_to_stl CHAR(1) NOT NULL DEFAULT '', -- Y line does not affect the amount
    org_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity first sold or bought
    oth_charge DECIMAL(14,2) NOT NULL DEFAULT 0, -- further charge of the line
    oth_chr_am VARCHAR(20) NOT NULL DEFAULT '', -- cess or item-wise charge, number as text
    oth_chr_pr VARCHAR(20) NOT NULL DEFAULT '', -- other-charge percent as text
    p_bst DECIMAL(8,2) NOT NULL DEFAULT 0, -- purchase line's state tax rate
    p_calcode VARCHAR(20) NOT NULL DEFAULT '', -- purchase line's calculation code
    p_cst DECIMAL(8,2) NOT NULL DEFAULT 0, -- purchase line's central tax rate
    p_disc DECIMAL(8,2) NOT NULL DEFAULT 0, -- purchase discount per cent
    p_exc_rate DECIMAL(15,3) NOT NULL DEFAULT 0, -- purchase line's excise rate
    p_freedeal VARCHAR(30) NOT NULL DEFAULT '', -- purchase line's free+deal text
    p_rec_no INT NOT NULL DEFAULT 0, -- batch line of goods taken back; 0 none
    pr_vat_on CHAR(1) NOT NULL DEFAULT '', -- tax base at purchase
    prd_amt VARCHAR(20) NOT NULL DEFAULT '', -- goods value as text
    ptax_o_fre CHAR(1) NOT NULL DEFAULT '', -- purchase line's tax-on-free flag
    pur_price DECIMAL(16,4) NOT NULL DEFAULT 0, -- purchase line value per unit
    pvat_on CHAR(1) NOT NULL DEFAULT '', -- purchase tax basis (copy)
    qnt_unit CHAR(1) NOT NULL DEFAULT '', -- C quantity is in cases
    rate_of CHAR(1) NOT NULL DEFAULT '', -- C rate per case
    reason VARCHAR(100) NOT NULL DEFAULT '', -- reason of return
    scm_amt VARCHAR(20) NOT NULL DEFAULT '', -- scheme total; number stored as text
    sell_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- returned rate on non-breakage lines
    settled CHAR(1) NOT NULL DEFAULT '', -- Y line settled by the company
    sp_rec_no INT NOT NULL DEFAULT 0, -- source sale line; purchase line for purchase returns and breakage
    tax_in_rt CHAR(1) NOT NULL DEFAULT '', -- Y rate includes tax
    tax_o_free CHAR(1) NOT NULL DEFAULT '', -- Y tax charged on free goods
    vat_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- VAT amount, pro rata of the purchase line
    vat_eff VARCHAR(20) NOT NULL DEFAULT '', -- tax-effect amount
    vat_on CHAR(1) NOT NULL DEFAULT '', -- M on retail price, else on rate
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (rt_rec_no)
) ENGINE=InnoDB;

-- Claims made on a company.
CREATE TABLE claim1 (
    claim_no INT NOT NULL AUTO_INCREMENT, -- claim number
    PRIMARY KEY (claim_no)
) ENGINE=InnoDB;

-- The lines of a claim.
CREATE TABLE claim2 (
    auto_id INT NOT NULL AUTO_INCREMENT,
    claim_no INT NOT NULL DEFAULT 0, -- claim of the line
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
