-- Bill series.
CREATE TABLE sl_type (
    ser_code INT NOT NULL AUTO_INCREMENT,
    bill_no1 INT NOT NULL DEFAULT 0, -- series counters; 0 in a new year
    bill_no2 INT NOT NULL DEFAULT 0,
    bill_no3 INT NOT NULL DEFAULT 0,
    bill_no4 INT NOT NULL DEFAULT 0,
    curr1_bill INT NOT NULL DEFAULT 0, -- further counters; zeroed in a new year
    curr2_bill INT NOT NULL DEFAULT 0, -- further counters; zeroed in a new year
    curr3_bill INT NOT NULL DEFAULT 0, -- further counters; zeroed in a new year
    curr4_bill INT NOT NULL DEFAULT 0, -- further counters; zeroed in a new year
    item_code VARCHAR(5000) NOT NULL DEFAULT '', -- company codes in right-aligned 5-character blocks (not an integer)
    mrp_format VARCHAR(30) NOT NULL DEFAULT '', -- format name for MRP invoices
    rtl_format VARCHAR(30) NOT NULL DEFAULT '', -- format name for retail invoices
    sec_grp VARCHAR(5000) NOT NULL DEFAULT '', -- second group codes in right-aligned 5-character blocks
    ser_name VARCHAR(4) NOT NULL DEFAULT '', -- series name, upper case; uniqueness tested by the window only
    tax_format VARCHAR(30) NOT NULL DEFAULT '', -- format name for tax invoices
    tf_format VARCHAR(30) NOT NULL DEFAULT '', -- format name for tax-free invoices
    topline VARCHAR(150) NOT NULL DEFAULT '', -- line of text of the series
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (ser_code)
) ENGINE=InnoDB;

-- Sale bills, side A.
CREATE TABLE c_order (
    order_no INT NOT NULL AUTO_INCREMENT, -- sale key, shared with side B
    date CHAR(8) NOT NULL DEFAULT '', -- bill date
    bill_no VARCHAR(30) NOT NULL DEFAULT '', -- series name, slash and number, or number alone; may be empty
    ledcode INT NOT NULL DEFAULT 0, -- above 0 ledger; below 0 customer kept with bill; 0 none
    sale_type CHAR(1) NOT NULL DEFAULT '', -- R,J loose; I issue; V vehicle; S service; B,C,F,O,P
    total DECIMAL(14,2) NOT NULL DEFAULT 0,
    cash DECIMAL(14,2) NOT NULL DEFAULT 0, -- cash received on the bill
    paid_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- settled bill by bill
    bil_status CHAR(1) NOT NULL DEFAULT '', -- X cancelled
    app_no INT NOT NULL DEFAULT 0, -- approval number
    bank INT NOT NULL DEFAULT 0, -- receiving bank account
    bill_suffix VARCHAR(20) NOT NULL DEFAULT '', -- printed after bill number and slash
    bprinted INT NOT NULL DEFAULT 0, -- side B print count, capped at 99
    br_code INT NOT NULL DEFAULT 0,
    calcode CHAR(1) NOT NULL DEFAULT '', -- A, B, C, D: which deductions precede tax
    case_eff CHAR(1) NOT NULL DEFAULT '', -- Y case quantity counts in the quantity
    case_qnt CHAR(1) NOT NULL DEFAULT '', -- case quantity option read by the sale valuer
    cash1 DECIMAL(14,2) NOT NULL DEFAULT 0, -- cash received as entered on the bill
    challan_no VARCHAR(30) NOT NULL DEFAULT '', -- challan number (side A only)
    cs_cr CHAR(1) NOT NULL DEFAULT '', -- S cash sale, C credit sale
    due_on CHAR(8) NOT NULL DEFAULT '', -- payment due date, may be empty
    hypo_code INT NOT NULL DEFAULT 0, -- financier, mfg row of ent_type H
    idstate INT NOT NULL DEFAULT 0, -- buyer's state
    inv_type CHAR(1) NOT NULL DEFAULT '', -- T tax, F tax-free, R retail, M/N MRP invoice
    is_gst CHAR(1) NOT NULL DEFAULT '', -- Y GST bill
    jorder_no INT NOT NULL DEFAULT 0, -- bill joining this challan; -9999 on the joined bill
    not_ef_stk CHAR(1) NOT NULL DEFAULT '', -- Y no stock effect
    oth_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- other charges total
    out_state CHAR(1) NOT NULL DEFAULT '', -- Y/N pushed from party's place
    printed INT NOT NULL DEFAULT 0, -- side A print count, capped at 99
    reg_unreg CHAR(1) NOT NULL DEFAULT '', -- buyer registered or unregistered
    rounded CHAR(1) NOT NULL DEFAULT '', -- Y bill rounded to whole rupees
    s_no INT NOT NULL DEFAULT 0, -- serial number (side A only)
    sep_scm INT NOT NULL DEFAULT 0, -- 1 scheme shown separately
    ser_code INT NOT NULL DEFAULT 0, -- bill series; 0 none
    system_id VARCHAR(50) NOT NULL DEFAULT '', -- workstation identifier
    tcs_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- tax collected at source
    tcs_per DECIMAL(9,3) NOT NULL DEFAULT 0, -- TCS per cent
    time VARCHAR(20) NOT NULL DEFAULT '',
    user_id INT NOT NULL DEFAULT 0, -- user who made the bill
    vat_on CHAR(1) NOT NULL DEFAULT '', -- VAT basis: M, R, S
    vat_on_fr CHAR(1) NOT NULL DEFAULT '', -- Y tax on free goods of every line
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (order_no)
) ENGINE=InnoDB;

