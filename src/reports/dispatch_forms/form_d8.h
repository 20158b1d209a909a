#pragma once

#include "core/dates.h"
#include "core/decimal.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}
namespace platform {
struct Workbook;
}

/// The Form D VIII forms used on the dispatch of sales.
namespace reports {

/// A form, by its book and serial, with the sales that it carried in the period.
struct DispatchForm {
    QString bookno, sno;
    QDate idate;     ///< of its first dispatch in the period
    Decimal qty;     ///< the cases of all its dispatches, in the period or not
    Decimal amount;  ///< the totals of its sales in the period
    QString bill_no; ///< their bill numbers, joined by commas, at most 40 characters
    QString dest;    ///< the city of the last of their buyers that has one
};

/// The forms that carried a dispatch in the period, ordered by book and serial as numbers. A dispatch is
/// dated by its transport receipt, or else by its sale.
std::vector<DispatchForm> form_d8_statement(db::Connection& db, Period period);

/// The sheet of the statement: its period under the title, a blank row under the column titles, then the
/// forms and the total of their amounts.
platform::Workbook form_d8_workbook(const std::vector<DispatchForm>& forms, Period period);

} // namespace reports
