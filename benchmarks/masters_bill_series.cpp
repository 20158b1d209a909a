/*
 * Times the saving of a bill series for one company, with all goes inside one transaction.
 */
#include "benchmarks/harness/bench.h"
#include "db/transaction.h"
#include "masters/bill_series/bill_series.h"

namespace {

const bench::Case series_save{
    "bill series save", {.times_r = 0.01}, [](bench::Run& run) {
        // The busy year is kept as it was.
        db::Transaction kept(run.db());
        const int company = run.busiest_company();
        // A later go saves the same name again, beside what the earlier goes wrote.
        run.measure([&] {
            masters::save_series(
                run.db(), nullptr,
                {.ser_name = "BNCH", .bill_no1 = 1, .tax_format = "GST Invoice", .chosen = {company}},
                masters::SeriesList::companies);
        });
    }};

} // namespace
