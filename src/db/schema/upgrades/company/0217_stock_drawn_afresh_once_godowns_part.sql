-- The mark that the stock correction at the next opening draws every line afresh, which a batch bringing the
-- books their second godown in use sets (`mark_godowns_parted`), as every line is from then on drawn within
-- its own godown; the routine and triggers come with the opening. Earlier books are not marked: whether a
-- line was drawn before the second godown came cannot be read from what is stored.
ALTER TABLE schema_version ADD COLUMN IF NOT EXISTS redraw_stock INT NOT NULL DEFAULT 0;
