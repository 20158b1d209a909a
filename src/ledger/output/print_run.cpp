/*
 * Names the account that a print is for and sends ledgers or confirmation letters to a printout. A
 * PrintRun settles on one of the two kinds when it is constructed. Its print takes one finished
 * ledger, while print_each builds a ledger for each code and hands those with rows to print.
 */
#include "ledger/output/print_run.h"

#include "db/connection.h"
#include "db/groups.h"
#include "ledger/output/confirmation.h"

namespace ledger {
namespace {

/// A reconciliation is printed under the name its window bears, not as the bank's ledger.
QString title_of(const Request& request, const QString& name) {
    return (request.options.is_brs ? "Bank Reconcillation Statement of " : "Ledger of ") + name;
}

PrintedAccount addressed(const Request& request, const ListedAccount& listed, const AccountDetails& party) {
    return {.title = title_of(request, listed.ledname),
            .sub_title = listed.fuladr,
            .group_name = listed.group_name,
            .ledname = party.ledname.trimmed(),
            .address1 = party.address1.trimmed(),
            .city_name = party.city_name.trimmed()};
}

QString tax_group(db::Connection& db) {
    return db.value<QString>("SELECT group_name FROM t_group WHERE group_code = ?", {db::group::taxes});
}

} // namespace

PrintedAccount printed_account(db::Connection& open_year, const Shown& shown) {
    const ListedAccount* single = shown.request.single();
    // A joint or combined ledger has no one account to look up, so only a name and a group are
    // filled in. A joint ledger takes the group of its last account.
    if (!single) {
        const std::vector<ListedAccount>& accounts = shown.request.accounts;
        const QString group = accounts.empty() ? "" : accounts.back().group_name;
        return addressed(
            shown.request,
            {.ledname = shown.name(), .group_name = shown.request.gst ? tax_group(open_year) : group},
            {.ledname = shown.name()});
    }
    // The request carries the open year's codes, so the details come from that year's books even
    // when an earlier year is shown.
    const AccountDetails party = details_of(open_year, single->ledcode);
    PrintedAccount account = addressed(shown.request, *single, party);
    account.title = title_of(shown.request, account.ledname);
    if (const QString gstin = party.gstin.trimmed(); !gstin.isEmpty())
        account.title += " (GSTIN-" + gstin + ")";
    return account;
}

Period shown_range(const Shown& shown) {
    // A reconciliation's whole period runs from 1900 to 3001. It is given as an empty range, or
    // those bounds would pass for days that the user chose.
    const bool lists_every_date =
        shown.any_date || (shown.request.options.is_brs && shown.period == shown.whole_period());
    return !shown.detail || lists_every_date ? Period{} : shown.period;
}

void keep_print_ticks(db::Connection& db, bool firm_name, bool with_narration) {
    db.exec("UPDATE ac_dbf SET comp_printed = ?, jrnl_reg_prn_narr = ?", {firm_name, with_narration});
}

PrintRun::PrintRun(platform::Printout& out, const YearSettings& company, const PrintOptions& options)
    : out_(out), company_(company), options_(options) {
    if (!options.confirmation)
        ledgers_.emplace(out, company, options);
}

void PrintRun::print(const Ledger& ledger, const PrintedAccount& account) {
    if (ledgers_)
        ledgers_->prn_ledger(ledger, account);
    else
        prn_confirmation(out_, company_, options_, ledger, account);
}

int PrintRun::print_each(const Year& year, const Request& request, const std::vector<int>& codes,
                         const Progress& progress, const std::function<void(const Ledger&)>& warn) {
    auto accounts = details_by_code(year.db, codes);
    int printed = 0;
    // The place indexes both the codes and the request's accounts, so the two lists must run in
    // the same order.
    const auto print_one = [&](std::size_t place, const Ledger& ledger) {
        progress("Printing Ledgers", static_cast<qint64>(place), std::ssize(codes));
        if (warn)
            warn(ledger);
        // Progress and warn have had the ledger by now; one without rows is neither printed nor
        // counted.
        if (ledger.rows.empty())
            return;
        print(ledger, addressed(request, request.accounts[place], accounts[codes[place]]));
        ++printed;
    };
    each_ledger(year, codes, request.options, print_one, progress);
    return printed;
}

} // namespace ledger