-- The billed sales (side B), under the keys of side A.
CREATE TABLE bsales LIKE c_order;
ALTER TABLE bsales ADD COLUMN tx_inv CHAR(1) NOT NULL DEFAULT '';
ALTER TABLE bsales ADD COLUMN yes_tin CHAR(1) NOT NULL DEFAULT '';

-- Sale lines. Several amounts are numbers kept as text.
CREATE TABLE c_order1 (
    s_rec_no INT NOT NULL AUTO_INCREMENT, -- sale line; billed-side lines share the number
    order_no INT NOT NULL DEFAULT 0, -- owning sale
    item_code INT NOT NULL DEFAULT 0,
    batch VARCHAR(30) NOT NULL DEFAULT '', -- batch text; ESTIMATE filled by allocation
    exp_dt VARCHAR(10) NOT NULL DEFAULT '', -- expiry MMYYYY or DDMMYY, may hold slashes
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity; loose units on retail bills; may be fractional
    free VARCHAR(20) NOT NULL DEFAULT '', -- free quantity text; counts only when deal empty or zero
    deal VARCHAR(20) NOT NULL DEFAULT '', -- second number of a deal, text
    boxsize INT NOT NULL DEFAULT 0, -- loose units per strip
    casesize VARCHAR(20) NOT NULL DEFAULT '', -- packs per case as text; empty counts 1
    sale_price DECIMAL(16,4) NOT NULL DEFAULT 0, -- rate times quantity; retail: pack rate times loose quantity
    ad_chr_per_u VARCHAR(20) NOT NULL DEFAULT '', -- additional charge per unit; number stored as text
    case_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- fixed secondary quantity; whole packs on retail sales
    casesize3 VARCHAR(20) NOT NULL DEFAULT '', -- third unit size, n or a/b
    cst DECIMAL(8,2) NOT NULL DEFAULT 0, -- central tax or surcharge rate
    cst_amt VARCHAR(20) NOT NULL DEFAULT '', -- CGST on GST lines stored as text
    disc_amt DECIMAL(16,4) NOT NULL DEFAULT 0, -- discount amount; divided shares are not rounded
    disc_per_amt VARCHAR(30) NOT NULL DEFAULT '', -- percent discount amount as text; may hold unrounded share
    discount DECIMAL(9,3) NOT NULL DEFAULT 0, -- first discount percent
    exc_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- excise per unit
    freedeal VARCHAR(20) NOT NULL DEFAULT '', -- free or deal share
    godown_no INT NOT NULL DEFAULT 0,
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- GST per cent
    ic DECIMAL(8,2) NOT NULL DEFAULT 0, -- state tax rate
    igst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- IGST amount, a number
    incl_tax CHAR(1) NOT NULL DEFAULT '', -- Y prints I, else L
    mark_chr CHAR(1) NOT NULL DEFAULT '', -- M marked line; any value prints the symbol
    mrp DECIMAL(16,4) NOT NULL DEFAULT 0, -- maximum retail price
    net_rate DECIMAL(15,3) NOT NULL DEFAULT 0,
    not_ef_stk CHAR(1) NOT NULL DEFAULT '', -- Y no stock effect; A always linked without batch
    oth_chr_am VARCHAR(20) NOT NULL DEFAULT '', -- cess or other-charge amount; number stored as text
    oth_chr_pr VARCHAR(20) NOT NULL DEFAULT '', -- line's other-charge percent as text
    p_rec_no INT NOT NULL DEFAULT 0, -- purchase link of the line, 0 none
    porder INT NOT NULL DEFAULT 0,
    pr_vat_on CHAR(1) NOT NULL DEFAULT '', -- sale account basis R, M, O; empty or S = R
    prd_amt VARCHAR(30) NOT NULL DEFAULT '', -- line's goods value as text; may hold unrounded share
    qnt_unit CHAR(1) NOT NULL DEFAULT '', -- P or blank units, else cases
    rate_of CHAR(1) NOT NULL DEFAULT '', -- C rate per case, P per unit
    scm_amt VARCHAR(20) NOT NULL DEFAULT '', -- scheme total; number stored as text
    tax_in_rt CHAR(1) NOT NULL DEFAULT '', -- Y value includes tax
    tax_o_free CHAR(1) NOT NULL DEFAULT '', -- Y tax charged on this line's free goods
    tot_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- total quantity with free; loose units on retail sales
    vat_amt DECIMAL(16,4) NOT NULL DEFAULT 0, -- tax amount; divided shares are not rounded
    vat_eff VARCHAR(20) NOT NULL DEFAULT '', -- extra taxable amount as text
    vat_on CHAR(1) NOT NULL DEFAULT '', -- M VAT on MRP; R, S
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (s_rec_no)
) ENGINE=InnoDB;

