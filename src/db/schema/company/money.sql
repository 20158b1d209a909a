-- Payments and receipts.
CREATE TABLE draft (
    d_rec_no INT NOT NULL AUTO_INCREMENT, -- document key D plus it
    dd_nature CHAR(1) NOT NULL DEFAULT '', -- O payment to party, I receipt from party
    date CHAR(8) NOT NULL DEFAULT '',
    paid_by INT NOT NULL DEFAULT 0, -- account credited: cash/bank (payment) or party (receipt)
    paid_to INT NOT NULL DEFAULT 0, -- account debited: party (payment) or cash/bank (receipt)
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- 0 marks a blank cheque
    commission DECIMAL(14,2) NOT NULL DEFAULT 0, -- bank commission or charge; counted even when cancelled
    dd_status CHAR(1) NOT NULL DEFAULT '', -- blank live, X cancelled
    adj_amt DECIMAL(14,2) NOT NULL DEFAULT 0, -- total of its settlements
    bank VARCHAR(35) NOT NULL DEFAULT '', -- bank the received instrument is drawn on
    br_code INT NOT NULL DEFAULT 0, -- branch, 0 when branches unused
    cash_bank CHAR(1) NOT NULL DEFAULT '', -- C=cash, Q=cheque, D=draft, R=RTGS, N=NEFT, T=transfer, I=IMPS, B and G=payment apps
    cash_bank1 CHAR(1) NOT NULL DEFAULT '', -- receipts only: 2 cash, 1 any other mode
    cheque VARCHAR(12) NOT NULL DEFAULT '', -- older instrument number, used when dd_no is empty
    clear_date CHAR(8) NOT NULL DEFAULT '', -- date cleared by the bank, blank when none
    dd_date CHAR(8) NOT NULL DEFAULT '', -- date on the instrument received; receipts only
    dd_no VARCHAR(23) NOT NULL DEFAULT '', -- draft, UTR, transfer or received cheque number, upper case
    mr_book_id INT NOT NULL DEFAULT 0, -- salesman's receipt book, 0 when none
    mr_code INT NOT NULL DEFAULT 0, -- collecting salesman's account (group SR)
    mr_no VARCHAR(50) NOT NULL DEFAULT '', -- receipt number within the book, text
    paid_thru INT NOT NULL DEFAULT 0, -- account paid through
    ser_code INT NOT NULL DEFAULT 0, -- bill series of a receipt, 0 when none
    sno VARCHAR(10) NOT NULL DEFAULT '', -- serial within its nature, whole number held as text
    tag_id INT NOT NULL DEFAULT 0, -- its key in the tagged or transfer company
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (d_rec_no)
) ENGINE=InnoDB;

-- Voucher lines. The lines of one voucher share a vno.
CREATE TABLE vouchar (
    v_rec_no INT NOT NULL AUTO_INCREMENT, -- voucher line key
    vno INT NOT NULL DEFAULT 0, -- voucher number shared by its lines
    date CHAR(8) NOT NULL DEFAULT '', -- voucher date; latest receipt voucher feeds the freeze
    nature INT NOT NULL DEFAULT 0, -- 1 Cont,2 Sale,3 Pur,4 Pymt,5 Rcpt,6 CN,7 DN,8 Jrnl,9 Ser
    ledcode INT NOT NULL DEFAULT 0, -- account; item code on I and E lines
    cr_dr CHAR(1) NOT NULL DEFAULT '', -- C credit, D debit
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- line amount
    br_code INT NOT NULL DEFAULT 0,
    dt_type CHAR(1) NOT NULL DEFAULT '', -- 1: sec_date is a due date
    from_other CHAR(1) NOT NULL DEFAULT '', -- P made by a purchase, R by reverse charge, else manual
    ref VARCHAR(30) NOT NULL DEFAULT '', -- reference; s_no shown when empty
    remark VARCHAR(255) NOT NULL DEFAULT '', -- line remark; may exceed 53 characters
    rep_code INT NOT NULL DEFAULT 0, -- salesman's ledger code
    s_no INT NOT NULL DEFAULT 0, -- serial of the voucher
    sec_date CHAR(8) NOT NULL DEFAULT '', -- second date; due date when dt_type is 1
    ser_code INT NOT NULL DEFAULT 0, -- bill series; 0 none
    transact CHAR(1) NOT NULL DEFAULT '', -- P, N, R, J, C, D; H/S postings; I/E item lines
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (v_rec_no)
) ENGINE=InnoDB;

-- Bill-wise adjustments: how much of a payment, note or voucher line settles which bill.
CREATE TABLE rct_det (
    rct_rec_no INT NOT NULL AUTO_INCREMENT, -- key of the allocation row
    vrec_type CHAR(1) NOT NULL DEFAULT '', -- D draft, V voucher line, R/C/B note, O opening, P purchase
    v_rec_no INT NOT NULL DEFAULT 0,
    sorc_type CHAR(1) NOT NULL DEFAULT '', -- P=purchase, S=sale, R=note, O=opening bill, L=opening balance, V=voucher, A=advance
    sorc_rec INT NOT NULL DEFAULT 0, -- settled item's number; 0 advance
    amount DECIMAL(14,2) NOT NULL DEFAULT 0, -- amount set against the item
    ob_paid DECIMAL(14,2) NOT NULL DEFAULT 0,
    old_sorc INT NOT NULL DEFAULT 0, -- earlier source
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (rct_rec_no)
) ENGINE=InnoDB;

-- Receipt books issued to salesmen.
CREATE TABLE mr_rcpt_book (
    book_id INT NOT NULL AUTO_INCREMENT,
    iss_date CHAR(8) NOT NULL DEFAULT '', -- date of issue; newest book is used
    mr_code INT NOT NULL DEFAULT 0, -- salesman holding the book
    series VARCHAR(20) NOT NULL DEFAULT '', -- book series text
    vol1 INT NOT NULL DEFAULT 0, -- first number of the book
    vol2 INT NOT NULL DEFAULT 0, -- last number of the book
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (book_id)
) ENGINE=InnoDB;

-- Ready-made narrations.
CREATE TABLE narr_set (
    id INT NOT NULL AUTO_INCREMENT,
    narration VARCHAR(150) NOT NULL DEFAULT '', -- predefined narration text
    user_code VARCHAR(20) NOT NULL DEFAULT '', -- short code of a predefined narration
    online_status CHAR(1) DEFAULT NULL,
    PRIMARY KEY (id)
) ENGINE=InnoDB;
