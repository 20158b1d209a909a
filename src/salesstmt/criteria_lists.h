#pragma once

#include "salesstmt/criteria.h"

namespace salesstmt {

/// Every area, with its parent's name; in name order. Nothing is ticked.
std::vector<AreaEntry> area_list(db::Connection& db);

/// The parties of the mode's groups, hidden ones left out, each also under its alias; in name order.
/// With `areas`, only the parties whose area or second area is one of them.
std::vector<PartyEntry> party_list(db::Connection& db, Mode mode, const YearSettings& settings,
                                   const std::optional<std::vector<int>>& areas = {});

/// Every company, each also under its alias; in name order.
std::vector<CompanyEntry> company_list(db::Connection& db);

/// The items that have a company, each also under its alias; in name order, or by code when products are
/// searched by code. With `companies`, only the items of those companies.
std::vector<ProductEntry> product_list(db::Connection& db, const YearSettings& settings,
                                       const std::optional<std::vector<int>>& companies = {});

/// Every salesman, each also under its alias; in name order.
std::vector<SalesmanEntry> mr_list(db::Connection& db);

/// Whether products are searched and ordered by their code.
bool searches_by_code(const YearSettings& settings);

/// Marks as included every entry that lies, at any depth, under a ticked one that is not itself chosen, and
/// clears the marks of an earlier closure. Parents that form a loop end it like any tree.
template <class Entry>
void close_under_ticked(std::vector<Entry>& rows);

template <class Entry>
void close_under_ticked(std::vector<Entry>& rows) {
    std::vector<int> chosen;
    for (Entry& row : rows) {
        row.marks.included = false;
        if (row.marks.code_ticked)
            chosen.push_back(row.code());
    }
    for (bool marked = !chosen.empty(); marked;) {
        marked = false;
        std::vector<int> found;
        for (const Entry& row : rows) {
            const bool parent_chosen = std::find(chosen.begin(), chosen.end(), row.under) != chosen.end();
            const bool is_chosen = std::find(chosen.begin(), chosen.end(), row.code()) != chosen.end();
            if (parent_chosen && !is_chosen &&
                std::find(found.begin(), found.end(), row.code()) == found.end())
                found.push_back(row.code());
        }
        for (Entry& row : rows)
            if (std::find(found.begin(), found.end(), row.code()) != found.end()) {
                row.marks.included = true;
                marked = true;
            }
        chosen.insert(chosen.end(), found.begin(), found.end());
    }
}

} // namespace salesstmt
