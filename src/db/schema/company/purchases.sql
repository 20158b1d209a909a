-- Purchase bills, side A.
CREATE TABLE purchase (
    pno INT NOT NULL AUTO_INCREMENT, -- purchase key, shared with side B
    ledcode INT NOT NULL DEFAULT 0, -- supplier (customer on goods-taken-back headers)
    invno VARCHAR(30) NOT NULL DEFAULT '', -- supplier's invoice number
    invsedt CHAR(8) NOT NULL DEFAULT '', -- supplier's invoice date
    invrcvdt CHAR(8) NOT NULL DEFAULT '', -- date received; booking date
    invval DECIMAL(14,2) NOT NULL DEFAULT 0, -- invoice value
    cash DECIMAL(14,2) NOT NULL DEFAULT 0, -- cash paid on the bill
    paid_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- settled bill by bill
    inv_stat CHAR(1) NOT NULL DEFAULT '', -- X cancelled; empty live
    br_code INT NOT NULL DEFAULT 0,
    calcode CHAR(1) NOT NULL DEFAULT '', -- bill's calculation code
    carrier_cd INT NOT NULL DEFAULT 0, -- transporter; 0 none
    cash_dis DECIMAL(9,3) NOT NULL DEFAULT 0, -- cash discount percent
    cdper_on_prdamt CHAR(1) NOT NULL DEFAULT '', -- cash discount on product amount
    chaldate CHAR(8) NOT NULL DEFAULT '', -- supplier's challan date
    chalno VARCHAR(30) NOT NULL DEFAULT '', -- supplier's challan number
    chq_dd_no VARCHAR(30) NOT NULL DEFAULT '', -- cheque or draft number given with the purchase
    cntrl_box CHAR(1) NOT NULL DEFAULT '', -- Y entered totals apply
    cs_dis_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- cash discount amount
    cs_dis_on DECIMAL(14,2) NOT NULL DEFAULT 0, -- base of cash discount
    dis_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- discount amount
    due_date CHAR(8) NOT NULL DEFAULT '', -- due date, may be empty
    exp_per DECIMAL(8,2) NOT NULL DEFAULT 0, -- expense per cent
    inv_type CHAR(1) NOT NULL DEFAULT '', -- invoice type: V, H, R, I, M, G, O, other
    is_gst CHAR(1) NOT NULL DEFAULT '', -- Y GST bill
    less DECIMAL(14,2) NOT NULL DEFAULT 0, -- control-total deduction
    lr_date CHAR(8) NOT NULL DEFAULT '', -- transport receipt date
    lr_given CHAR(1) NOT NULL DEFAULT '', -- transport receipt handed over
    lr_no VARCHAR(30) NOT NULL DEFAULT '', -- transport receipt number
    no_of_case VARCHAR(20) NOT NULL DEFAULT '', -- number of cases, free text
    not_ef_stk CHAR(1) NOT NULL DEFAULT '', -- Y no stock effect
    prd_val1 DECIMAL(14,2) NOT NULL DEFAULT 0, -- entered product totals
    prd_val2 DECIMAL(14,2) NOT NULL DEFAULT 0,
    prd_val3 DECIMAL(14,2) NOT NULL DEFAULT 0,
    pur_type CHAR(1) NOT NULL DEFAULT '', -- M MRP, R retail, T tax, S transfer, H challan, N replacement
    rd_per_no VARCHAR(20) NOT NULL DEFAULT '', -- road permit number
    rnd_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- round-off, signed
    seller_code INT NOT NULL DEFAULT 0, -- seller account
    tax1 DECIMAL(14,2) NOT NULL DEFAULT 0, -- control-total taxes
    tax2 DECIMAL(14,2) NOT NULL DEFAULT 0,
    tax3 DECIMAL(14,2) NOT NULL DEFAULT 0,
    tax_in_rt CHAR(1) NOT NULL DEFAULT '', -- Y line rates include tax
    taxtype CHAR(1) NOT NULL DEFAULT '', -- tax type
    tcs_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- TCS
    tcs_per DECIMAL(9,3) NOT NULL DEFAULT 0, -- TCS per cent
    topay_paid CHAR(1) NOT NULL DEFAULT '', -- freight to pay or paid
    totval DECIMAL(14,2) NOT NULL DEFAULT 0, -- goods total
    vat_ic CHAR(1) NOT NULL DEFAULT '', -- VAT input-credit option
    vat_on CHAR(1) NOT NULL DEFAULT '', -- VAT basis for blank lines: M on MRP, R, S
    vat_on_fr CHAR(1) NOT NULL DEFAULT '', -- Y tax charged on free goods
    vehicle_no VARCHAR(20) NOT NULL DEFAULT '', -- vehicle number
    vno INT NOT NULL DEFAULT 0, -- voucher number when booked through a voucher
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (pno)
) ENGINE=InnoDB;

