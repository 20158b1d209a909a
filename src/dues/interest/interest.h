#pragma once

#include "core/decimal.h"
#include "session/year.h"

#include <QDate>
#include <QString>

#include <vector>

/// Interest on one account by day-products: each balance bears interest for the days until the next entry.
namespace interest {

/// What an entry is; a sale's days are shortened by the grace period.
enum class Nature { Debit, Credit, Sale };

/// A line of the interest list, as typed or copied from the books.
struct InterestEntry {
    Nature nature = Nature::Debit;
    QDate edate{};
    Decimal dr_amt{};
    Decimal cr_amt{};
    Decimal balance{}; ///< credits less debits up to and including this entry
    int days = 0;
    Decimal org_int{};  ///< before rounding to rupees
    Decimal interest{}; ///< as shown
};

/// What the interest is worked out with.
struct InterestTerms {
    QDate to{};     ///< the last day that bears interest
    Decimal rate{}; ///< per cent a year
    int grace = 0;  ///< days taken off the days after a sale
    bool rounded = false;
};

/// The account's opening balance, sales (with what was paid on them), returns credited apart from their
/// bills, voucher lines and receipts of the year, by date. Throws `db::Error`.
std::vector<InterestEntry> copy_ledger(const Year& year, int account);

/// Works out the balances, days and interest of the entries, in date order; entries of one date keep their
/// order. Gives the total interest.
Decimal calculate(std::vector<InterestEntry>& entries, const InterestTerms& terms,
                  const YearSettings& settings);

/// Takes each entry's interest from its unrounded figure again, and gives the total.
Decimal round_interest(std::vector<InterestEntry>& entries, bool rounded);

/// An account that interest can be worked out on; one with an alias is listed again under it.
struct InterestParty {
    int code = 0;
    QString name{};
    QString city_name{};
    QString tin_vat{};
    bool alias = false;
};

/// The suppliers, customers, loans and banks, by name. Throws `db::Error`.
std::vector<InterestParty> interest_parties(const Year& year);

/// The word that the list shows for a nature.
QString nature_text(Nature nature);

} // namespace interest
