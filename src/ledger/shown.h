#pragma once

// What a ledger window was asked for and what it shows. Prints, exports and mails start from these.

#include "ledger/account_list.h"
#include "ledger/build.h"

#include <optional>

namespace ledger {

/// What the user has chosen in the account list.
struct Request {
    /// Lines of the list, so with the open year's codes: one, several for a joint ledger or for the printing
    /// of many, or the name of a combined GST ledger.
    std::vector<ListedAccount> accounts{};
    std::optional<GstLedger> gst{};
    int ccode = 0;          ///< the company code of the chosen year
    QString earlier_year{}; ///< as in "22-23"; empty for the open year
    Options options{};

    /// The account of a ledger that is neither joint nor combined; else null.
    const ListedAccount* single() const { return accounts.size() == 1 && !gst ? &accounts.front() : nullptr; }
    bool yes_bank() const { return single() && single()->is_bank(); }
    bool yes_cash() const { return single() && single()->is_cash(); }
};

/// The books of the chosen year. Throws when they cannot be reached.
Year year_of(const Session& session, const Request& request);

/// The books of the years before the chosen one, the year before first, which a bank reconciliation and the
/// list of cheques not in the bank read for the cheques that had not cleared when the chosen year began; they
/// end before the first year that cannot be reached.
std::vector<db::Connection*> books_of_the_years_before(const Session& session, const Request& request);

/// The codes that the request's accounts have in the chosen year.
std::vector<int> codes_of(const Session& session, const Request& request);

/// Builds the ledger behind the wait window.
Ledger build_ledger(const Session& session, const Request& request);

/// A ledger, and the part of it that is on the screen.
struct Shown {
    Request request{};
    Ledger ledger{};

    bool detail = false;                  ///< the detail view, not the month view
    bool day_wise = false;                ///< the day-wise balances lie over that view
    DispType disp_type = DispType::Month; ///< whether the month view lists months or their halves
    Period period{};                      ///< the range of the detail view
    bool any_date = false;                ///< the range is lifted, as it is by choosing a type
    QString tran_type{};                  ///< the only type that the detail view lists; empty for all

    /// Whether the month grid is on the screen.
    bool shows_months() const { return !detail && !day_wise; }
    /// Whether the detail view lists a row.
    bool lists(const Row& row) const;
    /// Whether the month view lists a row.
    bool lists(const MonthRow& month) const;

    /// The range of the whole ledger: its year, or in a bank reconciliation every date.
    Period whole_period() const;
    /// The range that a row of the month view opens.
    Period period_of(const MonthRow& month) const;
    /// The balance that stands before the detail view's range, debit positive: the opening balance and the
    /// rows dated before the range; only the opening when any date is listed.
    Decimal brought_forward() const;
    /// A row's running balance behind its mark: "Dr" or "Cr", and for cash and banks "+" or "-".
    QString balance_text(const Row& row) const;

    /// The heading's account name, with the city.
    QString name() const;
    /// The heading's group, with the year when that is an earlier one.
    QString group() const;
};

/// Shows or hides the item lines of the bill with that serial, or of all bills.
void expand_bills(Ledger& ledger, bool expanded, std::optional<int> sno = std::nullopt);

/// Whether some item line is shown, or some is hidden.
bool has_item_lines(const Ledger& ledger, bool shown);

/// Expands in a rebuilt ledger the bills that were expanded before.
void keep_expanded(const Ledger& before, Ledger& ledger);

} // namespace ledger
