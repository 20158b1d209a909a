-- The built-in account groups. The program knows them by code: see db/groups.h.
INSERT INTO t_group (group_code, group_name) VALUES
    ('11', 'BANK ACCOUNTS'),
    ('12', 'BANK OVERDRAFTS'),
    ('13', 'CAPITAL ACCOUNT'),
    ('14', 'CASH IN HAND'),
    ('15', 'CURRENT ASSETS'),
    ('16', 'CURRENT LIABILITIES'),
    ('17', 'DEPOSITS & ADVANCES'),
    ('18', 'DUTIES & TAXES'),
    ('19', 'DIRECT EXPENSES'),
    ('20', 'INDIRECT EXPENSES'),
    ('21', 'FIXED ASSETS'),
    ('22', 'INCOME'),
    ('23', 'INVESTMENTS'),
    ('24', 'DEFERRED EXPENSES'),
    ('25', 'RESERVES & SURPLUS'),
    ('26', 'MANUFACTURING EXPENSES'),
    ('27', 'PROFIT & LOSS'),
    ('28', 'PURCHASE ACCOUNTS'),
    ('29', 'SALES ACCOUNTS'),
    ('30', 'STOCK IN HAND'),
    ('31', 'SUNDRY CREDITORS'),
    ('32', 'SUNDRY DEBTORS'),
    ('33', 'LOANS');

UPDATE t_group SET org_group = group_code;