-- The billed purchases (side B), under the keys of side A.
CREATE TABLE bpurchase LIKE purchase;

-- Purchase lines. Each is also a batch, and remembers what is left of it.
CREATE TABLE purch1 (
    p_rec_no INT NOT NULL AUTO_INCREMENT,
    pno INT NOT NULL DEFAULT 0, -- purchase; 0 for carried, conversion and transferred carried lines
    item_code INT NOT NULL DEFAULT 0,
    rec_type CHAR(1) NOT NULL DEFAULT '', -- O carried, T transfer, G taken back, J conversion, C, other
    batch VARCHAR(30) NOT NULL DEFAULT '', -- batch number
    exp_dt VARCHAR(10) NOT NULL DEFAULT '', -- expiry MMYYYY, or DDMMYY for exp_type D items
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- packs bought
    free VARCHAR(20) NOT NULL DEFAULT '', -- free packs as text; count only when deal is empty
    deal VARCHAR(20) NOT NULL DEFAULT '', -- second number of a deal, text; empty: free adds to stock
    short_qnt VARCHAR(20) NOT NULL DEFAULT '', -- packs received short, as text
    l_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- loose units received beside whole packs
    boxsize INT NOT NULL DEFAULT 0, -- loose units in a pack; 0 counts as 1
    casesize VARCHAR(20) NOT NULL DEFAULT '', -- packs in a case, as text; empty counts 1
    stock DECIMAL(16,4) NOT NULL DEFAULT 0, -- packs left, kept by the triggers
    stock1 DECIMAL(16,4) NOT NULL DEFAULT 0, -- loose units left in the batch
    ad_chr_per_u VARCHAR(20) NOT NULL DEFAULT '', -- additional charge per unit as text
    adjustment DECIMAL(15,3) NOT NULL DEFAULT 0, -- percent used instead of first discount when adjusted
    barcode VARCHAR(50) NOT NULL DEFAULT '', -- line barcode
    br_code INT NOT NULL DEFAULT 0,
    bst DECIMAL(8,2) NOT NULL DEFAULT 0, -- local tax rate
    calcode CHAR(1) NOT NULL DEFAULT '', -- calculation code A, B, C, D
    case_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- fixed secondary quantity
    case_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- rate per case
    casesize3 VARCHAR(20) NOT NULL DEFAULT '', -- relation to third unit: empty, n or a/b
    cst DECIMAL(8,2) NOT NULL DEFAULT 0, -- central tax or surcharge rate
    cst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- CST or CGST amount
    cst_suff DECIMAL(15,3) NOT NULL DEFAULT 0, -- CST surcharge per unit
    dis_pr_mth INT NOT NULL DEFAULT 0, -- 2 = amounts come off before percent discount
    disc1_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- second discount as an amount
    disc_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- discount as an amount
    disc_mth INT NOT NULL DEFAULT 0, -- second-discount method 1 or 2
    discount DECIMAL(9,3) NOT NULL DEFAULT 0, -- purchase discount per cent
    discount1 DECIMAL(8,2) NOT NULL DEFAULT 0, -- second discount per cent
    exc_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- excise per unit
    exp_per DECIMAL(8,2) NOT NULL DEFAULT 0, -- expense percent
    flat_rate VARCHAR(20) NOT NULL DEFAULT '', -- flat purchase rate of one stock unit, as text
    godown_no INT NOT NULL DEFAULT 0,
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- GST per cent
    igst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- line's IGST amount
    in_transit CHAR(1) NOT NULL DEFAULT '', -- Y goods in transit
    incl_tax CHAR(1) NOT NULL DEFAULT '', -- Y MRP includes tax
    item_descr VARCHAR(150) NOT NULL DEFAULT '', -- item description of the line
    locked CHAR(1) NOT NULL DEFAULT '', -- Y line locked for sale
    margin_per DECIMAL(8,2) NOT NULL DEFAULT 0, -- margin per cent
    mfg_code INT NOT NULL DEFAULT 0, -- manufacturer of the batch
    mfg_dt CHAR(8) NOT NULL DEFAULT '', -- manufacturing date
    mrp DECIMAL(16,4) NOT NULL DEFAULT 0, -- maximum retail price
    net_rate VARCHAR(20) NOT NULL DEFAULT '', -- fixed net rate; number stored as text
    not_ef_stk CHAR(1) NOT NULL DEFAULT '', -- Y no stock effect on side A
    oth_charge DECIMAL(14,2) NOT NULL DEFAULT 0, -- additional charge amount of the line
    oth_chr_am VARCHAR(20) NOT NULL DEFAULT '', -- item-wise charge or cess, number as text
    oth_chr_pr DECIMAL(8,2) NOT NULL DEFAULT 0, -- other charge per cent
    out_state CHAR(1) NOT NULL DEFAULT '', -- Y/N from party's place; blank when place missing
    pur_price DECIMAL(16,4) NOT NULL DEFAULT 0, -- the line's value, not a unit rate
    qps DECIMAL(14,2) NOT NULL DEFAULT 0, -- scheme amount per unit
    sale_pri_2 DECIMAL(16,4) NOT NULL DEFAULT 0, -- second sale price
    tax_in_rt CHAR(1) NOT NULL DEFAULT '', -- Y value includes tax
    tax_o_free CHAR(1) NOT NULL DEFAULT '', -- Y tax charged on this line's free goods
    vat_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- VAT or SGST amount
    vat_on CHAR(1) NOT NULL DEFAULT '', -- M on MRP, R; blank takes header's
    wh_sl_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- wholesale rate shown in the batch list
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (p_rec_no)
) ENGINE=InnoDB;