-- Side B twins of the sale lines, under the keys of side A.
CREATE TABLE bsales1 LIKE c_order1;

-- Dispatch details of a sale.
CREATE TABLE c_order2 (
    order_no INT NOT NULL AUTO_INCREMENT, -- the sale
    book_no VARCHAR(5) NOT NULL DEFAULT '', -- book number of the dispatch form
    ewaybill_date VARCHAR(30) NOT NULL DEFAULT '', -- e-way bill date text, first ten characters printed
    ewaybillno VARCHAR(30) NOT NULL DEFAULT '', -- e-way bill number
    no_of_case VARCHAR(20) NOT NULL DEFAULT '', -- number of cases, free text
    order_dt CHAR(8) NOT NULL DEFAULT '', -- buyer's order date
    orderno VARCHAR(50) NOT NULL DEFAULT '', -- buyer's order number
    oth_doc VARCHAR(50) NOT NULL DEFAULT '', -- other document
    prv_mrk VARCHAR(30) NOT NULL DEFAULT '', -- private mark on the cases
    pymt_dt CHAR(8) NOT NULL DEFAULT '', -- payment date
    rrcpt_no VARCHAR(20) NOT NULL DEFAULT '', -- railway receipt number
    rstation VARCHAR(30) NOT NULL DEFAULT '', -- railway station
    sl_no VARCHAR(5) NOT NULL DEFAULT '', -- serial of the dispatch form
    tr_date CHAR(8) NOT NULL DEFAULT '', -- transport receipt date, may be empty
    tr_no VARCHAR(30) NOT NULL DEFAULT '', -- transport receipt number
    veh_no VARCHAR(30) NOT NULL DEFAULT '', -- vehicle number
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (order_no)
) ENGINE=InnoDB;

