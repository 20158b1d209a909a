-- Items, service items and the companies that make them, with each item's stock totals.
CREATE TABLE product1 (
    item_code INT NOT NULL AUTO_INCREMENT, -- item or company code
    item_name VARCHAR(150) NOT NULL DEFAULT '',
    grp_prod CHAR(1) NOT NULL DEFAULT '', -- P item, G company, N service item
    under INT NOT NULL DEFAULT 0, -- company row; 0 none; account code for sale-type S items
    packsize VARCHAR(50) NOT NULL DEFAULT '', -- pack size (pack_len, 10); on a company its short code
    boxsize INT NOT NULL DEFAULT 0, -- strip size: loose units in a pack, 4 digits
    casesize VARCHAR(7) NOT NULL DEFAULT '', -- units in one second unit; digits, point, slash
    gst DECIMAL(8,2) NOT NULL DEFAULT 0, -- GST rate
    stock_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- side A stock in packs
    stock1_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- side A stock in loose units
    case_stk DECIMAL(19,7) NOT NULL DEFAULT 0, -- side A stock in cases
    bstock_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- side B stock in packs
    bstock1_qn DECIMAL(19,7) NOT NULL DEFAULT 0, -- side B stock in loose units
    bcase_stk DECIMAL(19,7) NOT NULL DEFAULT 0, -- side B stock in cases
    ad_chr_per_u DECIMAL(16,4) NOT NULL DEFAULT 0, -- additional charge per unit
    alias_name VARCHAR(30) NOT NULL DEFAULT '', -- second name; lists show the row again under it
    allow_order CHAR(1) NOT NULL DEFAULT '', -- order app: Y may be ordered
    ask_2_srl CHAR(1) NOT NULL DEFAULT '', -- Y second serial
    ask_battery_serial CHAR(1) NOT NULL DEFAULT '', -- Y third serial
    ask_charger_serial CHAR(1) NOT NULL DEFAULT '', -- Y fourth serial
    ask_detail CHAR(1) NOT NULL DEFAULT '', -- Y detail text asked on sale
    ask_free CHAR(1) NOT NULL DEFAULT '', -- Y free quantity asked
    ask_serial CHAR(1) NOT NULL DEFAULT '', -- Y item carries serial numbers
    barcode VARCHAR(30) NOT NULL DEFAULT '', -- barcode; automatic = item code
    batch CHAR(1) NOT NULL DEFAULT '', -- Y item asks for a batch
    brk_stock DECIMAL(19,7) NOT NULL DEFAULT 0, -- breakage stock, read through the item list
    casesize3 VARCHAR(7) NOT NULL DEFAULT '', -- units in one third unit
    com_per VARCHAR(20) NOT NULL DEFAULT '', -- commission as typed
    copied CHAR(1) NOT NULL DEFAULT '', -- Y carried into the next year
    cum_stk CHAR(1) NOT NULL DEFAULT '', -- Y stock per item, not batch; set at creation only
    defa_unit CHAR(1) NOT NULL DEFAULT '', -- default unit 1, 2 or 3
    exp_type CHAR(1) NOT NULL DEFAULT '', -- M month, D full date
    expiry CHAR(1) NOT NULL DEFAULT '', -- Y item carries expiry dates
    gen_code INT NOT NULL DEFAULT 0, -- gen_master code; always saved 0
    hidden CHAR(1) NOT NULL DEFAULT '', -- Y left out of pick lists
    idhsn INT NOT NULL DEFAULT 0, -- HSN row; 0 none
    incl_tax CHAR(1) NOT NULL DEFAULT '', -- Y sale rates include tax
    item_w_spc VARCHAR(150) NOT NULL DEFAULT '', -- name in capitals without spaces, search key
    l_y_code INT NOT NULL DEFAULT 0, -- row's code in the previous year
    last_rate CHAR(1) NOT NULL DEFAULT '', -- company's last-rate option Y/N
    loc_code INT NOT NULL DEFAULT 0, -- rack (city of type RACK); 0 none
    margin_per DECIMAL(14,2) NOT NULL DEFAULT 0, -- margin percent; 6 characters on items, 8 on companies
    max_st_u INT NOT NULL DEFAULT 0, -- maximum stock in units
    min_st_u INT NOT NULL DEFAULT 0, -- minimum stock in units
    mrp1 DECIMAL(16,4) NOT NULL DEFAULT 0, -- MRP of the latest purchase; mrp2 and mrp3 are the two before
    mrp2 DECIMAL(16,4) NOT NULL DEFAULT 0,
    mrp3 DECIMAL(16,4) NOT NULL DEFAULT 0,
    mrp_prod CHAR(1) NOT NULL DEFAULT '', -- Y MRP item
    nature CHAR(1) NOT NULL DEFAULT '', -- Z made by purchase quick entry
    near_exp CHAR(1) NOT NULL DEFAULT '', -- near expiry
    order_if_nostock CHAR(1) NOT NULL DEFAULT '', -- order app: Y orderable without stock
    order_no INT NOT NULL DEFAULT 0, -- item's order number
    org_code INT NOT NULL DEFAULT 0, -- taken over from the company row
    oth_chr_in_per DECIMAL(14,2) NOT NULL DEFAULT 0, -- other charge percent
    p_bonus DECIMAL(14,2) NOT NULL DEFAULT 0, -- purchase bonus
    p_dis DECIMAL(8,2) NOT NULL DEFAULT 0, -- purchase discount
    pkid INT NOT NULL DEFAULT 0, -- homeopathy pack (mfg kind P)
    prd_type CHAR(1) NOT NULL DEFAULT '', -- product type: V vehicle, J, D; F only for profile rows
    print_name VARCHAR(100) NOT NULL DEFAULT '', -- name for bills
    prod_code VARCHAR(30) NOT NULL DEFAULT '', -- product code
    pur_cst DECIMAL(8,2) NOT NULL DEFAULT 0, -- purchase CST rate
    pur_ic DECIMAL(8,2) NOT NULL DEFAULT 0, -- purchase VAT rate
    pur_rate DECIMAL(16,4) NOT NULL DEFAULT 0, -- purchase rate
    rate1 DECIMAL(16,4) NOT NULL DEFAULT 0, -- sale rate of the latest purchase; rate2 and rate3 are the two before
    rate2 DECIMAL(16,4) NOT NULL DEFAULT 0,
    rate3 DECIMAL(16,4) NOT NULL DEFAULT 0,
    s_disc DECIMAL(8,2) NOT NULL DEFAULT 0, -- mirror of the all-party discount
    schedule VARCHAR(3) NOT NULL DEFAULT '', -- drug schedule, 1 to 4
    seperate_serial CHAR(1) NOT NULL DEFAULT '', -- Y serials chosen separately
    serial_mth INT NOT NULL DEFAULT 0, -- 1: listed one unsold serial per row
    show_stock DECIMAL(14,2) NOT NULL DEFAULT 0, -- order app: quantity shown
    show_stock_type CHAR(1) NOT NULL DEFAULT '', -- order app: A actual, H higher, M managed
    sl_ic1 DECIMAL(8,2) NOT NULL DEFAULT 0, -- sale CST rate
    sl_ic2 DECIMAL(8,2) NOT NULL DEFAULT 0, -- sale VAT rate
    special CHAR(1) NOT NULL DEFAULT '',
    srate1 DECIMAL(16,4) NOT NULL DEFAULT 0, -- rate shown in pick lists
    st_max_day INT NOT NULL DEFAULT 0, -- maximum stock in days
    st_min_day INT NOT NULL DEFAULT 0, -- minimum stock in days
    stid INT NOT NULL DEFAULT 0, -- homeopathy strength (mfg kind S)
    stock CHAR(1) NOT NULL DEFAULT '', -- Y stock is maintained
    tag_item INT NOT NULL DEFAULT 0, -- linked item; 0 none
    tax_in_rt CHAR(1) NOT NULL DEFAULT '', -- Y rates include tax; items and companies
    tax_o_free CHAR(1) NOT NULL DEFAULT '', -- Y tax on free goods; items and companies
    tax_type INT NOT NULL DEFAULT 0, -- 0 none, 1 nil rated, 2 zero rated, 3 non-GST
    type_code INT NOT NULL DEFAULT 0, -- category (mfg kind C); 0 none
    under2 INT NOT NULL DEFAULT 0, -- second group (mfg kind G); 0 none
    unit_code1 INT NOT NULL DEFAULT 0, -- first, second, third unit (munit); 0 none
    unit_code2 INT NOT NULL DEFAULT 0,
    unit_code3 INT NOT NULL DEFAULT 0,
    upc VARCHAR(20) NOT NULL DEFAULT '', -- universal product code
    weight_factor DECIMAL(15,3) NOT NULL DEFAULT 0, -- weight factor, 6 characters typed
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (item_code)
) ENGINE=InnoDB;

