-- A reverse-charge entry with a day posts the tax of its lines, payable to the output accounts and claimed to
-- the input ones against the account of tax on reverse charge, in the trial balance, the ledgers and now the
-- running totals alike. Books that hold such a line correct their running totals once at their next opening.
-- The routines and triggers come with the opening, as after any step.
UPDATE schema_version SET correct_balances = 1
WHERE version < 49
  AND EXISTS (SELECT 1 FROM rev_charge e JOIN rev_charge1 l USING (idrc)
              WHERE e.bdate <> '' AND (l.yes_rcm = 'Y' OR l.input_claim = 'Y'));
