-- Where the server refused a trigger the write of a paid or used figure (a bill, a purchase, a note or a
-- payment whose splits went with another document deleted or cancelled by another program), the figure stood
-- as it was, side B's copy with it, and earlier versions marked nothing. Such a figure cannot be told from a
-- sound one in plain SQL, since what a split takes from its item follows the rules of the routines laid after
-- the steps; the balance correction works every such figure out afresh from the splits and changes nothing
-- where they already agree, so books of an earlier version are corrected once at their next opening.
UPDATE schema_version SET correct_balances = 1 WHERE version < 80;
