#pragma once

#include "core/dates.h"
#include "core/decimal.h"

#include <vector>

class Session;

/// The figures of the main window's panels.
namespace shell {

/// The bills of a day, a week or a month.
struct SaleTotal {
    QDate first_day;
    int bills = 0;
    Decimal amount;

    bool operator==(const SaleTotal&) const = default;
};

/// How far back each panel looks; a panel with nothing to compare is left out.
struct SalePanelCounts {
    int show_sale = 7; ///< days in the list
    int take_daily_sale = 7;
    int take_weekly_sale = 8;
    int take_monthly_sale = 12;
    int take_lastyr_sale = 6; ///< months set beside those of the year before
};

/// Sales up to the working date, oldest first. A list is empty when it would hold nothing but zeros.
struct SaleSummary {
    std::vector<SaleTotal> listed_days, days, weeks, months;
    /// The same months of this year and of the last.
    std::vector<SaleTotal> this_year, last_year;
};

/// The open company's sales on the active side.
SaleSummary summarise_sales(const Session& session, const SalePanelCounts& counts = {});

/// An order that a party placed online.
struct NewOrder {
    QString ref_no;
    QString ledname;
    Decimal amount;
};

/// The online orders of the working date that nobody has edited yet.
std::vector<NewOrder> new_orders(const Session& session);

/// The texts of the open company's reminders that are neither seen nor over.
QStringList ticker_lines(const Session& session);

} // namespace shell
