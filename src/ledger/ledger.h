#pragma once

#include "core/dates.h"
#include "ledger/row.h"
#include "session/changes.h"

namespace ledger {

/// What a row of the month table stands for.
enum class DispType : char { Opening = ' ', Month = 'M', HalfMonth = 'B' };

/// The opening balance, or the totals of a month or half of one.
struct MonthRow {
    DispType disp_type = DispType::Opening;
    QString mon_name{};
    QString ad_mon_nm{}; ///< the days, such as "(1-15)", which are shown after the name
    QDate l_date{};      ///< the period's last day; none on the opening row
    Decimal db_amt{};
    Decimal cr_amt{};
    QString bal_nat{};  ///< "Dr.", "Cr." or "Nett"; empty where no balance is given
    Decimal bal_amt{};  ///< the balance at the period's end, without its sign
    bool taken = false; ///< the period has rows

    /// The name with its days, as the month view and its chart show it: "April (1-15)".
    QString name() const { return (mon_name + ' ' + ad_mon_nm).simplified(); }
};

/// An account that a ledger was built from.
struct Account {
    int ledcode = 0; ///< its code in the year of the ledger
    QString ledname{};
    QString group_code{};
    QString org_group{}; ///< root group; "18" for every account of a combined GST ledger
    Decimal opening{};   ///< debit positive
    /// It is kept bill by bill, and its opening bills do not add up to its opening balance.
    bool opening_bills_differ = false;
    /// What documents dated before the year add to the opening, as the trial balance counts them.
    Decimal before_the_year{};
};

/// The ledger of one account, or of several together, for one financial year.
struct Ledger {
    Period year{};
    std::vector<Account> accounts{};
    std::vector<Row> rows{}; ///< by date, serial and class
    /// The opening row, then for each month its own row and those of its two halves.
    std::vector<MonthRow> months{};
    /// It was built for one bill series, and opens with the opening bills of that series.
    bool of_one_series = false;
    /// It draws on the valued purchases, so whoever shows it warns of documents without an account.
    bool values_purchases = false;

    /// The opening balance of all its accounts, debit positive.
    Decimal r_op_bal() const;
    /// The balance after the last row, debit positive.
    Decimal closing_balance() const;
    /// Whether its balances are marked plus and minus, as those of cash and banks are. A joint ledger goes by
    /// its last account.
    bool holds_money() const;
};

/// An empty month table from the month of `first` to that of `last`; only the opening row without a `last`.
std::vector<MonthRow> create_tmon(QDate first, QDate last);

/// Puts the rows in order, numbers them, and works out their running totals and the month table anew.
void get_bal(Ledger& ledger);

/// Takes an account's changed opening balance into a ledger of the open year, and balances it again.
/// False when that does not concern the ledger. The rows keep their places, and the documents dated before
/// the year keep their part of the opening.
bool change_opening(Ledger& ledger, const AccountChange& change);

} // namespace ledger
