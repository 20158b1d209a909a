#pragma once

#include "core/dates.h"
#include "core/decimal.h"

#include <QString>

#include <vector>

namespace platform {
struct Workbook;
}
struct Year;
struct YearSettings;

/// What the company spent on its expense heads in a period: payments to them, on request less what was
/// credited to them, and the bank commission of its payments.
namespace reports::expenses {

/// One amount spent.
struct ExpenseLine {
    int ledcode = 0;
    QString ledname; ///< cut to 35 letters
    Decimal amount;  ///< a credit is negative
    QDate date;
    QString narration; ///< of the voucher line, else its remark; cut to 100 letters
};

/// The lines of a period: the debits of payment vouchers to heads of the root groups '19' and '20', with
/// `take_credit` every credit to such a head too, then the commission of every payment of the period on the
/// bank-commission account (code 0 and no name when there is none). By date, the vouchers of a day first.
/// An empty date stands for that end of the financial year.
std::vector<ExpenseLine> expense_lines(const Year& year, Period period, bool take_credit);

/// A head of the summary.
struct HeadRow {
    int ledcode = 0;
    QString ledname;
    Decimal amount;
    Decimal last_year; ///< by the same rules over the same days of the previous year
    Decimal increase;  ///< the rise over `last_year` in per cent, to two places; 0 without a last year
};

/// The lines summed by head, in the order of the names. `last_year` gives each head's amount in the previous
/// year by the head's code there (`l_y_code`); without it, or for a head that has none, it is 0.
std::vector<HeadRow> head_summary(const Year& year, const std::vector<ExpenseLine>& lines,
                                  const std::vector<ExpenseLine>* last_year);

/// The period a year earlier, with an empty end made that end of the financial year first.
Period a_year_earlier(const Year& year, Period period);

/// The sheet of the lines, with their total.
platform::Workbook expense_workbook(const YearSettings& firm, const std::vector<ExpenseLine>& lines);

} // namespace reports::expenses
