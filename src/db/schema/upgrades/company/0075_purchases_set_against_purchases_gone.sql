-- What a purchase set against another purchase of its supplier that another program then cancelled or
-- deleted stayed set there, since no trigger could write the purchase meanwhile, and kept the bill paid in
-- every report while its supplier's ledger owed it whole. The server now lets such a split go at once, and
-- the purchase owes it again (`release_splits_against`). Those splits go here, and books that held any
-- correct their paid figures once at their next opening, where the balance correction works them out afresh
-- from the splits. The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 75 AND EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'P' AND s.sorc_type = 'P'
                               AND NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = s.sorc_rec
                                                                          AND NOT p.inv_stat <=> 'X'));
DELETE FROM rct_det WHERE vrec_type = 'P' AND sorc_type = 'P'
                      AND NOT EXISTS (SELECT 1 FROM purchase p WHERE p.pno = rct_det.sorc_rec
                                                                 AND NOT p.inv_stat <=> 'X');
