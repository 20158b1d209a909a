-- A stock correction left out of an item's loose units a batch that received fewer than one loose unit, where
-- the saving of its line counts them, so that such an item's loose units parted from its batches' (and fell
-- below nothing when the batch was drawn). Books holding such a batch are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 47
  AND EXISTS (SELECT 1 FROM purch1 p
              WHERE p.boxsize > 1 AND p.not_ef_stk <> 'Y' AND p.rec_type <> 'T'
                AND (p.quantity + free_packs(p.free, p.deal) - leading_number(p.short_qnt)) * p.boxsize + p.l_qnt < 1
                AND (p.quantity + free_packs(p.free, p.deal) - leading_number(p.short_qnt)) * p.boxsize + p.l_qnt <> 0);
