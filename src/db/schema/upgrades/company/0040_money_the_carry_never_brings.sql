-- A payment or receipt dated before the year's first day that the year's carry did not copy (it links each
-- copy of a payment that it makes to its original, and only those copies post nothing) counts in the
-- openings of every report, like a bill of the year before: another program may write one. The running
-- totals left such a document out; books that hold one correct their balances once at their next opening.
-- The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 40
  AND EXISTS (SELECT 1 FROM draft d
              WHERE d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
                AND NOT EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no));
