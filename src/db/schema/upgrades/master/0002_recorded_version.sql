-- The structure records its version from now on. Before it did, it was version 1.
CREATE TABLE IF NOT EXISTS schema_version (
    version INT NOT NULL DEFAULT 0
) ENGINE=InnoDB;
