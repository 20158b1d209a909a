-- What another program may change of an account that decides where its documents' money stands, which the
-- account window follows as it saves the account and the server now marks the books for (`update_led_dbf`):
-- a party marked bill by bill kept its payments and receipts taken while it was kept by its balance alone with
-- nothing, or only part of them, set against its items and no advance for the rest, and an opening balance
-- set to nothing kept what was set against it, though it is an item no more: the outstanding and the dues counted that money nowhere while the ledger held it whole. The balance
-- correction now puts both on account (`rest_on_account`, `release_splits_against`). This step changes no
-- row: it sets `correct_balances` where a live payment or receipt of a bill-wise party, not a copy that the
-- year's carry brought over, sets less than its amount, or where anything is set against an opening balance
-- of nothing, so that the opening corrects the balances once.
UPDATE schema_version SET correct_balances = 1
WHERE version < 148
  AND (EXISTS (SELECT 1 FROM draft d JOIN led_dbf l ON l.ledcode = IF(d.dd_nature <=> 'O', d.paid_to, d.paid_by)
               WHERE UPPER(l.balmthd) = 'B' AND NOT d.dd_status <=> 'X' AND d.amount > 0
                 AND NOT (d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
                          AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no))
                 AND d.amount > (SELECT COALESCE(SUM(s.amount), 0) FROM rct_det s
                                 WHERE s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no))
       OR EXISTS (SELECT 1 FROM led_dbf l JOIN rct_det s ON s.sorc_type = 'L' AND s.sorc_rec = l.ledcode
                  WHERE l.opbal = 0));
