-- Which rows were carried between this year and the one before.
CREATE TABLE l_y_file (
    auto_id INT NOT NULL AUTO_INCREMENT,
    curr_rec INT NOT NULL DEFAULT 0, -- key in this year's database
    dele_ted CHAR(1) NOT NULL DEFAULT '', -- Y copy given up in the new year
    ent_type VARCHAR(2) NOT NULL DEFAULT '', -- P1 batch line, R1 return, R2 return line, DR payment
    l_y_code INT NOT NULL DEFAULT 0,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- The purchase terms of each batch that was carried into this year.
CREATE TABLE l_y_stk (
    f_p_rec_no INT NOT NULL AUTO_INCREMENT,
    adjustment DECIMAL(14,2) NOT NULL DEFAULT 0, -- adjustment amount
    boxsize INT NOT NULL DEFAULT 0, -- loose units in a pack of the loose units below; 0 counts as 1
    br_code INT NOT NULL DEFAULT 0,
    bst DECIMAL(8,2) NOT NULL DEFAULT 0, -- local tax rate
    calcode VARCHAR(2) NOT NULL DEFAULT '', -- calculation method code, as text
    cash_dis DECIMAL(14,2) NOT NULL DEFAULT 0, -- cash discount per cent
    cst DECIMAL(8,2) NOT NULL DEFAULT 0, -- central tax rate
    cst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- CST or CGST amount
    deal VARCHAR(20) NOT NULL DEFAULT '', -- first purchase deal text
    disc_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- discount amount
    discount DECIMAL(8,2) NOT NULL DEFAULT 0, -- discount per cent
    discount1 DECIMAL(8,2) NOT NULL DEFAULT 0, -- second discount percent
    exp_per DECIMAL(8,2) NOT NULL DEFAULT 0, -- expense percent
    free VARCHAR(20) NOT NULL DEFAULT '', -- first purchase free text
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- GST rate
    igst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- IGST amount
    invno VARCHAR(30) NOT NULL DEFAULT '', -- invoice number of the first purchase
    invrcvdt CHAR(8) NOT NULL DEFAULT '', -- original receipt date
    invsedt CHAR(8) NOT NULL DEFAULT '', -- invoice date of the first purchase
    is_gst CHAR(1) NOT NULL DEFAULT '', -- Y GST purchase, N otherwise
    item_code INT NOT NULL DEFAULT 0, -- item of carried batch
    l_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- loose units taken back beside whole packs, over which the taxes are shared
    ledcode INT NOT NULL DEFAULT 0, -- supplier of carried stock batch
    oth_charge DECIMAL(14,2) NOT NULL DEFAULT 0, -- other charge amount
    oth_chr_pr DECIMAL(8,2) NOT NULL DEFAULT 0, -- other charge percent
    pur_price DECIMAL(16,4) NOT NULL DEFAULT 0, -- the line's value, not a unit rate
    qps DECIMAL(14,2) NOT NULL DEFAULT 0, -- quantity scheme amount
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- purchased quantity in packs
    t_p_rec_no INT NOT NULL DEFAULT 0, -- this year's purch1 line (rec_type O) of the carried batch
    vat_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- VAT or SGST amount
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (f_p_rec_no)
) ENGINE=InnoDB;

-- Batches bought in earlier years, remembered for returns.
CREATE TABLE batch_file (
    auto_id INT NOT NULL AUTO_INCREMENT,
    batch VARCHAR(30) NOT NULL DEFAULT '', -- batch bought in an earlier year
    deal VARCHAR(20) NOT NULL DEFAULT '', -- deal text
    discount DECIMAL(8,2) NOT NULL DEFAULT 0, -- purchase discount
    ex_duty DECIMAL(9,3) NOT NULL DEFAULT 0, -- excise duty
    exp_dt VARCHAR(10) NOT NULL DEFAULT '', -- expiry as MMYYYY text
    free VARCHAR(20) NOT NULL DEFAULT '', -- free quantity as text
    invdate CHAR(8) NOT NULL DEFAULT '', -- supplier's invoice date
    invno VARCHAR(30) NOT NULL DEFAULT '', -- supplier's invoice number
    item_code INT NOT NULL DEFAULT 0,
    ledcode INT NOT NULL DEFAULT 0, -- supplier
    mrp DECIMAL(14,2) NOT NULL DEFAULT 0, -- maximum retail price
    pur_price DECIMAL(16,4) NOT NULL DEFAULT 0, -- purchase price per unit
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity bought
    rate DECIMAL(15,3) NOT NULL DEFAULT 0, -- line's wh_sl_rate
    tax DECIMAL(8,2) NOT NULL DEFAULT 0, -- line's GST rate
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
