-- The version of the structure: the number of the last upgrade step that the database has had. One row.
CREATE TABLE schema_version (
    version INT NOT NULL DEFAULT 0
) ENGINE=InnoDB;
