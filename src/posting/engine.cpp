/*
 * Builds a trial balance by running a table of sources, one for each kind of document, which all
 * post into one shared `TrialBalance` handed to them in a `Run`. `prepare_tb1` comes first, then
 * the sources that `Take` asks for, then the closing stock. `final_tb` must come last: it rolls
 * the accounts up into their groups, and an amount posted after it would be missing from the group
 * totals.
 */
#include "posting/engine.h"

#include "db/transaction.h"
#include "posting/purchases.h"
#include "posting/steps.h"

namespace posting {
namespace {

void post_purchases(const Run& run) {
    for (const PurchaseBill& bill : chk_purch(run.year, run.scope))
        run.trb.post(purchase_postings(bill, run.year.settings, run.slabs), bill.invrcvdt);
}

void post_sales(const Run& run) {
    const auto bills = chk_sale4(run.year, {.period = run.scope.period, .branch = run.scope.branch});
    calc_sale1(run, bills);
    calc_sale2(run, bills);
}

void post_returns_and_notes(const Run& run) {
    const auto documents = read_returns(
        run.year, db::Where().only("r.br_code", run.scope.branch).add(has_a_party_to_take_it("r")));
    chk_return(run, documents);
    chk_breakage(run, documents);
}

struct Source {
    const char* name;
    // The flag of `Take` that switches this source on, read as `take.*source.taken`.
    bool Take::*taken;
    void (*post)(const Run&);
};

constexpr Source sources[] = {
    {"Vouchers", &Take::vouchar, chk_vch},
    {"Payments and receipts", &Take::draft, chk_draft},
    {"Purchases", &Take::purchase, post_purchases},
    {"Sales", &Take::sale, post_sales},
    {"Returns and notes", &Take::returns, post_returns_and_notes},
    {"Other charges", &Take::othinfo, poth_info},
    {"Job cards", &Take::jcard, job_card},
    {"Reverse charge", &Take::rev_charge, chk_rev_charge},
};

} // namespace

TrialBalance compute_trial_balance(const Year& year, const Scope& scope, const Take& take,
                                   const Progress& progress) {
    // Taken ahead of the first read, so that the groups, the slabs and the documents all come from
    // one state of the database.
    const db::Snapshot snapshot(year.db);
    const std::vector<Group> groups = read_groups(year);
    // A period that ends on the year's last day reads the documents dated after it too, and counts them on
    // that day.
    Scope reading = scope;
    reading.period.to = year.settings.counts_up_to(scope.period.to);
    TrialBalance trb(scope.period, reading.period.to != scope.period.to);
    prepare_tb1(year, trb);

    const TaxSlabs slabs(year.db);
    for (qint64 done = 0; const Source& source : sources) {
        // Reported for a source that is skipped too, so that the count runs through the whole
        // table: 0 of 8 at the vouchers, 7 of 8 at the reverse charge.
        progress(source.name, done++, std::ssize(sources));
        if (take.*source.taken)
            source.post({year, reading, slabs, trb});
    }
    if (take.closing_stock)
        chk_stk_ac(trb);
    final_tb(groups, trb);
    return trb;
}

} // namespace posting
