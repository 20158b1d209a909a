-- An opening bill that another program deleted left its own split on account, where an item it had been set
-- against went before it, as no trigger took that split away with the bill (its delete trigger now does). The
-- split moves no figure, but the balance correction takes it out as a split of a document that is gone: books
-- that hold one correct their balances once at their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 194
  AND EXISTS (SELECT 1 FROM rct_det s
              WHERE s.vrec_type = 'O' AND s.sorc_type = 'A'
                AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.o_rec_no = s.v_rec_no));
