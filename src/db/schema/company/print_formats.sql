-- Bill formats: one row for each printed field, setting or assignment.
CREATE TABLE bil_form (
    fld_id INT NOT NULL AUTO_INCREMENT,
    bcolor INT DEFAULT NULL, -- back colour; null is white, 0 is none
    below_fld VARCHAR(50) NOT NULL DEFAULT '', -- pixels after, item column's fld_name, or logo left+top; keep leading blanks
    blank_line INT NOT NULL DEFAULT 0, -- blank lines after; 1 on logo rows means separate line
    bold CHAR(1) NOT NULL DEFAULT '', -- Y bold
    calc_eff CHAR(1) NOT NULL DEFAULT '', -- + or - on lower totals
    char_aft CHAR(1) NOT NULL DEFAULT '', -- character before or after the column
    char_bef CHAR(1) NOT NULL DEFAULT '', -- separator before a column; its declared width enters G.Width
    chk_fld CHAR(1) NOT NULL DEFAULT '', -- Y print the named value and drop item when empty
    descr VARCHAR(150) NOT NULL DEFAULT '', -- caption, setting value (port, 50-character text), line code, assigned format
    dos_font CHAR(1) NOT NULL DEFAULT '', -- text printer face N normal, R roman, S serif
    fcolor INT NOT NULL DEFAULT 0, -- text colour
    fld_name VARCHAR(15) NOT NULL DEFAULT '', -- field name, setting key or document code; empty for free text
    fld_type CHAR(1) NOT NULL DEFAULT '', -- 1 item-table column, 2 totals-block row, else empty
    fld_type1 CHAR(1) NOT NULL DEFAULT '',
    font_name VARCHAR(50) NOT NULL DEFAULT '', -- row's font; filled with COURIER NEW
    font_size INT NOT NULL DEFAULT 0, -- font size, 0 default or inherit
    for_name VARCHAR(25) NOT NULL DEFAULT '', -- format name; empty (default) in format assignments
    format_fld VARCHAR(30) NOT NULL DEFAULT '', -- number picture; its length is the column width
    gwid INT NOT NULL DEFAULT 0, -- column width in pixels on the report engine
    last_spc INT NOT NULL DEFAULT 0, -- spaces after the value
    lead_spc INT NOT NULL DEFAULT 0, -- blanks before or after the column
    line_after CHAR(1) NOT NULL DEFAULT '', -- Y column rule before or after
    line_bef CHAR(1) NOT NULL DEFAULT '', -- Y column rule before or after
    n_pr_w_oth CHAR(1) NOT NULL DEFAULT '', -- Y not on second of two documents printed together
    notprnself CHAR(1) NOT NULL DEFAULT '', -- Y do not print on a document alone
    `portion` CHAR(1) NOT NULL DEFAULT '', -- H captions, U upper, V continuation, M items, L lower, G sub-totals
    print_it CHAR(1) NOT NULL DEFAULT '', -- Y row is printed
    print_zero CHAR(1) NOT NULL DEFAULT '', -- Y item column prints zero values
    prn_alws CHAR(1) NOT NULL DEFAULT '', -- Y print always; logo row A every page, F first
    prn_order INT NOT NULL DEFAULT 0, -- line or column place; assignment 1/2; image height; box first line
    prn_w_blnk CHAR(1) NOT NULL DEFAULT '', -- Y text row prints although its value is empty
    prog_type CHAR(1) NOT NULL DEFAULT '', -- format type: empty ordinary, Q quotation, J job card
    pwfoth CHAR(1) NOT NULL DEFAULT '', -- Y print only when printed from another program
    rec_type CHAR(1) NOT NULL DEFAULT '', -- J job card row, else empty
    rotate INT NOT NULL DEFAULT 0, -- rotation in degrees
    sideprint CHAR(1) NOT NULL DEFAULT '', -- Y lower row printed in the side block
    spc_to_use INT NOT NULL DEFAULT 0, -- column or heading width in characters
    sub_align CHAR(1) NOT NULL DEFAULT '', -- R flush right, L right-hand block, or blank
    sub_order INT NOT NULL DEFAULT 0, -- order within line; 2 second line; picture width; box last line
    sub_tl_bld CHAR(1) NOT NULL DEFAULT '',
    sub_total CHAR(1) NOT NULL DEFAULT '',
    tbl_name VARCHAR(30) NOT NULL DEFAULT '', -- INF value from information record; blank engine variable
    text_2_prn VARCHAR(500) NOT NULL DEFAULT '', -- fixed text, caption, text setting or picture file path
    text_align CHAR(1) NOT NULL DEFAULT '', -- L or blank left, C centre, R right
    text_wid VARCHAR(15) NOT NULL DEFAULT '', -- width code 80(N), 96(C), 133(MRC), 160(MC), 40(B), 48, 66; watermark place
    trail_spc INT NOT NULL DEFAULT 0, -- blanks after column, or between caption and value
    txt_al_cd CHAR(1) NOT NULL DEFAULT '', -- derived at save: 1 left, 2 centre, 3 right
    underline CHAR(1) NOT NULL DEFAULT '', -- Y underlined
    xcord VARCHAR(4) NOT NULL DEFAULT '', -- fixed start column; empty follows previous field
    ycord VARCHAR(4) NOT NULL DEFAULT '',
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (fld_id)
) ENGINE=InnoDB;

-- The ready-made bill formats.
CREATE TABLE definedformat LIKE bil_form;

-- Cheque layouts: one row for each printed field.
CREATE TABLE chqformat (
    id INT NOT NULL AUTO_INCREMENT,
    f_left DECIMAL(14,2) NOT NULL DEFAULT 0, -- left in millimetres
    f_name VARCHAR(50) NOT NULL DEFAULT '', -- cheque layout name, several rows per layout
    f_style INT NOT NULL DEFAULT 0, -- date, crossing or amount style
    f_top DECIMAL(14,2) NOT NULL DEFAULT 0, -- top in millimetres
    f_width DECIMAL(14,2) NOT NULL DEFAULT 0, -- width in millimetres
    fld_desc VARCHAR(100) NOT NULL DEFAULT '', -- company or signature text
    fld_name VARCHAR(20) NOT NULL DEFAULT '', -- CHQ_ plus DATE, CROSS, PAYEE, AMOUNT, LINE1, LINE2, COMPANY, SIGN1, SIGN2, SIZE
    font_name VARCHAR(100) NOT NULL DEFAULT '', -- face, size and style letter, comma separated
    prefix VARCHAR(30) NOT NULL DEFAULT '', -- text before
    suffix VARCHAR(30) NOT NULL DEFAULT '', -- text after
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (id)
) ENGINE=InnoDB;

-- The cheque layout that each bank account uses.
CREATE TABLE chq_bank (
    f_id INT NOT NULL AUTO_INCREMENT,
    bank_code INT NOT NULL DEFAULT 0, -- ledger code of the bank account
    f_name VARCHAR(50) NOT NULL DEFAULT '', -- cheque layout name; may be empty or null
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (f_id)
) ENGINE=InnoDB;
