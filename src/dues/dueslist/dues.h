#pragma once

#include "core/decimal.h"
#include "session/year.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

/// The dues list: each party's debits set against its credits, oldest first, and what is left aged.
namespace dues {

/// What the documents are chosen, dated and aged by.
enum class ReportOn { DueDate, BillDate };

/// What the user asked for.
struct DuesCriteria {
    bool suppliers = false; ///< "COMPANY OUTSTANDING": purchases are settled by payments
    /// A salesman's own bills: the parties are those with his sales or opening bills.
    std::optional<int> salesman_bills{};
    std::optional<QDate> from{}; ///< the as-on date, or the first day of the period
    bool period = false;
    std::optional<QDate> to{}; ///< the last day of the period
    int grace = 0;             ///< as-on only: sales of these last days are left out
    ReportOn report_on = ReportOn::DueDate;
    bool with_advance = false;
    std::vector<int> parties{}; ///< the chosen parties; a code given twice counts once
    QDate today = QDate::currentDate();
};

/// A party as the dues list reads it.
struct DuesParty {
    int ledcode = 0;
    QString ledname{};
    Decimal opbal{};
    char opbalnat = ' ';
    char balmthd = ' ';
    int cr_days = 0;
    int prn_order = 0;
    int city_code = 0;
    QString city_name{};
    QString address1{};
    QString mobile1{};
    QString mobile2{};
    QString whatsapp{};
};

/// One debit or credit of a party, before and during the matching.
struct DuesEntry {
    QDate date{};      ///< what it is matched and aged by
    Decimal amount{};  ///< still unmatched
    QDate due_date{};  ///< may be empty
    QDate bill_date{}; ///< the document's date
    Decimal bill_amt{};
    QString bill_no{};
    int order_no = 0; ///< the sale bill that a debit stands for; 0 for any other document
    /// An opening bill: the ledger holds it in the opening, so dated after the run's day it is of that day.
    bool opening = false;

    bool operator==(const DuesEntry&) const = default;
};

/// A party's two lists, each in date order; entries of one date keep the order of their sources.
struct PartyLists {
    std::vector<DuesEntry> debits{};
    std::vector<DuesEntry> credits{};
};

/// The kind of a row of the list.
enum class RowKind : char { City = 'A', Party = 'B', CityTotal = 'C' };

/// The last ageing period; items older than the fourth limit fall in it.
constexpr int periods = 5;

/// A row of the list: a city's heading, an open item or advance of a party, or a city's total.
struct DuesRow {
    RowKind kind = RowKind::Party;
    int ledcode = 0;
    QString ledname{};
    QString show_name{}; ///< the name on a party's first row and on its advance row
    QString city_name{};
    int city_code = 0;
    QString address1{};
    QDate date{};
    QDate due_date{};
    Decimal amount{};  ///< open; negative on an advance row
    Decimal tot_amt{}; ///< the party's running total of open amounts; on a city total row the city's total
    int malong = 0;    ///< on a party's first row, how many open items it has
    int xdays = 0;
    Decimal paid_amt{};
    std::array<Decimal, periods> op{};   ///< the amount, in the column of its period
    std::array<Decimal, periods> adls{}; ///< what is added (positive) or taken off in that period
    QString mobile1{};
    QString mobile2{};
    bool send_it = false; ///< the party's last open item, which holds its total
    QString bill_no{};
    int prn_order = 0;
    QDate bill_date{};
    Decimal bill_amt{};
    QString whatsapp{};
    bool advance = false;
    bool opening = false; ///< an opening bill, aged from no later than the run's day
};

/// A party's line of the summary.
struct PartyDues {
    bool ticked = false;
    Decimal amount{}; ///< its open items less its advance
    int ledcode = 0;
    QString city_name{};
    int city_code = 0;
    QString address1{};
    QString ledname{};
    QString mobile1{};
    QString mobile2{};
    int prn_order = 0;
    QString whatsapp{};
};

/// A whole run.
struct Dues {
    QDate from{}; ///< what the items are aged from
    std::vector<DuesRow> rows{};
    std::vector<PartyDues> summary{};
    QStringList cities{}; ///< the distinct cities of the summary
    int named_rows = 0;   ///< rows that show a party's name
    Decimal total{};      ///< of the city totals; advances count nowhere in it

    QString count_caption() const;
    QString total_caption() const;
};

/// The order in which a party is listed when it has no place of its own.
constexpr int unordered = 99'999'999;

/// Told of each party as its turn comes: which one of how many.
using Progress = std::function<void(int done, int count)>;

/// The parties of a run, by city name and then name. Throws `db::Error`.
std::vector<DuesParty> parties_of(const Year& year, const DuesCriteria& criteria);

/// Each party's debits and credits, read for all of them at once. Throws `db::Error`.
std::vector<PartyLists> read_lists(const Year& year, const DuesCriteria& criteria,
                                   const std::vector<DuesParty>& parties);

/// Sets a party's debits against its credits (or the other way round for suppliers) and gives its open
/// items. Without `with_advance`, what is left of the other side is dropped.
std::vector<DuesEntry> match(PartyLists lists, bool suppliers, Decimal* left_over = nullptr);

/// The period that an item of this age falls in, from 0.
int period_of(int days, const YearSettings& settings);

/// What is added to (or taken off) an amount of that period and age.
Decimal add_less(int period, Decimal amount, int days);

/// What each sale bill of the parties still owes as on `day`, by its number, as the list counts it by due
/// date: each party's credits up to that day set against its debits due by then, oldest first. A bill that
/// they cover is left out; `bill_amt` holds what the bill came to. For a year before the open one, give the
/// open year as `next_year`: what it set against the party's opening carried from this year settles this
/// year's oldest debits too. Throws `db::Error`.
std::map<int, DuesEntry> sales_owed(const Year& year, const std::vector<int>& parties, QDate day,
                                    const Year* next_year = nullptr);

/// The whole run: parties, lists, matching, ageing, city rows and summary. Throws `db::Error`.
Dues get_data(const Year& year, const DuesCriteria& criteria, const Progress& progress = {});

} // namespace dues
