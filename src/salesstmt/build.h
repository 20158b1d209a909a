#pragma once

#include "salesstmt/statement.h"
#include "session/progress.h"

namespace salesstmt {

/// Whether Continue only moves on to the salesman list: the company records salesmen and the list is not in
/// view yet. The next Continue builds.
bool opens_salesman_step(const YearSettings& settings, Mode mode, bool salesman_list_shown);

/// Keeps the quantity unit under the mode's title and the five options in `OTH_SETTING`, in one transaction.
/// A refused statement throws, and the build must not follow.
void save_options(db::Connection& db, const Criteria& criteria);

/// What the window knows of its lists besides their marks.
struct ListState {
    bool products_restricted = false; ///< the product list holds only the chosen companies' items
};

/// Builds the statement of the criteria: the detail of every source of the mode, read in one snapshot with
/// one query per source, the product summary with each product's stock, and the single choices for the
/// headings. A refused statement throws `db::Error`; there is then no statement. `progress` is told as the
/// lines come in.
Statement build_statement(const Year& year, Criteria criteria, ListState lists, Progress progress = {});

/// Sums the detail into the product summary (`TPRSMR`) by the mode and unit, and adds the products without
/// lines when "With Nil Sale" is on. Rewrites the detail's case sizes on the secondary unit of modes S, P
/// and C. The stock is left at 0.
void summarise(Statement& statement);

/// Gives every summary row its item's present stock on the side, in one query.
void fill_stock(db::Connection& db, std::vector<ProductRow>& rows, Side side = Side::A);

} // namespace salesstmt