-- Side B twins of the purchase lines, under the keys of side A.
CREATE TABLE bpurch1 LIKE purch1;
ALTER TABLE bpurch1 ADD COLUMN s_bonus VARCHAR(20) NOT NULL DEFAULT '';

-- Serial numbers: those bought, and the markers that outgoing lines leave.
CREATE TABLE purch2 (
    pp_rec_no INT NOT NULL AUTO_INCREMENT,
    ent_type CHAR(1) NOT NULL DEFAULT '', -- P bought; S, R, T, J chosen on outgoing line
    l_y_code INT NOT NULL DEFAULT 0, -- previous year's pp_rec_no
    p_rec_no INT NOT NULL DEFAULT 0, -- owner line; on pointer rows pp_rec_no of the bought serial
    serial_no VARCHAR(50) NOT NULL DEFAULT '', -- serial number; rows are reserved by record type and line number
    serial_no1 VARCHAR(30) NOT NULL DEFAULT '', -- 1 serial, 2 second serial, 3 battery, 4 charger
    serial_no2 VARCHAR(30) NOT NULL DEFAULT '',
    serial_no3 VARCHAR(30) NOT NULL DEFAULT '',
    serial_no4 VARCHAR(30) NOT NULL DEFAULT '',
    stock CHAR(1) NOT NULL DEFAULT '', -- Y in stock, N sold
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (pp_rec_no)
) ENGINE=InnoDB;

-- The packs of a purchase line.
CREATE TABLE purch3 (
    auto_id INT NOT NULL AUTO_INCREMENT,
    p_rec_no INT NOT NULL DEFAULT 0,
    pack_code INT NOT NULL DEFAULT 0,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Quantity bought and left of each pack of a purchase line.
CREATE TABLE purch4 (
    idpurch4 INT NOT NULL AUTO_INCREMENT,
    idprod_pack INT NOT NULL DEFAULT 0, -- pack row of a pack-wise purchase line
    p_rec_no INT NOT NULL DEFAULT 0, -- batch line
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity bought in that pack
    stock DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity of that pack left in the batch
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idpurch4)
) ENGINE=InnoDB;

-- Jewellery details of a purchase or sale line.
CREATE TABLE purch_jewel (
    auto_id INT NOT NULL AUTO_INCREMENT,
    barcode VARCHAR(30) NOT NULL DEFAULT '', -- barcode shown as batch in jewellery sales
    p_rec_no INT NOT NULL DEFAULT 0, -- purchase or sale line key
    rec_type CHAR(1) NOT NULL DEFAULT '', -- P purchase line, S sale line
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Extra costs that a purchase line carries into the stock value.
CREATE TABLE stk_eff (
    auto_id INT NOT NULL AUTO_INCREMENT,
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- extra cost amount (GST rule)
    p_rec_no INT NOT NULL DEFAULT 0, -- purchase line carrying the extra cost
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Transport receipts of purchase lines.
CREATE TABLE bilty (
    auto_id INT NOT NULL AUTO_INCREMENT,
    p_rec_no INT NOT NULL DEFAULT 0, -- purchase line of the transport receipt
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
