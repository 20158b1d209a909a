/*
 * Times the product sale statement: building it for the year and for one company, reading the
 * lists that its criteria are chosen from, and printing it to a text file. The cases start from
 * the same criteria, in which the lists are filled but nothing is ticked by this code. What a case
 * does not mean to time, such as reading the lists or building the statement to be printed, is
 * done before its measured part.
 */
#include "benchmarks/harness/bench.h"
#include "platform/files.h"
#include "platform/text_printing.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "salesstmt/print_columns.h"
#include "salesstmt/statement_print.h"
#include "tests/salesstmt/product_level_view.h"

#include <QTemporaryDir>

namespace {

using namespace salesstmt;

/// The criteria of a product sale statement as the window first offers them.
Criteria opened(bench::Run& run) {
    const Year year = run.year();
    Criteria criteria;
    criteria.mode = Mode::Sale;
    criteria.areas.rows = area_list(run.db());
    criteria.parties.rows = party_list(run.db(), Mode::Sale, year.settings);
    criteria.companies.rows = company_list(run.db());
    criteria.products.rows = product_list(run.db(), year.settings);
    criteria.salesmen.rows = mr_list(run.db());
    return criteria;
}

const bench::Case whole_year{"product sale statement of the whole year", {.times_r = 3}, [](bench::Run& run) {
                                 const Criteria criteria = opened(run);
                                 const Year year = run.year();
                                 run.measure([&] { build_statement(year, criteria, {}); });
                             }};

const bench::Case one_company{
    "product sale statement of the busiest company", {.times_r = 0.3}, [](bench::Run& run) {
        Criteria criteria = opened(run);
        const int company = run.busiest_company();
        // set_tick() takes a position and not a company code, hence the loop by index.
        for (std::size_t index = 0; index < criteria.companies.rows.size(); ++index)
            if (criteria.companies.rows[index].compcode == company)
                criteria.companies.set_tick(index, true);
        const Year year = run.year();
        run.measure([&] {
            // This works on the ticks in place, so it must come before chosen_codes() is asked
            // which companies the products are wanted of. The criteria are shared by the goes, so
            // a later go starts from rows already closed.
            close_under_ticked(criteria.companies.rows);
            // The product list of all companies that opened() read is replaced by that of the
            // chosen ones, and the build is told of it by products_restricted.
            criteria.products.rows = product_list(run.db(), year.settings, criteria.companies.chosen_codes());
            build_statement(year, criteria, {.products_restricted = true});
        });
    }};

const bench::Case lists{"the five lists of the criteria window", {.times_r = 0.1}, [](bench::Run& run) {
                            run.measure([&] { opened(run); });
                        }};

} // namespace

// This stands outside the unnamed namespace, but a const object at namespace scope is still
// private to its file.
const bench::Case product_print{
    "the product level printed to a text file", {.times_r = 0.2}, [](bench::Run& run) {
        const Year year = run.year();
        const Statement statement = build_statement(year, opened(run), {});
        const PrintableView view = product_level_view(statement);
        const StatementPrint print{.columns = default_print_columns(Mode::Sale, "11")};
        const QTemporaryDir folder;
        run.measure([&] {
            // Each go composes into a new printout, so the lines of one go are not added to those
            // of the last. The file is the same each time, so later goes replace an existing one.
            platform::Printout out({.type = platform::PrintType::Text});
            compose_statement(out, view, print, year.settings);
            platform::replace_file(folder.filePath("PRODSLSTMT.TXT"), platform::text_file_bytes(out.lines()));
        });
    }};
