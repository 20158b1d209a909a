#pragma once

#include "core/decimal.h"
#include "session/year.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace outstanding {

/// What a row of the outstanding stands for.
enum class RowKind { Item, Heading, Total };

/// One row of the outstanding (TOST): an open item, a party's heading, or a party's total.
struct OutstandingRow {
    RowKind kind = RowKind::Item;
    QString bill_no;  ///< the number that the prints use
    QString bill_no1; ///< the number that the one-party grid shows, and the last sort key
    QDate date;       ///< from which the item ages
    QDate inv_date;   ///< the supplier's invoice date
    QDate date1;      ///< orders the items of a party
    QDate tr_date;    ///< the day of the lorry receipt or of the entry
    QDate due_on;
    Decimal bill_amt, paid_amt, dues_amt;
    int ledcode = 0;
    QString ledname;  ///< the text of the row: the bill and its date, the party's name, or the count
    QString ledname1; ///< the party's name on every row of the party
    QString city_name, address1;
    int city_code = 0;
    int due_per = 0;                  ///< days from `date` to the as-on date
    std::array<Decimal, 5> periods{}; ///< the rest in the ageing period that it falls into
    Decimal tot_dues;                 ///< a total row's outstanding
    QString sorc_id;                  ///< the document key for drill-down
    QString chq_no;
    int prn_order = 0;
    /// In the books on the day whatever the date that it ages from: an opening bill, which the ledger holds
    /// in the opening, or a supplier's debit note entered before his own date on it, which the books take
    /// from its entry. Dated after the day, it is aged as of the day itself.
    bool in_the_books = false;

    /// What is outstanding on the row: its periods, or a total row's sum.
    Decimal outstanding() const;
};

/// An entry of the party list as it was ticked; a name and its alias are two.
struct ChosenParty {
    int ledcode = 0;
    QString ledname;
    QString city_name;
    QString address1;
    int prn_order = 0;
};

/// The date on which the customers' due filter works.
enum class ReportOn { BillDate, DueDate };

struct OutstandingRequest {
    QDate as_on; ///< null for the last day of the year
    std::vector<ChosenParty> parties;
    bool with_unadjusted = false;
    // Customers only
    ReportOn report_on = ReportOn::BillDate;
    int due_after = 0;                ///< days; with the bill date only
    int series = 0;                   ///< a bill series' code; 0 for all
    std::optional<int> salesman = {}; ///< the salesman of a salesman-wise run
};

struct Outstanding {
    std::vector<OutstandingRow> rows; ///< in the order that the grid shows
    QString warning;      ///< the settlements of a supplier's purchases that belong to another account
    bool several = false; ///< whether the rows carry headings and indents
};

/// The dues that a run shows under its grid: what its items leave open above zero, or with several parties
/// what their totals do; an advance lowers only its party's total.
Decimal total_dues(const Outstanding& outstanding);

/// The open items of chosen suppliers as on a day, settled by what was made by then and aged.
Outstanding supplier_outstanding(const Year& year, const OutstandingRequest& request);

/// The same for chosen customers, advances included.
Outstanding customer_outstanding(const Year& year, const OutstandingRequest& request);

/// Saves the print orders that were changed in the party list, in one transaction.
void save_print_orders(db::Connection& db, const std::vector<std::pair<int, int>>& orders);

/// The ageing period (0 to 4) that `days` falls into under the company's four day limits; none when negative.
std::optional<int> ageing_period(int days, const std::array<int, 4>& limits);

} // namespace outstanding
