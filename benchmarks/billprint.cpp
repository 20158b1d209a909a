#include "benchmarks/harness/bench.h"
#include "billprint/final_values.h"
#include "billprint/hsn_summary.h"
#include "billprint/line_valuers.h"
#include "billprint/loaders.h"
#include "billprint/outstanding.h"
#include "billprint/party_dues.h"

namespace {

using namespace billprint;

/// A bill of at least ten lines on both sides of the busy year.
int ten_line_bill(bench::Run& run) {
    return run.db().value<int>(
        "SELECT l.order_no FROM c_order1 l JOIN bsales b ON b.order_no = l.order_no "
        "GROUP BY l.order_no HAVING COUNT(*) >= 10 ORDER BY COUNT(*), l.order_no LIMIT 1");
}

const bench::Case bill_values{
    "the values, totals and HSN summary of a 10-line bill", {.times_r = 0.01}, [](bench::Run& run) {
        const Year year = run.year();
        const int bill = ten_line_bill(run);
        run.measure([&] {
            const Document document = load_document(year, Kind::Sale, bill);
            const auto& sale = std::get<SaleDocument>(document.rows);
            LineValuers valuers(year);
            PrintContext context;
            std::vector<RateRow> rates;
            for (int pass = 1; pass <= 2; ++pass) {
                for (const auto& line : sale.lines) {
                    context.line = {};
                    valuers.sale(context, sale, line.row, false);
                    context.amounts.gprd_amt += context.line.prop_prod_amt;
                }
                complete_totals(context, rates, {}, {});
            }
            read_hsn_summary(year.db, bill);
        });
    }};

const bench::Case previous_dues{
    "the previous dues of the busiest customer", {.times_r = 0.03}, [](bench::Run& run) {
        const int customer = run.busiest_customer();
        run.measure([&] { party_dues(run.db(), customer); });
    }};

const bench::Case open_bills{
    "the open bills of the busiest customer", {.times_r = 0.05}, [](bench::Run& run) {
        const int customer = run.busiest_customer();
        run.measure([&] { check_outstanding(run.db(), customer, 30); });
    }};

} // namespace
