-- Remarks on documents and their lines; ent_type says on what.
CREATE TABLE narration (
    auto_id INT NOT NULL AUTO_INCREMENT,
    ent_type VARCHAR(2) NOT NULL DEFAULT '', -- P3 vehicle numbers of purchase line; SP cash customer of sale
    s_no INT NOT NULL DEFAULT 0, -- key of the owning row (order_no, return_no or vno)
    narration VARCHAR(5000) NOT NULL DEFAULT '', -- text; fixed-position layouts up to 125 wide, leading blanks significant
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- The heads of further charges on bills, such as freight.
CREATE TABLE oth_charge (
    oth_id INT NOT NULL AUTO_INCREMENT,
    eff_vat CHAR(1) NOT NULL DEFAULT '', -- Y the charge is taxed
    ent_type VARCHAR(3) NOT NULL DEFAULT '', -- SLE sale charge, PUE purchase charge
    itemwise CHAR(1) NOT NULL DEFAULT '', -- Y spread over the lines
    ledcode INT NOT NULL DEFAULT 0, -- account of the charge head
    print_name VARCHAR(50) NOT NULL DEFAULT '', -- name printed on bills
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (oth_id)
) ENGINE=InnoDB;

-- Typed rows hung on a document or a line: charges, salesman, doctor, transporter, scheme, serial.
CREATE TABLE oth_info (
    auto_id INT NOT NULL AUTO_INCREMENT,
    ent_type VARCHAR(4) NOT NULL DEFAULT '', -- +/- charges, SLMR salesman, SLSC scheme, SLTR transporter, PEXP import mark
    src_type CHAR(1) NOT NULL DEFAULT '', -- S sale, P purchase, R return, O order
    src_rec_no INT NOT NULL DEFAULT 0, -- the sale's order_no on SLMR, + and - rows
    amount DECIMAL(16,4) NOT NULL DEFAULT 0, -- rate scheme, coupon amount, or RSDT date as yymmdd
    br_code INT NOT NULL DEFAULT 0,
    cgst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- CGST on the charge
    data_code INT NOT NULL DEFAULT 0, -- linked code: serial key, sold van line; also amounts elsewhere
    data_type CHAR(1) NOT NULL DEFAULT '', -- kind of linked code; P on import marks
    eff_vat CHAR(1) NOT NULL DEFAULT '', -- on coupon rows reset to N when that sale is deleted
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- charge's GST rate; 0 none
    igst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- IGST on the charge
    not_ef_vl CHAR(1) NOT NULL DEFAULT '', -- Y not in bill value; Y/2 scheme kind
    on_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- scheme amount of SLSC row
    per DECIMAL(8,2) NOT NULL DEFAULT 0, -- charge or scheme percent
    sgst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- SGST on the charge
    trgt_ord INT NOT NULL DEFAULT 0, -- sale on which a coupon was redeemed
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
