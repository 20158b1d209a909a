/*
 * Benchmarks building goods ledger reports and filtering ones already built. Each case picks its
 * subject first, such as the busiest item, and hands run.measure a lambda with only the work under
 * test. Report cases go through measure_run; filter cases build the report once, unmeasured, and
 * measure apply_filter on it.
 */
#include "benchmarks/harness/bench.h"
#include "stock/statement/chosen_items.h"
#include "stockreports/goods_ledger/run.h"

namespace {

using namespace goods_ledger;

void measure_run(bench::Run& run, const Request& request) {
    // Fetched before measuring starts, so its cost stays out of the figure.
    const Year year = run.year();
    run.measure([&] { run_report(year, request, {.item_code = request.code}, 1); });
}

const bench::Case item_ledger{"goods ledger of the busiest item", {.times_r = 0.1}, [](bench::Run& run) {
                                  measure_run(run, {.code = run.busiest_item()});
                              }};

const bench::Case item_from_mid_year{
    "goods ledger of the busiest item from mid-year", {.times_r = 0.1}, [](bench::Run& run) {
        const Year year = run.year();
        Run shown = run_report(year, {.code = run.busiest_item()}, {}, 1);
        // Only the start is set: a year that begins on 1 April is filtered from 1 October.
        const Filter filter{.from = year.settings.inf.finyr.addMonths(6)};
        run.measure([&] { apply_filter(year, shown, filter); });
    }};

/// The busiest item's ledger filtered on its batch number, or its MRP, of the most purchase lines: a filter
/// that weighs what each row moved on the batches it keeps.
void measure_batch_filter(bench::Run& run, bool on_mrp) {
    const Year year = run.year();
    const int item = run.busiest_item();
    Run shown = run_report(year, {.code = item}, {}, 1);
    Filter filter;
    // Grouping and the tie-break use column 1, whichever of mrp and batch is put in front: with
    // batches A and B on three lines each, A is picked. Both queries share the WHERE, so either
    // value comes from lines that have a batch and an MRP.
    const std::string most = " FROM purch1 WHERE item_code = ? AND TRIM(batch) <> '' AND mrp <> 0 GROUP BY 1 "
                             "ORDER BY COUNT(*) DESC, 1 LIMIT 1";
    if (on_mrp)
        filter.mrp = run.db().value<Decimal>("SELECT mrp" + most, {item});
    else
        filter.batch = run.db().value<QString>("SELECT batch" + most, {item});
    run.measure([&] { apply_filter(year, shown, filter); });
}

const bench::Case item_on_a_batch{"goods ledger of the busiest item on a batch",
                                  {.times_r = 0.1},
                                  [](bench::Run& run) { measure_batch_filter(run, false); }};

const bench::Case item_on_an_mrp{"goods ledger of the busiest item on an MRP",
                                 {.times_r = 0.1},
                                 [](bench::Run& run) { measure_batch_filter(run, true); }};

const bench::Case stock_register{
    "stock register of the busiest item", {.times_r = 0.1}, [](bench::Run& run) {
        measure_run(run, {.type = ReportType::StockRegister, .code = run.busiest_item()});
    }};

const bench::Case company_ledger{
    "goods ledger of the busiest company", {.times_r = 1}, [](bench::Run& run) {
        const int company = run.busiest_company();
        Request request{.code = company, .group = true};
        // Prepared ahead of measure_run, so the figure leaves this step out.
        request.items = stock::prepare_item_list(run.db(), {{company, {}, true}});
        measure_run(run, request);
    }};

const bench::Case party_report{
    "party sale purchase of the busiest customer", {.times_r = 0.05}, [](bench::Run& run) {
        measure_run(run, {.type = ReportType::PartySalePurchase, .code = run.busiest_customer()});
    }};

const bench::Case category_report{
    "category report of the largest category", {.times_r = 1}, [](bench::Run& run) {
        // Largest by number of product rows, not by stock or sales; rows with a type_code of 0 are
        // left out.
        const int category =
            run.db().value<int>("SELECT type_code FROM product1 WHERE type_code <> 0 AND grp_prod = 'P' "
                                "GROUP BY type_code ORDER BY COUNT(*) DESC LIMIT 1");
        measure_run(
            run, {.type = ReportType::CategoryReport, .code = category, .sale_purchase = SalePurchase::Both});
    }};

} // namespace
