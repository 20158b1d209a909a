-- An item's broken stock is what its returns of the year brought back or broke here, less what they sent on to
-- the maker, as the stock correction counts them. Another program's change of a return's header (its cancel
-- mark, its mark of moving no stock, its day, its retail mark) left the broken stock as the return stood before,
-- and the customers' returns' saver moved it by the document it was told of rather than the one stored; the
-- server now moves it as the header changes, and the saver counts it afresh. Books in which any item's broken
-- stock differs from what its returns count are corrected once at their next opening.
UPDATE schema_version SET correct_stock = 1
WHERE version < 135
  AND EXISTS (
      SELECT 1 FROM product1 i LEFT JOIN (
          SELECT l.item_code, SUM(IF(r.salepur IN ('M', 'P', 'K'), -1, 1)
                                  * IF(r.retail = 'Y', ROUND((l.quantity + free_packs(l.free, l.deal)
                                                              + l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize))
                                                             / IF(l.boxsize = 0, 1, l.boxsize), 2),
                                       l.quantity + free_packs(l.free, l.deal))) AS broken
          FROM return2 l JOIN return1 r ON r.return_no = l.return_no
          WHERE ((r.salepur IN ('C', 'G', 'M') OR r.salepur IN ('S', 'P', 'K') AND l.salepur = 'B')
                 AND r.date >= (SELECT finyr FROM compinfo LIMIT 1) OR r.salepur = 'J' AND l.salepur = 'B')
            AND r.status <> 'X' AND NOT (l.not_ef_stk = 'Y' OR r.salepur <> 'J' AND r.not_ef_stk = 'Y')
            AND NOT (r.salepur = 'J' AND r.with_bill = 'Y'
                     AND EXISTS (SELECT 1 FROM c_order kept WHERE kept.order_no = r.order_no
                                                             AND kept.bil_status = 'X')
                     OR r.salepur = 'K'
                     AND EXISTS (SELECT 1 FROM purchase kept WHERE kept.pno = r.order_no AND kept.inv_stat = 'X'))
          GROUP BY l.item_code) b ON b.item_code = i.item_code
      WHERE i.brk_stock <> COALESCE(b.broken, 0));
