-- The tree of account groups, and the user's own party groups.
CREATE TABLE t_group (
    auto_id INT NOT NULL AUTO_INCREMENT,
    group_code VARCHAR(6) NOT NULL DEFAULT '', -- a number kept as text
    group_name VARCHAR(40) NOT NULL DEFAULT '',
    under VARCHAR(6) NOT NULL DEFAULT '', -- parent's group_code; empty for roots and party groups
    org_group VARCHAR(6) NOT NULL DEFAULT '', -- the built-in group that it falls under
    depth INT NOT NULL DEFAULT 0, -- level in tree; 0 root
    ent_type CHAR(1) NOT NULL DEFAULT '', -- '' built-in, A account group, B party group
    copied CHAR(1) NOT NULL DEFAULT '', -- Y carried into the next year
    cramt DECIMAL(14,2) NOT NULL DEFAULT 0, -- credits of the period
    dbamt DECIMAL(14,2) NOT NULL DEFAULT 0, -- debits of the period
    final_cr DECIMAL(14,2) NOT NULL DEFAULT 0, -- closing credit
    final_db DECIMAL(14,2) NOT NULL DEFAULT 0, -- closing debit
    l_y_code VARCHAR(6) NOT NULL DEFAULT '', -- row's code in the previous year
    opcr DECIMAL(14,2) NOT NULL DEFAULT 0, -- opening credit
    opdb DECIMAL(14,2) NOT NULL DEFAULT 0, -- opening debit
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Every account: heads, banks, suppliers, customers, salesmen and doctors.
CREATE TABLE led_dbf (
    ledcode INT NOT NULL AUTO_INCREMENT, -- account code; shared by parties, heads, salesmen, doctors
    ledname VARCHAR(75) NOT NULL DEFAULT '',
    ledalias VARCHAR(35) NOT NULL DEFAULT '', -- second name; lists show the ledger again under it
    group_code VARCHAR(6) NOT NULL DEFAULT '', -- its group in t_group
    org_group VARCHAR(6) NOT NULL DEFAULT '', -- the built-in group that it falls under; SR salesman
    opbal DECIMAL(14,2) NOT NULL DEFAULT 0, -- opening balance, unsigned
    opbalnat CHAR(1) NOT NULL DEFAULT '', -- opening side D/C; any other letter, or none, names no side and counts nothing
    cldr DECIMAL(14,2) NOT NULL DEFAULT 0, -- the year's debits, kept by the triggers
    clcr DECIMAL(14,2) NOT NULL DEFAULT 0, -- the year's credits, kept by the triggers
    achead_gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- GST rate of a head; roots 18-21
    address1 VARCHAR(40) NOT NULL DEFAULT '', -- address; on a stock account its closing value, on a card account its bank's code
    address2 VARCHAR(40) NOT NULL DEFAULT '', -- address, second line
    address3 VARCHAR(40) NOT NULL DEFAULT '', -- address lines
    allow_col CHAR(1) NOT NULL DEFAULT '', -- order app: may pay Y/N
    allow_order CHAR(1) NOT NULL DEFAULT '', -- order app: may order Y/N; empty until set
    balmthd CHAR(1) NOT NULL DEFAULT '', -- O balance only, B bill by bill, empty non-party
    bill_limit INT NOT NULL DEFAULT 0, -- number of credit bills 0-9
    braxid VARCHAR(10) NOT NULL DEFAULT '', -- party's account id at the web service
    carrier_cd INT NOT NULL DEFAULT 0, -- transporter (carrier); 0 none
    cash_party CHAR(1) NOT NULL DEFAULT '', -- Y cash party
    city_code INT NOT NULL DEFAULT 0, -- party's city; 0 when none
    con1_ph VARCHAR(25) NOT NULL DEFAULT '', -- first contact's phone
    con2_ph VARCHAR(25) NOT NULL DEFAULT '', -- second contact's phone
    contact1 VARCHAR(35) NOT NULL DEFAULT '', -- contact persons
    contact2 VARCHAR(35) NOT NULL DEFAULT '',
    copied CHAR(1) NOT NULL DEFAULT '', -- Y carried into the next year
    cr_days INT NOT NULL DEFAULT 0, -- credit days, 3 digits
    cr_limit DECIMAL(14,2) NOT NULL DEFAULT 0, -- credit limit
    depth INT NOT NULL DEFAULT 0, -- nesting depth under groups
    dis_per DECIMAL(8,2) NOT NULL DEFAULT 0, -- flat discount percent
    dl_type CHAR(1) NOT NULL DEFAULT '', -- D licence number, R registration number, or empty
    dl_type1 CHAR(1) NOT NULL DEFAULT '', -- licence holder: P pharmacy, T patient
    dl_upto VARCHAR(10) NOT NULL DEFAULT '', -- licence valid until; printed as text
    dlno VARCHAR(40) NOT NULL DEFAULT '', -- drug licence number; doctor's registration number
    doj CHAR(8) NOT NULL DEFAULT '', -- date of joining
    email1 VARCHAR(40) NOT NULL DEFAULT '', -- first and second mail address
    email2 VARCHAR(40) NOT NULL DEFAULT '',
    ext_lic_no VARCHAR(15) NOT NULL DEFAULT '', -- identity document number
    ext_lic_typ CHAR(1) NOT NULL DEFAULT '', -- identity document: A Aadhaar, V voter card
    fd_lic_no VARCHAR(30) NOT NULL DEFAULT '', -- food licence number
    fdlic_upto VARCHAR(10) NOT NULL DEFAULT '', -- food licence valid until; printed as text
    gstin VARCHAR(15) NOT NULL DEFAULT '', -- GST number; empty means unregistered
    gstn_type CHAR(1) NOT NULL DEFAULT '', -- G regular, N UIN, C composition, U unregistered, S consumer
    hidden CHAR(1) NOT NULL DEFAULT '', -- Y = left out of pick lists, else N
    idhsn INT NOT NULL DEFAULT 0, -- HSN row of a head; 0 none
    input_claim CHAR(1) NOT NULL DEFAULT '', -- Y input tax claimed; roots 18-21
    inv_prefix VARCHAR(10) NOT NULL DEFAULT '', -- supplier's invoice prefix; root 31 only
    iss_tx_inv CHAR(1) NOT NULL DEFAULT '', -- Y issue tax invoice; N when tin_vat empty
    it_pan VARCHAR(15) NOT NULL DEFAULT '', -- income-tax PAN
    l_y_code INT NOT NULL DEFAULT 0, -- row's code in the previous year
    mobile1 VARCHAR(11) NOT NULL DEFAULT '', -- first mobile number for SMS
    mobile2 VARCHAR(11) NOT NULL DEFAULT '', -- second mobile number, payment SMS only
    mr_code INT NOT NULL DEFAULT 0, -- ledger code of the party's salesman
    nature INT NOT NULL DEFAULT 0, -- 1 to 3; -1 on a supplier added in passing
    not_in_order CHAR(1) NOT NULL DEFAULT '', -- 1 excluded from online ordering, else empty
    ob_paid DECIMAL(14,2) NOT NULL DEFAULT 0, -- opening balance settled
    phone VARCHAR(25) NOT NULL DEFAULT '',
    pin VARCHAR(6) NOT NULL DEFAULT '', -- postal code, digits
    prn_order INT NOT NULL DEFAULT 0,
    rev_charge CHAR(1) NOT NULL DEFAULT '', -- 1 not applicable, 2 applicable, 3 compulsory
    rpt_area INT NOT NULL DEFAULT 0, -- report area (city code); 0 none
    show_deal CHAR(1) NOT NULL DEFAULT '', -- order app: sees deals Y/N
    show_discount CHAR(1) NOT NULL DEFAULT '', -- order app: sees discounts Y/N
    show_dues CHAR(1) NOT NULL DEFAULT '', -- order app: sees dues Y/N
    show_rate CHAR(1) NOT NULL DEFAULT '', -- order app: sees rates Y/N
    show_stock CHAR(1) NOT NULL DEFAULT '', -- order app: sees stock Y/N
    so_wo VARCHAR(35) NOT NULL DEFAULT '', -- son of / wife of
    tallyname VARCHAR(100) NOT NULL DEFAULT '', -- account name for exported vouchers
    tax_o_free CHAR(1) NOT NULL DEFAULT '', -- Y tax on free goods
    ticked CHAR(1) NOT NULL DEFAULT '', -- selection mark, copied as it stands
    tin_cst VARCHAR(11) NOT NULL DEFAULT '', -- CST TIN
    tin_vat VARCHAR(11) NOT NULL DEFAULT '', -- VAT TIN; valid when 11 characters and non-zero
    tmp_add1 VARCHAR(35) NOT NULL DEFAULT '', -- temporary address lines
    tmp_add2 VARCHAR(35) NOT NULL DEFAULT '',
    tmp_add3 VARCHAR(35) NOT NULL DEFAULT '',
    under INT NOT NULL DEFAULT 0, -- account above; a salesman's area manager
    user_code VARCHAR(10) NOT NULL DEFAULT '', -- user's own account code
    userid VARCHAR(50) NOT NULL DEFAULT '', -- order-service login; copy of email1
    userpass VARCHAR(255) NOT NULL DEFAULT '', -- order-service password, enciphered
    whatsapp VARCHAR(30) NOT NULL DEFAULT '', -- WhatsApp number
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (ledcode)
) ENGINE=InnoDB;

-- The bills that make up a party's opening balance.
CREATE TABLE op_date (
    o_rec_no INT NOT NULL AUTO_INCREMENT,
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- open amount; may be negative
    bill_no VARCHAR(30) NOT NULL DEFAULT '', -- bill number; ADVANCE, Vouchar, DN/n, or 15-character S.No. text
    due_date CHAR(8) NOT NULL DEFAULT '', -- due date; empty text when none
    inv_date CHAR(8) NOT NULL DEFAULT '', -- bill date; empty text when none
    l_y_code VARCHAR(12) NOT NULL DEFAULT '', -- kind letter S,P,V,R,O,L plus previous-year key
    ledcode INT NOT NULL DEFAULT 0, -- account of the opening bill
    lr_date CHAR(8) NOT NULL DEFAULT '', -- lorry receipt date; brought-forward purchases only
    nature CHAR(1) NOT NULL DEFAULT '', -- D or C; empty takes the account's opbalnat
    rep_code INT NOT NULL DEFAULT 0, -- account's salesman at save
    ser_code INT NOT NULL DEFAULT 0, -- bill series found from the number's prefix; 0 none
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (o_rec_no)
) ENGINE=InnoDB;

-- Which parties belong to a party group.
CREATE TABLE group_led (
    idgroup_led INT NOT NULL AUTO_INCREMENT,
    group_code VARCHAR(6) NOT NULL DEFAULT '', -- party group to which a party is assigned
    ledcode INT NOT NULL DEFAULT 0, -- the party
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idgroup_led)
) ENGINE=InnoDB;

