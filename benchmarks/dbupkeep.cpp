/*
 * Times the saving of a sale and of a purchase, each built line by line beforehand through
 * samples::Books, so that only save is measured.
 */
#include "benchmarks/harness/bench.h"
#include "samples/books.h"

namespace {

const bench::Case sale{"save a 10-line sale through the triggers", {.times_r = 0.02}, [](bench::Run& run) {
                           samples::Books books(run.db());
                           samples::Entry bill =
                               books.sale(run.busiest_customer(), run.year().settings.period().to);
                           // Only items with a stock of 50 or more qualify, which leaves room for
                           // ten sales of 5. Fewer such items would give a shorter bill.
                           for (const int item : run.db().all<int>(
                                    "SELECT item_code FROM product1 WHERE stock_qnt >= 50 LIMIT 10"))
                               bill.line(item, 5, "42.50", samples::Gst{12});
                           run.measure([&] { bill.save(); });
                       }};

/// A purchase of ten lines of new batches from the supplier of the most purchases, as its window saves it.
const bench::Case purchase{
    "save a 10-line purchase through the triggers", {.times_r = 0.02}, [](bench::Run& run) {
        samples::Books books(run.db());
        const int supplier = run.db().value<int>(
            "SELECT ledcode FROM purchase WHERE ledcode > 0 GROUP BY ledcode ORDER BY COUNT(*) DESC, ledcode LIMIT 1");
        samples::Entry bill = books.purchase(supplier, run.year().settings.period().to);
        // Numbers the batches BENCH1 to BENCH10, so that no two lines of the purchase share a
        // batch name.
        int number = 0;
        for (const int item :
             run.db().all<int>("SELECT item_code FROM product1 WHERE stock_qnt >= 50 LIMIT 10"))
            bill.line(item, 12, "31.25", samples::Gst{12})
                .batch(QString("BENCH%1").arg(++number), "122030", 60);
        run.measure([&] { bill.save(); });
    }};

} // namespace
