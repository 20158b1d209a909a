-- The delete journal, from which the online copy learns of deleted rows.
CREATE TABLE delete_log (
    auto_id INT NOT NULL AUTO_INCREMENT,
    table_name VARCHAR(50) NOT NULL DEFAULT '', -- table of the deleted row, lower case
    p_key VARCHAR(50) NOT NULL DEFAULT '', -- key column name, letter case as listed
    key_value INT NOT NULL DEFAULT 0, -- key value of the deleted row
    PRIMARY KEY (auto_id)
) ENGINE=InnoDB;

-- Stock held by sale lines not yet saved. Outside transactions, so that other computers see it at once.
CREATE TABLE tsl (
    idtsl INT NOT NULL AUTO_INCREMENT,
    boxsize INT NOT NULL DEFAULT 1, -- loose units per pack
    brk_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- breakage quantity held
    case_eff CHAR(1) NOT NULL DEFAULT 'N', -- case quantity has effect
    case_qnt DECIMAL(14,2) NOT NULL DEFAULT 0, -- cases
    casesize VARCHAR(7) NOT NULL DEFAULT '', -- packs per case as text
    conid INT NOT NULL DEFAULT 0, -- server connection id of the owning copy
    deleted CHAR(1) NOT NULL DEFAULT 'N', -- deletion mark
    item_code INT NOT NULL DEFAULT 0, -- item held by an unsaved sale line
    old_brk_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- breakage quantity as last saved
    old_quantity DECIMAL(19,7) NOT NULL DEFAULT 0, -- quantity as last saved
    p1_rec_no INT NOT NULL DEFAULT 0, -- line drawn on for a merged (cumulative) row
    p_rec_no INT NOT NULL DEFAULT 0, -- batch line drawn on
    qnt_unit VARCHAR(8) NOT NULL DEFAULT '', -- unit of the quantity
    quantity DECIMAL(19,7) NOT NULL DEFAULT 0, -- quantity held now
    s_rec_no INT NOT NULL DEFAULT 0, -- sale line
    sesno INT NOT NULL DEFAULT 0, -- session number of the sale window
    PRIMARY KEY (idtsl),
    KEY item_code (item_code),
    KEY ses_no (sesno),
    KEY conid (conid),
    KEY p_rec_no (p_rec_no),
    KEY p1_rec_no (p1_rec_no),
    KEY s_rec_no (s_rec_no)
) ENGINE=MyISAM;

-- The same holdings, summed by item: stock that has left an item without reaching its stored totals yet, with a
-- minus for what is held. An item list adds these sums to the stored stock when it is built. A saved document
-- adds nothing here: its draws have already moved the stored totals through the triggers, and a row here would
-- count the change a second time in every list built afterwards.
CREATE TABLE xtsl (
    idxtsl INT NOT NULL AUTO_INCREMENT,
    brk_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- breakage adjustment, not merged
    case_stk DECIMAL(19,7) NOT NULL DEFAULT 0, -- stock change in cases
    conid INT NOT NULL DEFAULT 0, -- writer's connection identifier
    item_code INT NOT NULL DEFAULT 0,
    stock1_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- stock change in loose units
    stock_qnt DECIMAL(19,7) NOT NULL DEFAULT 0, -- held by unsaved lines, with its sign; lists add it
    PRIMARY KEY (idxtsl),
    UNIQUE KEY item_code (item_code),
    KEY conid (conid)
) ENGINE=MyISAM;

-- The queue that tells the other running copies of changed items.
CREATE TABLE tproduct1 (
    idtproduct1 INT NOT NULL AUTO_INCREMENT, -- change queue key
    conid INT NOT NULL DEFAULT 0, -- connection id
    item_code INT NOT NULL DEFAULT 0, -- changed item
    yes_deleted CHAR(1) NOT NULL DEFAULT 'N', -- Y item deleted
    PRIMARY KEY (idtproduct1),
    KEY conid (conid),
    KEY item_code (item_code)
) ENGINE=MyISAM;
