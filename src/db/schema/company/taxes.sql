-- The tax rates, each with the accounts that its sales, purchases and taxes go to.
CREATE TABLE tax_slab (
    taxid INT NOT NULL AUTO_INCREMENT,
    tax_per DECIMAL(8,2) NOT NULL DEFAULT 0, -- tax rate in percent
    is_gst CHAR(1) NOT NULL DEFAULT '', -- Y GST rate, anything else VAT rate
    i_cgst INT NOT NULL DEFAULT 0, -- input CGST account
    i_igst INT NOT NULL DEFAULT 0, -- input IGST account
    i_sgst INT NOT NULL DEFAULT 0, -- input SGST account
    igst_pur INT NOT NULL DEFAULT 0, -- inter-state purchase account
    igst_sl INT NOT NULL DEFAULT 0, -- GST sale account outside state
    o_cgst INT NOT NULL DEFAULT 0, -- output CGST account
    o_igst INT NOT NULL DEFAULT 0, -- output IGST account
    o_sgst INT NOT NULL DEFAULT 0, -- output SGST account
    out_state CHAR(1) NOT NULL DEFAULT '', -- VAT: Y row for out-of-state invoices
    purchase_ac INT NOT NULL DEFAULT 0, -- purchase account
    sale_ac INT NOT NULL DEFAULT 0, -- sale account
    scgst_pur INT NOT NULL DEFAULT 0, -- local GST purchase account
    scgst_sl INT NOT NULL DEFAULT 0, -- GST sale account inside state
    sout_state CHAR(1) NOT NULL DEFAULT '', -- VAT: Y row for out-of-state parties
    tax_ac INT NOT NULL DEFAULT 0, -- VAT account; empty = company's vat_ac
    tax_on CHAR(1) NOT NULL DEFAULT '', -- VAT basis: R rate, M MRP
    vat_ac INT NOT NULL DEFAULT 0, -- tax account
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (taxid)
) ENGINE=InnoDB;

-- The HSN and SAC codes of goods and services.
CREATE TABLE hsn (
    idhsn INT NOT NULL AUTO_INCREMENT, -- HSN row key
    hsn_descr VARCHAR(25) NOT NULL DEFAULT '', -- description
    hsncode VARCHAR(8) NOT NULL DEFAULT '', -- HSN code; null rows are left out of choices
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idhsn)
) ENGINE=InnoDB;

-- Supplies on which the firm itself pays the tax (reverse charge).
CREATE TABLE rev_charge (
    idrc INT NOT NULL AUTO_INCREMENT, -- reverse-charge entry key
    bdate CHAR(8) NOT NULL DEFAULT '', -- bill date
    invno VARCHAR(30) NOT NULL DEFAULT '', -- invoice number
    pno INT NOT NULL DEFAULT 0, -- purchase it belongs to
    vno INT NOT NULL DEFAULT 0, -- its voucher number
    vno1 INT NOT NULL DEFAULT 0, -- second voucher number; 0 none
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idrc)
) ENGINE=InnoDB;

-- The lines of a reverse-charge entry.
CREATE TABLE rev_charge1 (
    r_rec_no INT NOT NULL AUTO_INCREMENT, -- line key
    cgst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- CGST
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- rate
    idrc INT NOT NULL DEFAULT 0, -- reverse-charge entry
    igst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- IGST
    input_claim CHAR(1) NOT NULL DEFAULT '', -- Y input credit taken
    sgst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- SGST
    yes_rcm CHAR(1) NOT NULL DEFAULT '', -- Y tax payable by the company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (r_rec_no)
) ENGINE=InnoDB;

-- The payments and purchases that a TCS or TDS debit note covers.
CREATE TABLE tcs_dn (
    auto_id INT NOT NULL AUTO_INCREMENT,
    entfrom INT NOT NULL DEFAULT 0, -- 0 payment, 1 purchase
    enttype INT NOT NULL DEFAULT 0, -- 0 TCS, 1 TDS
    for_period VARCHAR(6) NOT NULL DEFAULT '', -- period as 'MMYYYY'
    ledcode INT NOT NULL DEFAULT 0, -- holds the purchase pno when entfrom is 1
    pymt_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- amount the tax is taken on
    return_no INT NOT NULL DEFAULT 0, -- debit note covering the entry
    tcs_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- TCS or TDS amount
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Extra amounts that count in a line's taxable value.
CREATE TABLE vat_eff (
    auto_id INT NOT NULL AUTO_INCREMENT,
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- extra amount in cost and taxable value
    data_type CHAR(1) NOT NULL DEFAULT '', -- S sale, P purchase, R return line
    sorc_rec INT NOT NULL DEFAULT 0, -- purchase or sale line
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- The register of statutory declaration forms.
CREATE TABLE dxi (
    d_rec_no INT NOT NULL AUTO_INCREMENT,
    bill_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- party's sale total
    book_no INT NOT NULL DEFAULT 0, -- book number
    cn_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- party's credit-note total
    datefrom CHAR(8) NOT NULL DEFAULT '', -- first day of declared period
    dateto CHAR(8) NOT NULL DEFAULT '', -- last day of declared period
    ledcode INT NOT NULL DEFAULT 0, -- party
    msno INT NOT NULL DEFAULT 0, -- running serial of the declaration
    serial INT NOT NULL DEFAULT 0, -- serial within the book, 1 to 25
    PRIMARY KEY (d_rec_no)
) ENGINE=InnoDB;

-- The e-invoice registration of a sale.
CREATE TABLE einvoice (
    auto_id INT NOT NULL AUTO_INCREMENT,
    ack_date DATETIME DEFAULT NULL, -- acknowledgement date
    ack_no VARCHAR(30) NOT NULL DEFAULT '', -- acknowledgement number
    irn VARCHAR(100) NOT NULL DEFAULT '', -- e-invoice reference
    order_no INT NOT NULL DEFAULT 0,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
