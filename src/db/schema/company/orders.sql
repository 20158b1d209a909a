-- Orders.
CREATE TABLE order1 (
    order_no INT NOT NULL AUTO_INCREMENT, -- customer order key
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- order amount
    date CHAR(8) NOT NULL DEFAULT '', -- order date
    ent_type CHAR(1) NOT NULL DEFAULT '', -- O customer order
    ledcode INT NOT NULL DEFAULT 0, -- party
    ref_no VARCHAR(20) NOT NULL DEFAULT '', -- order number printed
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (order_no)
) ENGINE=InnoDB;

-- Order lines.
CREATE TABLE order2 (
    o_rec_no INT NOT NULL AUTO_INCREMENT, -- order line key
    case_qnt DECIMAL(15,3) NOT NULL DEFAULT 0, -- cases
    casesize VARCHAR(20) NOT NULL DEFAULT '', -- relation to secondary unit
    cst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- CST or CGST amount
    deal VARCHAR(20) NOT NULL DEFAULT '', -- deal quantity as text
    disc_per_amt VARCHAR(20) NOT NULL DEFAULT '', -- discount amount, read as a number
    discount DECIMAL(8,2) NOT NULL DEFAULT 0, -- discount percent
    free VARCHAR(20) NOT NULL DEFAULT '', -- free quantity as text
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- GST rate
    ic DECIMAL(8,2) NOT NULL DEFAULT 0, -- VAT rate
    igst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- IGST amount
    item_code INT NOT NULL DEFAULT 0,
    mrp DECIMAL(16,4) NOT NULL DEFAULT 0, -- maximum retail price
    order_no INT NOT NULL DEFAULT 0,
    pur_price DECIMAL(16,4) NOT NULL DEFAULT 0, -- whole line value
    qnt_unit CHAR(1) NOT NULL DEFAULT '', -- empty or P first unit, else cases
    quantity DECIMAL(15,3) NOT NULL DEFAULT 0, -- ordered quantity
    rate_of CHAR(1) NOT NULL DEFAULT '', -- C priced per case
    required VARCHAR(20) NOT NULL DEFAULT '', -- O plus o_rec_no of the linked order line, or empty
    s_rec_no INT NOT NULL DEFAULT 0, -- sale line that filled the order, 0 pending
    tax_in_rt CHAR(1) NOT NULL DEFAULT '', -- Y value includes GST
    vat_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- whole GST amount of the line
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (o_rec_no)
) ENGINE=InnoDB;

-- Quotations.
CREATE TABLE quotation (
    qid INT NOT NULL AUTO_INCREMENT,
    city VARCHAR(50) NOT NULL DEFAULT '', -- district name
    cmnt1 VARCHAR(150) NOT NULL DEFAULT '', -- line description; empty skips the line
    cmnt2 VARCHAR(150) NOT NULL DEFAULT '',
    cmnt3 VARCHAR(150) NOT NULL DEFAULT '',
    cmnt4 VARCHAR(150) NOT NULL DEFAULT '',
    cmnt5 VARCHAR(150) NOT NULL DEFAULT '',
    date CHAR(8) NOT NULL DEFAULT '', -- quotation date
    email VARCHAR(100) NOT NULL DEFAULT '', -- e-mail
    flat VARCHAR(50) NOT NULL DEFAULT '',
    fname VARCHAR(100) NOT NULL DEFAULT '', -- father's name
    hypo_code INT NOT NULL DEFAULT 0, -- financier, mfg row of ent_type H
    landmark VARCHAR(50) NOT NULL DEFAULT '',
    mobile VARCHAR(20) NOT NULL DEFAULT '',
    panchayat VARCHAR(50) NOT NULL DEFAULT '',
    party VARCHAR(100) NOT NULL DEFAULT '', -- customer name
    pin VARCHAR(20) NOT NULL DEFAULT '', -- postal code
    post VARCHAR(50) NOT NULL DEFAULT '',
    price1 DECIMAL(14,2) NOT NULL DEFAULT 0, -- rate
    price2 DECIMAL(14,2) NOT NULL DEFAULT 0,
    price3 DECIMAL(14,2) NOT NULL DEFAULT 0,
    price4 DECIMAL(14,2) NOT NULL DEFAULT 0,
    price5 DECIMAL(14,2) NOT NULL DEFAULT 0,
    qcmnt1 VARCHAR(150) NOT NULL DEFAULT '', -- comment lines
    qcmnt2 VARCHAR(150) NOT NULL DEFAULT '',
    qcmnt3 VARCHAR(150) NOT NULL DEFAULT '',
    qcmnt4 VARCHAR(150) NOT NULL DEFAULT '',
    qcmnt5 VARCHAR(150) NOT NULL DEFAULT '',
    qcmnt6 VARCHAR(150) NOT NULL DEFAULT '',
    qcmnt7 VARCHAR(150) NOT NULL DEFAULT '',
    qcmnt8 VARCHAR(150) NOT NULL DEFAULT '',
    qnt1 DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity; 0 counts as 1
    qnt2 DECIMAL(15,3) NOT NULL DEFAULT 0,
    qnt3 DECIMAL(15,3) NOT NULL DEFAULT 0,
    qnt4 DECIMAL(15,3) NOT NULL DEFAULT 0,
    qnt5 DECIMAL(15,3) NOT NULL DEFAULT 0,
    ref_no VARCHAR(20) NOT NULL DEFAULT '', -- quotation number
    street VARCHAR(50) NOT NULL DEFAULT '',
    thana VARCHAR(50) NOT NULL DEFAULT '',
    tola VARCHAR(50) NOT NULL DEFAULT '',
    village VARCHAR(50) NOT NULL DEFAULT '',
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (qid)
) ENGINE=InnoDB;

