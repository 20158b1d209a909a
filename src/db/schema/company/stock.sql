-- Godowns.
CREATE TABLE godown (
    godown_no INT NOT NULL AUTO_INCREMENT,
    alow_sale CHAR(1) NOT NULL DEFAULT '', -- Y sale from this godown allowed
    godown_nm VARCHAR(30) NOT NULL DEFAULT '', -- name, upper case, unique by the window's test
    is_godown CHAR(1) NOT NULL DEFAULT '', -- Y bills print the godown code
    user_code VARCHAR(4) NOT NULL DEFAULT '', -- godown short code; the ledger keeps four characters
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (godown_no)
) ENGINE=InnoDB;

-- Draws: what each outgoing line takes from which batch.
CREATE TABLE c_order3 (
    auto_id INT NOT NULL AUTO_INCREMENT,
    rec_type CHAR(1) NOT NULL DEFAULT '', -- S sale line, R return line, T transfer, J conversion
    s_rec_no INT NOT NULL DEFAULT 0, -- sale line, or return line when rec_type R
    p_rec_no INT NOT NULL DEFAULT 0, -- purchase line drawn from; 0 no batch (estimate)
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity drawn; loose units for sale types R and J
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Transfers between godowns.
CREATE TABLE gud_tran (
    t_rec_no INT NOT NULL AUTO_INCREMENT,
    batch VARCHAR(30) NOT NULL DEFAULT '', -- batch text
    br_code INT NOT NULL DEFAULT 0,
    from_cd INT NOT NULL DEFAULT 0, -- source godown
    item_code INT NOT NULL DEFAULT 0,
    mrp DECIMAL(16,4) NOT NULL DEFAULT 0,
    n_p_rec_no INT NOT NULL DEFAULT 0, -- transfer-in purchase line, which keeps the batch's pno
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity moved
    sale_price DECIMAL(16,4) NOT NULL DEFAULT 0, -- value
    to_cd INT NOT NULL DEFAULT 0, -- target godown
    tran_date CHAR(8) NOT NULL DEFAULT '', -- transfer date
    tran_no INT NOT NULL DEFAULT 0,
    tran_type CHAR(1) NOT NULL DEFAULT '', -- rec_type of the transfer's draws (T)
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (t_rec_no)
) ENGINE=InnoDB;

-- Conversions of one item into another.
CREATE TABLE conv_stk (
    c_rec_no INT NOT NULL AUTO_INCREMENT,
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- value
    br_code INT NOT NULL DEFAULT 0,
    conv_id INT NOT NULL DEFAULT 0, -- conversion number; the return number when etype is R
    date CHAR(8) NOT NULL DEFAULT '', -- conversion date
    doc_no VARCHAR(30) NOT NULL DEFAULT '', -- document number text
    etype CHAR(1) NOT NULL DEFAULT '', -- R: made from a return line
    item_code INT NOT NULL DEFAULT 0,
    nature CHAR(1) NOT NULL DEFAULT '', -- I into the item, O out of it
    p_rec_no INT NOT NULL DEFAULT 0, -- purchase line made by a conversion in
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0,
    s_rec_no INT NOT NULL DEFAULT 0, -- line the conversion was made from; 0 none
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (c_rec_no)
) ENGINE=InnoDB;

-- Corrections of stock by hand.
CREATE TABLE stockedit (
    idstockedit INT NOT NULL AUTO_INCREMENT,
    change_by DECIMAL(15,3) NOT NULL DEFAULT 0, -- above 0 stock added, otherwise taken out
    sp_rec_no INT NOT NULL DEFAULT 0, -- purch1 line (added) or c_order1 line (taken out)
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idstockedit)
) ENGINE=InnoDB;

-- Issues of stock.
CREATE TABLE stock_issue (
    idsi INT NOT NULL AUTO_INCREMENT,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idsi)
) ENGINE=InnoDB;

-- Stock by item, batch number and MRP, for companies whose stk_ded_mth is -1.
CREATE TABLE batch_stock (
    auto_id INT NOT NULL AUTO_INCREMENT,
    batch VARCHAR(30) NOT NULL DEFAULT '', -- batch text
    exp_dt VARCHAR(10) NOT NULL DEFAULT '', -- expiry as MMYYYY text
    godown_no INT NOT NULL DEFAULT 0, -- godown; 0 from the rebuild
    item_code INT NOT NULL DEFAULT 0, -- item; row is identified by item, batch and MRP
    mrp DECIMAL(16,4) NOT NULL DEFAULT 0, -- maximum retail price
    rcvd_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity received
    sale_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity gone out
    wh_sl_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- batch's sale rate
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
