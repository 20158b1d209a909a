-- A purchase's charges paid in cash beside it now reach the till unless the purchase is booked through its
-- voucher (a line of its number made by a purchase), as the purchase itself is. Earlier versions left them
-- out wherever any voucher bore its number, so that a purchase left with the number of an ordinary voucher
-- (its booking voucher deleted and the number taken again) stood by itself with its charges out of the
-- till. Books that hold such a live purchase with a charge paid beside it correct their figures once at
-- their next opening.
UPDATE schema_version SET correct_balances = 1
WHERE version < 207
  AND EXISTS (SELECT 1 FROM purchase p
              JOIN oth_info c ON c.src_type = 'P' AND c.src_rec_no = p.pno
              WHERE NOT p.inv_stat <=> 'X' AND p.vno <> 0 AND c.amount <> 0
                AND c.not_ef_vl = 'Y' AND c.ent_type IN ('+', '-') AND NOT c.eff_vat <=> 'Y' AND c.gst = 0
                AND EXISTS (SELECT 1 FROM vouchar v WHERE v.vno = p.vno)
                AND NOT EXISTS (SELECT 1 FROM vouchar v WHERE v.vno = p.vno AND v.from_other = 'P'));
