#include "benchmarks/harness/bench.h"
#include "db/groups.h"
#include "ledger/output/print_run.h"
#include "platform/files.h"
#include "platform/text_printing.h"

#include <QTemporaryDir>

namespace {

void measure_ledger(bench::Run& run, int account) {
    const Year year = run.year();
    run.measure([&] { ledger::build_ledger(year, {account}); });
}

const bench::Case party{"one party's ledger", {.times_r = 0.05}, [](bench::Run& run) {
                            measure_ledger(run, run.busiest_customer());
                        }};

const bench::Case cash{"the cash account's ledger", {.times_r = 2.5}, [](bench::Run& run) {
                           measure_ledger(run, run.year().settings.ac.cash_ac);
                       }};

const bench::Case sales{
    "a sale account's ledger", {.times_r = 2.5}, [](bench::Run& run) {
        measure_ledger(
            run, run.db().value<int>("SELECT scgst_sl FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 12"));
    }};

const bench::Case gst{"the combined GST ledger", {.times_r = 2.5}, [](bench::Run& run) {
                          const Year year = run.year();
                          run.measure([&] { ledger::build_ledger(year, ledger::GstLedger::All); });
                      }};

void print_all_customers(bench::Run& run) {
    const Year year = run.year();
    ledger::Request request;
    std::vector<int> codes;
    for (const ledger::ListedAccount& account : account_list(run.db(), ledger::ListOf::Accounts)) {
        if (account.org_group == db::group::customers) {
            request.accounts.push_back(account);
            codes.push_back(account.ledcode);
        }
    }
    const QTemporaryDir folder;
    run.measure([&] {
        platform::Printout out;
        ledger::PrintRun(out, year.settings, {.with_narration = true, .with_balance = true})
            .print_each(year, request, codes);
        platform::replace_file(folder.filePath("AC_BOOK.TXT"), platform::text_file_bytes(out.lines()));
    });
}

const bench::Case customers{"all customers' ledgers to one text file", {.times_r = 20}, print_all_customers};

} // namespace