-- Small named lists, told apart by ent_type: manufacturers, categories, packs, drugs, financiers.
CREATE TABLE mfg (
    mfg_code INT NOT NULL AUTO_INCREMENT, -- manufacturer, category, second group or financier
    ent_type CHAR(1) NOT NULL DEFAULT '', -- G second-group, C category, S strength, P pack, D drug, F profile
    mfg_name VARCHAR(100) NOT NULL DEFAULT '', -- manufacturer or category name
    user_code VARCHAR(20) NOT NULL DEFAULT '', -- short code printed
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (mfg_code)
) ENGINE=InnoDB;

-- Units of measure, simple and compound.
CREATE TABLE munit (
    u_code INT NOT NULL AUTO_INCREMENT,
    prn_name VARCHAR(30) NOT NULL DEFAULT '', -- print name; compound unit: inner unit's code
    qty INT NOT NULL DEFAULT 0, -- inner units per outer; 0 simple unit
    u_name VARCHAR(30) NOT NULL DEFAULT '', -- name; compound unit: outer unit's code in first three characters
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (u_code)
) ENGINE=InnoDB;

-- Generic names of medicines.
CREATE TABLE gen_master (
    gen_code INT NOT NULL AUTO_INCREMENT,
    gen_name VARCHAR(100) NOT NULL DEFAULT '', -- name
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (gen_code)
) ENGINE=InnoDB;

