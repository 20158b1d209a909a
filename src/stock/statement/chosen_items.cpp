/*
 * Decides which master rows belong in a statement and under which entry each one stands. The
 * options' lists are first put into hash tables, then the whole item master is read once and each
 * row is tested against them. A row needs to pass the type and group filters and also to have an
 * entry, either its company's or its own. The company tree serves the step before this, in which
 * ticked companies are widened by their divisions, and finds the top company of any division.
 */
#include "stock/statement/chosen_items.h"

#include "core/tree.h"
#include "db/connection.h"

#include <unordered_set>

namespace stock {

namespace {

// Adds the two columns that are needed only to choose the item; they are cut off when the row is
// stored as a ChosenItem.
struct MasterRow : ChosenItem {
    int under = 0;
    char prd_type = ' ';
};
DB_ROW(MasterRow, item_code, prod_code, item_name, packsize, upc, barcode, under, under2, hidden, is_product,
       expires_by_day, group_name, location, prd_type)

struct CompanyRow {
    int item_code = 0, under = 0;
    QString item_name;
};
DB_ROW(CompanyRow, item_code, under, item_name)

/// Looking lines up by item costs several times as much as reading them in their stored order.
constexpr std::size_t few_is_one_in = 5;
constexpr std::size_t longest_code_list = 20'000;

std::unordered_set<int> codes_of(const std::vector<ListEntry>& entries) {
    std::unordered_set<int> codes;
    for (const ListEntry& entry : entries)
        codes.insert(entry.compcode);
    return codes;
}

/// The options' lists, made quick to search.
class Choice {
public:
    // The maps point into options.companies, so the options must outlive this object and that list
    // must not change meanwhile. Of two entries with one code and kind, the first counts.
    explicit Choice(const StatementOptions& options)
        : type_(options.group_type), prd_type_(options.prd_type),
          second_groups_(codes_of(options.second_groups)),
          item_list_(options.item_list.begin(), options.item_list.end()) {
        for (const ListEntry& entry : options.companies)
            (entry.is_group ? companies_ : loose_items_).emplace(entry.compcode, &entry);
    }

    /// The entry that brings the item in; null when none does.
    const ListEntry* entry_of(const MasterRow& item) const {
        if (!admits(item))
            return nullptr;
        // The company's entry goes before the item's own, so an item ticked along with its company
        // is not marked as listed itself.
        if (const auto company = companies_.find(item.under); company != companies_.end())
            return company->second;
        const auto itself = loose_items_.find(item.item_code);
        return itself == loose_items_.end() ? nullptr : itself->second;
    }

private:
    bool admits(const MasterRow& item) const {
        if (prd_type_ && item.prd_type != prd_type_)
            return false;
        // Being in the item list is not enough: entry_of still looks for an entry afterwards.
        if (type_ == GroupType::ItemList)
            return item_list_.contains(item.item_code);
        // An empty list of second groups sets no limit.
        return type_ == GroupType::Company || second_groups_.empty() || second_groups_.contains(item.under2);
    }

    GroupType type_;
    std::optional<char> prd_type_;
    std::unordered_set<int> second_groups_, item_list_;
    std::unordered_map<int, const ListEntry*> companies_, loose_items_;
};

} // namespace

ChosenItems::ChosenItems(db::Connection& db, const StatementOptions& options) {
    const Choice choice(options);
    std::vector<int> codes;
    std::size_t all_items = 0;
    const auto take = [&](MasterRow& item) {
        // Counts every master row, companies and rejected items too, as the measure for few_codes_
        // below.
        ++all_items;
        const ListEntry* entry = choice.entry_of(item);
        if (!entry)
            return;
        item.compcode = entry->compcode;
        item.compname = entry->compname;
        item.is_listed_itself = !entry->is_group;
        // The code is saved before the row is moved from, and the saved copy serves as the key.
        codes.push_back(item.item_code);
        items_.emplace(codes.back(), std::move(item));
    };
    db.each<MasterRow>(R"(
        SELECT pr.item_code, pr.prod_code, pr.item_name, pr.packsize, pr.upc, pr.barcode, pr.under, pr.under2,
               pr.hidden, pr.prd_type, pr.grp_prod = 'P' AS is_product, pr.exp_type = 'D' AS expires_by_day,
               mfg.mfg_name AS group_name, city.city_name AS location
        FROM product1 pr
        LEFT JOIN mfg ON mfg.mfg_code = pr.under2
        LEFT JOIN city ON city.city_code = pr.loc_code)",
                       {}, take);
    // Of 1,000 master rows up to 200 chosen codes are kept; from 100,000 rows on, the limit stays
    // at 20,000. Above the limit few_codes_ has no value, which differs from the empty list left
    // when nothing is chosen.
    if (codes.size() <= std::min(all_items / few_is_one_in, longest_code_list))
        few_codes_ = std::move(codes);
}

const ChosenItem* ChosenItems::find(int item_code) const {
    const auto found = items_.find(item_code);
    return found == items_.end() ? nullptr : &found->second;
}

CompanyTree::CompanyTree(db::Connection& db) {
    db.each<CompanyRow>("SELECT item_code, under, item_name FROM product1 WHERE grp_prod = 'G'", {},
                        [&](CompanyRow& row) {
                            companies_[row.item_code] = {row.under, row.item_name};
                        });
}

int CompanyTree::main_company(int code) const {
    const auto line = ancestry(companies_, code, &Company::under);
    // The last company of the line is a top only if its parent is not a company itself. In a ring
    // the parent is always known, so the code asked for is returned.
    const bool has_top = !line.empty() && !companies_.contains(companies_.at(line.back()).under);
    return has_top ? line.back() : code;
}

QString CompanyTree::name(int code) const {
    const auto company = companies_.find(code);
    return company == companies_.end() ? QString() : company->second.name;
}

std::vector<ListEntry> CompanyTree::with_divisions(std::vector<ListEntry> listed) const {
    std::unordered_set<int> seen = codes_of(listed);
    // Passes over all companies until one adds nothing, because the map has no order and a
    // division may come up before its parent. The insert into seen keeps out duplicates and ends
    // rings.
    for (std::size_t known = 0; known < listed.size();) {
        known = listed.size();
        for (const auto& [code, company] : companies_)
            if (seen.contains(company.under) && seen.insert(code).second)
                listed.push_back({code, company.name});
    }
    return listed;
}

std::vector<int> prepare_item_list(db::Connection& db, const std::vector<ListEntry>& groups) {
    const auto companies = codes_of(CompanyTree(db).with_divisions(groups));
    // The codes are bound twice because an entry may be a company, matched by under, or a single
    // item, matched by its own code.
    return db.all<int>(
        "SELECT item_code FROM product1 WHERE grp_prod = 'P' AND (under IN (?) OR item_code IN (?)) "
        "ORDER BY item_code",
        {db::list(companies), db::list(companies)});
}

std::vector<ListEntry> all_companies(db::Connection& db) {
    return db.all<ListEntry>(R"(
        SELECT item_code AS compcode, item_name AS compname, grp_prod = 'G' AS is_group FROM product1
        WHERE grp_prod = 'G' OR (grp_prod = 'P' AND under = 0) ORDER BY item_name, item_code)");
}

} // namespace stock
