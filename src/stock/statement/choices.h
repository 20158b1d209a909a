#pragma once

#include "stock/statement/options.h"

namespace db {
class Connection;
}

namespace stock {

/// What a user can choose a statement from, each list in the order in which it is shown.
struct Choices {
    /// The main companies and the items without a company.
    std::vector<ListEntry> companies;
    std::vector<ListEntry> second_groups;
    std::vector<ListEntry> godowns;
    std::vector<Decimal> gst_rates;
    std::vector<Decimal> vat_rates;

    static Choices read(db::Connection& db);
};

/// Fills the lists of `options` from the `ticked` second groups or, for any other group type, companies.
void choose_entries(db::Connection& db, const std::vector<ListEntry>& ticked, StatementOptions& options);

} // namespace stock
