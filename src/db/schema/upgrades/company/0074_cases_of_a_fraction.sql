-- An item's stock in cases (`case_stk`, `bcase_stk`) now counts a batch of the case size a/b as a packs to b
-- cases, as every report's secondary unit counts it, where it divided by a alone. Books holding such a batch
-- are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 74
  AND (EXISTS (SELECT 1 FROM purch1 p
               WHERE p.casesize LIKE '%/%' AND leading_number(p.casesize) <> 0
                 AND leading_number(SUBSTRING(p.casesize, LOCATE('/', p.casesize) + 1)) NOT IN (0, 1))
       OR EXISTS (SELECT 1 FROM bpurch1 p
                  WHERE p.casesize LIKE '%/%' AND leading_number(p.casesize) <> 0
                    AND leading_number(SUBSTRING(p.casesize, LOCATE('/', p.casesize) + 1)) NOT IN (0, 1)));
