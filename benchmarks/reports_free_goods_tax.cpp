/*
 * Times the ledger of VAT on free goods between the two year dates of the settings, with the year
 * itself fetched beforehand.
 */
#include "benchmarks/harness/bench.h"
#include "reports/free_goods_tax/ledger.h"

namespace {

const bench::Case year{"VAT on free goods of the year", {.times_r = 2}, [](bench::Run& run) {
                           const Year books = run.year();
                           run.measure([&] {
                               reports::free_tax_ledger(books, books.settings.inf.finyr,
                                                        books.settings.inf.finyr1);
                           });
                       }};

} // namespace
