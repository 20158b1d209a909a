#pragma once

#include "stock/statement/options.h"
#include "stock/statement/rows.h"

#include <unordered_map>

namespace db {
class Connection;
}

namespace stock {

/// What the statement needs of an item's master row.
struct ChosenItem : ItemInfo {
    bool is_product = false; ///< not a service or a company
    bool is_listed_itself = false;
    bool expires_by_day = false;
    QString group_name;
    QString location;
};

/// The items that the options bring into a statement.
class ChosenItems {
public:
    ChosenItems(db::Connection& db, const StatementOptions& options);

    /// Null for an item that is not chosen.
    const ChosenItem* find(int item_code) const;
    const std::unordered_map<int, ChosenItem>& all() const { return items_; }

    /// The items' codes when they are so few that their lines are better found by index than by reading all.
    const std::optional<std::vector<int>>& few_codes() const { return few_codes_; }

private:
    std::unordered_map<int, ChosenItem> items_;
    std::optional<std::vector<int>> few_codes_;
};

/// The tree of companies and their divisions.
class CompanyTree {
public:
    explicit CompanyTree(db::Connection& db);

    /// The company at the top above `code`. A company without a parent, an unknown code and a member of a
    /// ring of parents are their own main company.
    int main_company(int code) const;
    QString name(int code) const;
    /// `listed` followed by all the companies below them.
    std::vector<ListEntry> with_divisions(std::vector<ListEntry> listed) const;

private:
    struct Company {
        int under = 0;
        QString name;
    };
    std::unordered_map<int, Company> companies_;
};

/// The codes of the items that these entries cover, those of a company's divisions too.
std::vector<int> prepare_item_list(db::Connection& db, const std::vector<ListEntry>& groups);

/// Every company and every item without one, by name: the list for a statement of all the stock.
std::vector<ListEntry> all_companies(db::Connection& db);

} // namespace stock