-- Walk-in customers, who have no account.
CREATE TABLE consumer (
    ledcode INT NOT NULL AUTO_INCREMENT,
    address1 VARCHAR(100) NOT NULL DEFAULT '', -- buyer's address
    address2 VARCHAR(100) NOT NULL DEFAULT '', -- address lines
    mobile1 VARCHAR(20) NOT NULL DEFAULT '', -- mobile number
    name VARCHAR(100) NOT NULL DEFAULT '', -- walk-in customer's name
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (ledcode)
) ENGINE=InnoDB;

-- The address book for mail.
CREATE TABLE contacts (
    idcontacts INT NOT NULL AUTO_INCREMENT,
    email VARCHAR(100) NOT NULL DEFAULT '', -- contact's mail address
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idcontacts)
) ENGINE=InnoDB;

-- The states and union territories.
CREATE TABLE state (
    idstate INT NOT NULL AUTO_INCREMENT,
    statename VARCHAR(100) NOT NULL DEFAULT '', -- state name, held in capitals
    tax_cd INT NOT NULL DEFAULT 0, -- GST state code; compared as number with GSTIN start
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idstate)
) ENGINE=InnoDB;

-- Places (cities, areas, beats, routes), and also racks and service categories.
CREATE TABLE city (
    city_code INT NOT NULL AUTO_INCREMENT,
    city_name VARCHAR(20) NOT NULL DEFAULT '', -- place name; duplicates allowed
    city_type VARCHAR(20) NOT NULL DEFAULT '', -- Area, HQ, Station, Zone, City, Beat, Route; SERVICE, RACK, PRODUCT
    copied CHAR(1) NOT NULL DEFAULT '', -- Y carried into the next year
    grade VARCHAR(5) NOT NULL DEFAULT '',
    idstate INT NOT NULL DEFAULT 0, -- state (state.idstate)
    l_y_code INT NOT NULL DEFAULT 0, -- row's code in the previous year
    no_of_ser INT NOT NULL DEFAULT 0,
    out_state CHAR(1) NOT NULL DEFAULT '', -- Y when state differs from company's, else N
    under INT NOT NULL DEFAULT 0, -- parent place (headquarters)
    under_str VARCHAR(150) NOT NULL DEFAULT '', -- chain of parent places as text
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (city_code)
) ENGINE=InnoDB;

-- Transporters.
CREATE TABLE carrier (
    carrier_cd INT NOT NULL AUTO_INCREMENT,
    carrier_nm VARCHAR(100) NOT NULL DEFAULT '', -- transporter name
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (carrier_cd)
) ENGINE=InnoDB;

-- Branches of the firm.
CREATE TABLE branch (
    br_code INT NOT NULL AUTO_INCREMENT,
    br_name VARCHAR(50) NOT NULL DEFAULT '', -- branch name
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (br_code)
) ENGINE=InnoDB;
