-- The running totals and the settled figures follow the rules of this version: card takings, note lines,
-- returns beside a bill and the settled amounts of opening bills, drafts and notes. Books kept by an earlier
-- version hold the figures of its rules, so they are marked for one correction of their balances, which the
-- next opening of the company makes. Books that have had this step already keep their mark as it is.
ALTER TABLE schema_version ADD COLUMN IF NOT EXISTS correct_balances INT NOT NULL DEFAULT 0;
UPDATE schema_version SET correct_balances = 1 WHERE version < 5;
