#pragma once

#include "session/year.h"

namespace posting {

/// Which documents a run of the engine counts.
struct Scope {
    Period period{};    ///< what lies before it goes to the opening columns
    QDate year_start{}; ///< vouchers, drafts, purchases and notes before this day count nowhere
    int branch = 0;     ///< 0 for all branches

    /// A whole financial year.
    static Scope whole(const Year& year, int branch = 0) {
        return {year.settings.period(), year.settings.period().from, branch};
    }

    /// The days from the year start to the period's end.
    Period year_so_far() const { return {year_start, period.to}; }
};

/// The side that the books are kept on: the one that the company has fixed, or else the selected one.
Side book_side(const Year& year);

/// The table of sale bills on that side.
std::string sale_table(const Year& year);

/// The first charge head that is spread over the lines of bills.
struct ItemWiseHead {
    int ledcode = 0;
    bool eff_vat = false; ///< the charge is part of the taxable value; otherwise it is a cess
};
DB_ROW(ItemWiseHead, ledcode, eff_vat)

/// The item-wise head of sales, if there is one.
std::optional<ItemWiseHead> sale_item_wise_head(const Year& year);
/// The item-wise head of purchases, if there is one.
std::optional<ItemWiseHead> purchase_item_wise_head(const Year& year);

/// Runs one read of the engine. When the server fails it, the message gains " /" and the step's code.
void step(const char* code, const std::function<void()>& read);

} // namespace posting
