// Links: admin
#include "admin/next_year.h"
#include "benchmarks/harness/bench.h"
#include "db/groups.h"
#include "db/schema.h"
#include "ledger/account_list.h"
#include "ledger/build.h"
#include "ledger/output/print_run.h"
#include "platform/files.h"
#include "platform/text_printing.h"

#include <QTemporaryDir>

namespace {

// The year is made before the clock starts, so only the building of the ledger is timed, and its
// result is dropped.
void measure_ledger(bench::Run& run, int account) {
    const Year year = run.year();
    run.measure([&] { ledger::build_ledger(year, {account}); });
}

const bench::Case party{"one party's ledger", {.times_r = 0.05}, [](bench::Run& run) {
                            // The customer is looked up while the arguments are evaluated, and so
                            // outside the timed work.
                            measure_ledger(run, run.busiest_customer());
                        }};

const bench::Case cash{"the cash account's ledger", {.times_r = 2.5}, [](bench::Run& run) {
                           measure_ledger(run, run.year().settings.ac.cash_ac);
                       }};

const bench::Case sales{
    "a sale account's ledger", {.times_r = 2.5}, [](bench::Run& run) {
        // The account is the one that the 12 per cent GST row of `tax_slab` names in `scgst_sl`,
        // so it follows the data and is not a fixed code.
        measure_ledger(
            run, run.db().value<int>("SELECT scgst_sl FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 12"));
    }};

const bench::Case gst{"the combined GST ledger", {.times_r = 2.5}, [](bench::Run& run) {
                          const Year year = run.year();
                          run.measure([&] { ledger::build_ledger(year, ledger::GstLedger::All); });
                      }};

/// The bank that most payments and receipts of the busy year go through.
int busiest_bank(bench::Run& run) {
    // A draft counts for a bank on either side of it, so one between two banks counts for both.
    // Equal counts go to the lowest code.
    return run.db().value<int>(
        "SELECT l.ledcode FROM led_dbf l JOIN draft d ON l.ledcode IN (d.paid_by, d.paid_to) WHERE l.org_group "
        "IN (?, ?) GROUP BY l.ledcode ORDER BY COUNT(*) DESC, 1 LIMIT 1",
        {db::group::bank, db::group::bank_overdraft});
}

const bench::Case reconciliation{"a bank's reconciliation", {.times_r = 2.5}, [](bench::Run& run) {
                                     const Year year = run.year();
                                     // This query reads the ledger and the drafts, so it is kept
                                     // out of the timed work.
                                     const int bank = busiest_bank(run);
                                     run.measure(
                                         [&] { ledger::build_ledger(year, {bank}, {.is_brs = true}); });
                                 }};

/// In the year after the busy one, which has the busy year's balances only, a reconciliation of its bank
/// reads the busy year's books for what had not reached the bank by the new year's first day.
const bench::Case reconciliation_with_the_year_before{
    "a bank's reconciliation that reads the year before", {.times_r = 2.5}, [](bench::Run& run) {
        // The new year is created once, before the clock starts. This local `ccode` hides
        // `bench::ccode`, and from here on means the new year's company; the busy year's needs the
        // `bench::` prefix.
        const int ccode =
            admin::create_next_year({run.server(), bench::base_name, bench::ccode, Side::A, true},
                                    {.items = false, .balances = true, .stock = false})
                .ccode;
        db::Connection next(run.server(), db::company_database(bench::base_name, ccode));
        const YearSettings settings = YearSettings::read(next);
        const Year next_year{next, settings};
        // An account's code may differ between the years. The new year keeps the old one in
        // `l_y_code`, through which the busy year's bank is found here.
        const int bank =
            next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {busiest_bank(run)});
        // The list holds bare pointers, so the busy year's connection must stay open for as long
        // as the ledger is being built.
        const std::vector<db::Connection*> years_before{&run.db()};
        run.measure(
            [&] { ledger::build_ledger(next_year, {bank}, {.is_brs = true, .years_before = years_before}); });
    }};

/// The ledger window opens on the list of accounts, each marked whether the year posts to it.
const bench::Case list{"the account list with its marks", {.times_r = 0.5}, [](bench::Run& run) {
                           run.measure([&] { ledger::account_list(run.db(), ledger::ListOf::Accounts); });
                       }};

// The customers are picked before the clock starts. The timed work is the building of their
// ledgers, the laying out of the text and the writing of the file.
void print_all_customers(bench::Run& run) {
    const Year year = run.year();
    ledger::Request request;
    std::vector<int> codes;
    for (const ledger::ListedAccount& account : account_list(run.db(), ledger::ListOf::Accounts)) {
        if (account.org_group == db::group::customers) {
            // Both lists are filled together, so they hold the same accounts in the same order.
            request.accounts.push_back(account);
            codes.push_back(account.ledcode);
        }
    }
    // The folder and the file in it are deleted when this function returns, so it has to be
    // declared outside the timed work.
    const QTemporaryDir folder;
    run.measure([&] {
        // A new printout for each go keeps the lines of the one before out of the file, which each
        // go replaces.
        platform::Printout out;
        ledger::PrintRun(out, year.settings, {.with_narration = true, .with_balance = true})
            .print_each(year, request, codes);
        platform::replace_file(folder.filePath("AC_BOOK.TXT"), platform::text_file_bytes(out.lines()));
    });
}

const bench::Case customers{"all customers' ledgers to one text file", {.times_r = 20}, print_all_customers};

} // namespace
