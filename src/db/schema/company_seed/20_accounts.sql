-- The control accounts, to which the settings point.
INSERT INTO led_dbf (ledcode, ledname, group_code) VALUES
    (1, 'CASH A/C', '14'),
    (2, 'BANK COMMISSION', '20'),
    (3, 'BANK CHARGES', '20'),
    (4, 'ROUND OFF', '20'),
    (5, 'DISCOUNT ALLOWED', '20'),
    (6, 'SCHEME ALLOWED', '20'),
    (7, 'BREAKAGE & EXPIRY', '19'),
    (8, 'SHORTAGE CLAIMS', '15'),
    (9, 'DISCOUNT RECEIVED', '22'),
    (10, 'PURCHASE DIFFERENCE', '19'),
    (11, 'PURCHASE RETURN', '28'),
    (12, 'SALES RETURN', '29'),
    (13, 'TRANSFER SALES', '29'),
    (14, 'NOTE ADD/LESS', '20'),
    (15, 'LABOUR CHARGES', '22'),
    (16, 'SERVICE TAX', '18'),
    (17, 'VAT', '18'),
    (18, 'CST', '18'),
    (19, 'CESS', '18'),
    (20, 'TCS PAYABLE', '18'),
    (21, 'TCS RECEIVABLE', '18'),
    (22, 'TDS PAYABLE', '18'),
    (23, 'GST ON REVERSE CHARGE', '18'),
    (24, 'OTHER PURCHASE CHARGES', '19'),
    (25, 'ADDITIONAL CHARGES', '22'),
    (26, 'STOCK A/C', '30');

-- The GST rates. Each has ten accounts of its own, numbered from 100 in the order of the columns below.
INSERT INTO tax_slab (is_gst, tax_per, scgst_sl, igst_sl, scgst_pur, igst_pur,
                      o_sgst, o_cgst, o_igst, i_sgst, i_cgst, i_igst) VALUES
    ('Y', 0, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109),
    ('Y', 5, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119),
    ('Y', 12, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129),
    ('Y', 18, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139),
    ('Y', 28, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149);

INSERT INTO led_dbf (ledcode, ledname, group_code)
    WITH slab AS (SELECT tax_slab.*, CONCAT(ROUND(tax_per), '%') AS whole,
                         CONCAT(REPLACE(ROUND(tax_per / 2, 1), '.0', ''), '%') AS half FROM tax_slab)
    SELECT scgst_sl, CONCAT('SALES GST ', whole), '29' FROM slab
    UNION ALL SELECT igst_sl, CONCAT('SALES IGST ', whole), '29' FROM slab
    UNION ALL SELECT scgst_pur, CONCAT('PURCHASE GST ', whole), '28' FROM slab
    UNION ALL SELECT igst_pur, CONCAT('PURCHASE IGST ', whole), '28' FROM slab
    UNION ALL SELECT o_sgst, CONCAT('OUTPUT SGST ', half), '18' FROM slab
    UNION ALL SELECT o_cgst, CONCAT('OUTPUT CGST ', half), '18' FROM slab
    UNION ALL SELECT o_igst, CONCAT('OUTPUT IGST ', whole), '18' FROM slab
    UNION ALL SELECT i_sgst, CONCAT('INPUT SGST ', half), '18' FROM slab
    UNION ALL SELECT i_cgst, CONCAT('INPUT CGST ', half), '18' FROM slab
    UNION ALL SELECT i_igst, CONCAT('INPUT IGST ', whole), '18' FROM slab;

UPDATE led_dbf SET org_group = group_code, hidden = 'N';
