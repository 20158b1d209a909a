#include "benchmarks/harness/bench.h"
#include "samples/books.h"

namespace {

const bench::Case sale{"save a 10-line sale through the triggers", {.times_r = 0.02}, [](bench::Run& run) {
                           samples::Books books(run.db());
                           samples::Entry bill =
                               books.sale(run.busiest_customer(), run.year().settings.period().to);
                           for (const int item : run.db().all<int>(
                                    "SELECT item_code FROM product1 WHERE stock_qnt >= 50 LIMIT 10"))
                               bill.line(item, 5, "42.50", samples::Gst{12});
                           run.measure([&] { bill.save(); });
                       }};

} // namespace
