-- A party that another program marked bill by bill kept its payments and receipts taken while it was kept by
-- its balance alone with nothing, or only part of them, set against its items and no advance for the rest:
-- the outstanding and the dues counted only what the splits set while the ledger held the money whole. The
-- account window puts such money on account as it saves the party; the server now marks the books when
-- another program does it (`update_led_dbf`), and the balance correction puts on account what no split sets
-- (`rest_on_account`). This step changes no row: it sets `correct_balances` where a live payment or receipt of
-- a bill-wise party, not a copy that the year's carry brought over, sets less than its amount, so that the
-- opening corrects the balances once.
UPDATE schema_version SET correct_balances = 1
WHERE version < 143
  AND EXISTS (SELECT 1 FROM draft d JOIN led_dbf l ON l.ledcode = IF(d.dd_nature <=> 'O', d.paid_to, d.paid_by)
              WHERE UPPER(l.balmthd) = 'B' AND NOT d.dd_status <=> 'X' AND d.amount > 0
                AND NOT (d.date <> '' AND d.date < (SELECT finyr FROM compinfo LIMIT 1)
                         AND EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'DR' AND f.curr_rec = d.d_rec_no))
                AND d.amount > (SELECT COALESCE(SUM(s.amount), 0) FROM rct_det s
                                WHERE s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no));
