/*
 * Benchmarks the voucher window's work: filling its lists, handing a row over, saving, reopening
 * and listing vouchers. The save and open cases share ten_rows, which builds a balanced voucher
 * and fills the adjustment table that goes to save_voucher with it. Provisional keys tie the two
 * together.
 */
#include "benchmarks/harness/bench.h"
#include "lookups/account_lists.h"
#include "vouchers/voucher.h"

namespace {

using posting::AdjustmentTable;
using vouchers::provisional_key;

/// A journal of nine debits to accounts that are not parties and one credit to the busiest customer, who has
/// a rupee set against each of five open bills. Each save takes another rupee off those bills.
vouchers::Voucher ten_rows(bench::Run& run, AdjustmentTable& tadj) {
    const int customer = run.busiest_customer();
    const auto accounts = run.db().all<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) NOT IN ('31', '32', '') ORDER BY ledcode LIMIT 9");
    vouchers::Voucher voucher{.date = run.year().settings.period().from, .narration = "Ten rows"};
    for (size_t row = 0; row < accounts.size(); ++row)
        voucher.rows.push_back({0, DrCr::Dr, accounts[row], 1, "", provisional_key(static_cast<int>(row))});
    // With nine debits on keys 0 to 8, the credit gets 9. rcpt_adj is given the credit row's key,
    // so the allocations belong to that row.
    const DocumentKey key = provisional_key(static_cast<int>(accounts.size()));
    posting::rcpt_adj(run.year(), tadj, customer, key);
    int given = 0;
    // At a rupee a save, a bill with 10 left covers ten saves. With fewer than five such bills,
    // fewer are set.
    for (posting::AdjustmentRow& row : tadj)
        if (!row.is_advance() && row.rest_amt() >= 10 && given < 5) {
            row.amount = 1;
            ++given;
        }
    // Each debit is of 1, so their count is the credit that balances them, even if fewer than nine
    // accounts were found.
    voucher.rows.push_back({0, DrCr::Cr, customer, static_cast<int>(accounts.size()), "", key});
    return voucher;
}

const bench::Case lists{
    "the voucher window's two side lists and narrations", {.times_r = 0.1}, [](bench::Run& run) {
        run.measure([&] {
            lookups::create_party_vch(run.db(), vouchers::side_condition(vouchers::SideAccounts::Every));
            lookups::create_party_vch(run.db(),
                                      vouchers::side_condition(vouchers::SideAccounts::CashAndBank));
            run.db().all<QString>("SELECT narration FROM narr_set ORDER BY user_code");
        });
    }};

const bench::Case hand_over{
    "a voucher row's hand-over for the busiest customer", {.times_r = 0.05}, [](bench::Run& run) {
        const int customer = run.busiest_customer();
        AdjustmentTable tadj;
        run.measure([&] {
            // Without this, rows of the last pass would still be there when chk_adj runs.
            tadj.clear();
            posting::chk_adj(run.year(), tadj, customer, provisional_key(3));
            posting::rcpt_adj(run.year(), tadj, customer, provisional_key(3));
        });
    }};

const bench::Case save{
    "saving a voucher of ten rows with allocations", {.times_r = 0.02}, [](bench::Run& run) {
        AdjustmentTable tadj;
        const vouchers::Voucher voucher = ten_rows(run, tadj);
        // Every pass saves the same voucher; the number returned is not put back into it.
        run.measure([&] { vouchers::save_voucher(run.year(), voucher, tadj); });
    }};

const bench::Case open{"opening a saved voucher of ten rows", {.times_r = 0.01}, [](bench::Run& run) {
                           AdjustmentTable tadj;
                           // ten_rows fills tadj while the arguments are evaluated, which relies
                           // on save_voucher taking tadj by reference: a copy could be made too
                           // early.
                           const int vno = vouchers::save_voucher(run.year(), ten_rows(run, tadj), tadj).vno;
                           run.measure([&] {
                               AdjustmentTable reopened;
                               const auto loaded = vouchers::load_voucher(run.year(), vno);
                               vouchers::load_splits(run.year(), reopened, loaded.voucher);
                           });
                       }};

const bench::Case list{"the list of the year's vouchers", {.times_r = 0.2}, [](bench::Run& run) {
                           const Period year = run.year().settings.period();
                           run.measure([&] { vouchers::list_vouchers(run.year(), year.from, year.to); });
                       }};

} // namespace
