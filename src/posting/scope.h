#pragma once

#include "db/where.h"
#include "session/year.h"

namespace posting {

/// Which documents a run of the engine counts.
struct Scope {
    Period period{};    ///< what lies before it goes to the opening columns
    QDate year_start{}; ///< the copies that the carry brought, dated before this day, count nowhere
    int branch = 0;     ///< 0 for all branches

    /// A whole financial year.
    static Scope whole(const Year& year, int branch = 0) {
        return {year.settings.period(), year.settings.period().from, branch};
    }

    /// A whole financial year as the reports read it, with the documents dated after its last day, which
    /// count on that day.
    static Scope read_whole(const Year& year, int branch = 0) {
        Scope scope = whole(year, branch);
        scope.period.to = year.settings.counts_up_to(scope.period.to);
        return scope;
    }

    /// The days from the year start to the period's end.
    Period year_so_far() const { return {year_start, period.to}; }

    /// Adds that the date in `column` is given and lies on or before the period's end. A sale, purchase or
    /// voucher dated before the year was not brought over by the year's carry, which brings only payments,
    /// returns and notes of the year before: it counts in the openings, as every report of an account takes
    /// it.
    db::Where& up_to_end(db::Where& where, const std::string& column) const {
        return where.add(column + " <> '' AND " + column + " <= ?", {period.to});
    }
};

/// The side that the books are kept on: the one that the company has fixed, or else the selected one.
Side book_side(const Year& year);

/// The table of sale bills on that side.
std::string sale_table(const Year& year);

/// Whether the bill `sale` of side A (a `c_order` row) has no copy on side B that is its party's live bill
/// there: none, or one cancelled, made a stock issue or replacement, or given to another party.
std::string not_its_partys_bill_on_side_b(std::string_view sale);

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