-- Bookings.
CREATE TABLE booking (
    bkid INT NOT NULL AUTO_INCREMENT,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (bkid)
) ENGINE=InnoDB;

-- The lines of a booking.
CREATE TABLE booking1 (
    det_id INT NOT NULL AUTO_INCREMENT,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (det_id)
) ENGINE=InnoDB;

-- Job cards of a workshop.
CREATE TABLE jcard (
    jcid INT NOT NULL AUTO_INCREMENT,
    add1 VARCHAR(100) NOT NULL DEFAULT '', -- address lines
    add2 VARCHAR(100) NOT NULL DEFAULT '',
    alloted_by INT NOT NULL DEFAULT 0, -- account that allotted the job
    alloted_to INT NOT NULL DEFAULT 0, -- account doing the job
    chasisno VARCHAR(30) NOT NULL DEFAULT '', -- chassis number
    city_code INT NOT NULL DEFAULT 0, -- customer's city
    cname VARCHAR(100) NOT NULL DEFAULT '', -- cash customer's name, or leading blank plus six-character party code
    del_date DATE DEFAULT NULL, -- delivery date, a real date; posting date
    dt_of_sl DATE DEFAULT NULL, -- vehicle's date of sale
    engineno VARCHAR(30) NOT NULL DEFAULT '', -- engine number
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- tax rate of the card
    is_gst CHAR(1) NOT NULL DEFAULT '', -- Y GST job card
    jcategory INT NOT NULL DEFAULT 0, -- service category, a city row
    jcno INT NOT NULL DEFAULT 0, -- job card number
    jdate CHAR(8) NOT NULL DEFAULT '', -- job card date
    km INT NOT NULL DEFAULT 0, -- kilometres run
    kolor VARCHAR(30) NOT NULL DEFAULT '', -- vehicle colour
    lab_blno VARCHAR(30) NOT NULL DEFAULT '', -- labour bill number; empty = not billed
    mob_no VARCHAR(20) NOT NULL DEFAULT '', -- mobile
    model_no VARCHAR(50) NOT NULL DEFAULT '', -- vehicle model
    next_sr_dt INT NOT NULL DEFAULT 0, -- days to the next service
    order_no INT NOT NULL DEFAULT 0, -- sale made from the job card; cleared on delete
    reg_no VARCHAR(30) NOT NULL DEFAULT '', -- vehicle registration
    rounded CHAR(1) NOT NULL DEFAULT '', -- Y total rounded to a whole number
    ser_no INT NOT NULL DEFAULT 0, -- service number
    tax DECIMAL(14,2) NOT NULL DEFAULT 0, -- service tax amount
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (jcid)
) ENGINE=InnoDB;

-- The work listed on a job card.
CREATE TABLE jcard_det (
    detid INT NOT NULL AUTO_INCREMENT, -- job line key
    amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- line amount including tax
    cgst_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- CGST amount
    discount DECIMAL(8,2) NOT NULL DEFAULT 0, -- per cent on amount without tax
    item_code INT NOT NULL DEFAULT 0, -- service item
    jcid INT NOT NULL DEFAULT 0,
    tax_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- SGST or service tax
    ttype CHAR(1) NOT NULL DEFAULT '', -- A job card line, B bill line
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (detid)
) ENGINE=InnoDB;