-- Quantity sold of each pack of a sale line.
CREATE TABLE c_order4 (
    idc_order4 INT NOT NULL AUTO_INCREMENT,
    idprod_pack INT NOT NULL DEFAULT 0, -- pack row of a pack-wise sale line
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity sold in that pack
    s_rec_no INT NOT NULL DEFAULT 0, -- sale line
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idc_order4)
) ENGINE=InnoDB;

-- Discounts applied to a sale line only when it is printed with adjustment.
CREATE TABLE adjustment (
    auto_id INT NOT NULL AUTO_INCREMENT,
    adjustment DECIMAL(8,2) NOT NULL DEFAULT 0, -- discount percent used when printing with adjustment
    src_rec_no INT NOT NULL DEFAULT 0, -- sale line key
    src_type CHAR(1) NOT NULL DEFAULT '', -- S sale line
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- The cloth pieces of a sale line.
CREATE TABLE than_detail (
    t_rec_no INT NOT NULL AUTO_INCREMENT,
    mtr DECIMAL(14,2) NOT NULL DEFAULT 0,
    s_rec_no INT NOT NULL DEFAULT 0, -- sale line
    than INT NOT NULL DEFAULT 0,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (t_rec_no)
) ENGINE=InnoDB;

-- Card and wallet payments taken on a sale.
CREATE TABLE pymt_mode (
    pid INT NOT NULL AUTO_INCREMENT, -- payment line key
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- amount paid by this mode
    bank_name VARCHAR(50) NOT NULL DEFAULT '', -- card's bank
    card_no VARCHAR(30) NOT NULL DEFAULT '', -- card number
    ledcode INT NOT NULL DEFAULT 0, -- account receiving the payment
    order_no INT NOT NULL DEFAULT 0, -- sale of the card or wallet payment
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (pid)
) ENGINE=InnoDB;

-- The walk-in customer of a counter sale.
CREATE TABLE rtl_sale (
    order_no INT NOT NULL DEFAULT 0, -- counter sale; joins to consumer
    ac_eff INT NOT NULL DEFAULT 0, -- account the counter sale is booked to
    ledcode INT NOT NULL DEFAULT 0, -- consumer of the sale (consumer.ledcode)
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (order_no)
) ENGINE=InnoDB;

-- Where a sale is shipped to, when that is not the party's address.
CREATE TABLE ship_adr (
    auto_id INT NOT NULL AUTO_INCREMENT,
    address1 VARCHAR(100) NOT NULL DEFAULT '', -- shipping address lines
    address2 VARCHAR(100) NOT NULL DEFAULT '',
    address3 VARCHAR(100) NOT NULL DEFAULT '',
    firm_name VARCHAR(100) NOT NULL DEFAULT '', -- shipping name
    gstin VARCHAR(20) NOT NULL DEFAULT '', -- shipping GSTIN
    mobile VARCHAR(20) NOT NULL DEFAULT '', -- shipping mobile
    sorc_rec INT NOT NULL DEFAULT 0, -- owning document
    sorc_type CHAR(1) NOT NULL DEFAULT '', -- S sale
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Shipping bills of export sales.
CREATE TABLE ship_bill (
    auto_id INT NOT NULL AUTO_INCREMENT,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Sale certificates of vehicles.
CREATE TABLE sl_cert (
    order_no INT NOT NULL AUTO_INCREMENT, -- the sale
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (order_no)
) ENGINE=InnoDB;

-- Bills handed out for delivery.
CREATE TABLE bill_dispatch (
    auto_id INT NOT NULL AUTO_INCREMENT,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Who printed which bill, and when.
CREATE TABLE print_rpt (
    auto_id INT NOT NULL AUTO_INCREMENT,
    datetime VARCHAR(30) NOT NULL DEFAULT '', -- print time as text dd/mm/yyyy hh:mm:ss AM/PM
    sorc_rec INT NOT NULL DEFAULT 0, -- printed sale's order_no
    sorc_type VARCHAR(2) NOT NULL DEFAULT '', -- SL sale
    system_id VARCHAR(100) NOT NULL DEFAULT '', -- name of the printing computer
    uid INT NOT NULL DEFAULT 0, -- user who printed
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
