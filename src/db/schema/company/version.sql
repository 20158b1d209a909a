-- The version of the structure: the number of the last upgrade step that the database has had. One row.
-- A step that changes the rules of the running totals marks the balances to be corrected, and one that changes
-- the rules of the stored stock marks the stock; the opening of the company corrects them once and clears the
-- mark.
CREATE TABLE schema_version (
    version INT NOT NULL DEFAULT 0,
    correct_balances INT NOT NULL DEFAULT 0,
    correct_stock INT NOT NULL DEFAULT 0
) ENGINE=InnoDB;
