#pragma once

#include "core/decimal.h"
#include "session/year.h"

#include <QDate>
#include <QString>

#include <functional>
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

/// The entries of an account's ledger for the year, by date: its opening balance, then every posting on its
/// day, on its side and at its amount, so that the principal on which interest runs is what the ledger
/// shows on every day. A sale bill, a job card and a voucher line that sells to the account are sales;
/// every other posting is a debit or a credit by its side. Throws `db::Error`.
std::vector<InterestEntry> copy_ledger(const Year& year, int account);

/// The same for several accounts, from one reading of the books; each is handed over with its place in
/// `accounts`.
void copy_ledgers(const Year& year, const std::vector<int>& accounts,
                  const std::function<void(std::size_t place, std::vector<InterestEntry>& entries)>& visit);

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