-- The drugs that a medicine contains.
CREATE TABLE composition (
    idcomposition INT NOT NULL AUTO_INCREMENT,
    drug_code INT NOT NULL DEFAULT 0, -- drug (mfg kind D)
    item_code INT NOT NULL DEFAULT 0,
    strength VARCHAR(50) NOT NULL DEFAULT '', -- strength text
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (idcomposition)
) ENGINE=InnoDB;

-- The packs in which an item is sold, each with its running stock.
CREATE TABLE prod_pack (
    idprod_pack INT NOT NULL AUTO_INCREMENT, -- pack of an item
    item_code INT NOT NULL DEFAULT 0,
    pack_code INT NOT NULL DEFAULT 0, -- pack (mfg kind P)
    sale_price DECIMAL(14,2) NOT NULL DEFAULT 0, -- sale price of the pack
    stock DECIMAL(15,3) NOT NULL DEFAULT 0, -- running stock of the pack
    PRIMARY KEY (idprod_pack)
) ENGINE=InnoDB;

-- The contents of an item profile.
CREATE TABLE prod_prof (
    prodprofid INT NOT NULL AUTO_INCREMENT,
    profid INT NOT NULL DEFAULT 0, -- profile, an mfg code of kind F
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (prodprofid)
) ENGINE=InnoDB;

-- Jewellery details of an item.
CREATE TABLE prod_jewel (
    idpj INT NOT NULL AUTO_INCREMENT,
    PRIMARY KEY (idpj)
) ENGINE=InnoDB;

-- The components that go into a made item.
CREATE TABLE itemformula (
    auto_id INT NOT NULL AUTO_INCREMENT,
    f_item_code INT NOT NULL DEFAULT 0, -- made item
    f_qty DECIMAL(15,3) NOT NULL DEFAULT 0, -- quantity of the made item
    r_item_code INT NOT NULL DEFAULT 0, -- component item
    r_qty DECIMAL(15,3) NOT NULL DEFAULT 0, -- component quantity
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Discounts and rates agreed with a party for an item or a company.
CREATE TABLE party_dis (
    auto_id INT NOT NULL AUTO_INCREMENT,
    dis_per DECIMAL(14,2) NOT NULL DEFAULT 0, -- discount percent, or rate up to 99999.99
    ent_type CHAR(1) NOT NULL DEFAULT '', -- R rate; D or blank (default) discount
    item_code INT NOT NULL DEFAULT 0, -- item or company
    ledcode INT NOT NULL DEFAULT 0, -- party; 0 all parties
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Quantity slabs and schemes of an item.
CREATE TABLE rt_slab (
    rrec_no INT NOT NULL AUTO_INCREMENT,
    bill_icode INT NOT NULL DEFAULT 0, -- billed item
    date CHAR(8) NOT NULL DEFAULT '', -- valid from; new year's first day
    ent_type CHAR(1) NOT NULL DEFAULT '', -- slab kind
    item_code INT NOT NULL DEFAULT 0,
    to_date CHAR(8) NOT NULL DEFAULT '', -- valid to; new year's last day
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (rrec_no)
) ENGINE=InnoDB;

-- Items noted as short, to be ordered.
CREATE TABLE shortage (
    auto_id INT NOT NULL AUTO_INCREMENT,
    item_code INT NOT NULL DEFAULT 0,
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;
