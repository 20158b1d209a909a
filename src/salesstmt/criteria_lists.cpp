/*
 * Reads the five criteria lists from the database and puts them in the order the window shows.
 * Apart from areas, each query is a union of two halves, one giving the entry under its name and
 * one under its alias when that is not blank, both with the same code. The order is set here after
 * reading, since the union promises none. Parties can be narrowed by areas and products by
 * companies, through conditions that both halves repeat.
 */
#include "salesstmt/criteria_lists.h"

#include "db/row.h"

namespace salesstmt {

// Marks are not among the columns, so a fresh list has none set; `fuladr` is missing too, because
// `party_list` composes it.
DB_ROW(AreaEntry, city_name, city_code, city_type, under, under_city)
DB_ROW(PartyEntry, ledname, city_name, ledcode, city_code, address1, address2, rpt_area)
DB_ROW(CompanyEntry, compname, packsize, compcode, under)
DB_ROW(ProductEntry, item_name, prod_code, item_code, packsize, comp_name, comp_code, com_nm_cd, under, alias)
DB_ROW(SalesmanEntry, mr_name, ledcode)

namespace {

/// Name order as the lists keep it: by the name as stored, then by code so that equal names stay put.
template <class Entry>
void in_name_order(std::vector<Entry>& rows) {
    // The comparison goes by character value, so capitals come before small letters: "Beta" stands
    // ahead of "alpha".
    std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) {
        return std::pair(a.name(), a.code()) < std::pair(b.name(), b.code());
    });
}

} // namespace

bool searches_by_code(const YearSettings& settings) { return settings.ask.prod_srch_on == 'C'; }

std::vector<AreaEntry> area_list(db::Connection& db) {
    // The left join keeps an area that has no parent or whose parent is not found; its
    // `under_city` is then empty.
    auto rows = db.all<AreaEntry>("SELECT c.city_name, c.city_code, c.city_type, c.under, "
                                  "IF(c.under = 0, '', COALESCE(p.city_name, '')) AS under_city "
                                  "FROM city c LEFT JOIN city p ON p.city_code = c.under");
    in_name_order(rows);
    return rows;
}

std::vector<PartyEntry> party_list(db::Connection& db, Mode mode, const YearSettings& settings,
                                   const std::optional<std::vector<int>>& areas) {
    const bool purchases = mode == Mode::Purchase;
    // Purchases and the other modes each have their own setting for whether both party groups are
    // offered.
    const bool both = (purchases ? settings.ask.pur_party_list : settings.ask.sl_party_list) == 1;
    // Group "14" is in every list. A sale list has "14" and "32", and "31" as well when its
    // setting is 1; a purchase list swaps the last two.
    std::vector<QString> groups = {"14", purchases ? "31" : "32"};
    if (both)
        groups.push_back(purchases ? "32" : "31");
    std::string where = "l.org_group IN (?) AND l.hidden <> 'Y'";
    std::vector<db::Value> values = {db::list(groups)};
    if (areas) {
        where += " AND (l.city_code IN (?) OR l.rpt_area IN (?))";
        // Bound twice because the condition has two placeholders, one for the party's own area and
        // one for its second.
        values.push_back(db::list(*areas));
        values.push_back(db::list(*areas));
    }
    const std::string columns =
        " AS ledname, COALESCE(c.city_name, '') AS city_name, l.ledcode, l.city_code, "
        "l.address1, l.address2, l.rpt_area "
        "FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code WHERE ";
    auto rows = db.all<PartyEntry>("SELECT l.ledname" + columns + where + " UNION ALL SELECT l.ledalias" +
                                       columns + where + " AND TRIM(l.ledalias) <> ''",
                                   [&] {
                                       // The condition stands in both halves of the union, so its
                                       // values must be given twice, in the same order: 2 values
                                       // without areas, 6 with them.
                                       auto twice = values;
                                       twice.insert(twice.end(), values.begin(), values.end());
                                       return twice;
                                   }());
    for (PartyEntry& row : rows) {
        // Code 0 means no area, so a name that the join found for it is dropped before the address
        // is composed.
        if (row.city_code == 0)
            row.city_name.clear();
        const QString address = row.address1.trimmed();
        const QString city = row.city_name.trimmed();
        // The comma needs both parts: "12 Main Road" and "Pune" give "12 Main Road, Pune", while a
        // blank address gives just "Pune".
        row.fuladr = address + (!address.isEmpty() && !city.isEmpty() ? ", " : "") + city;
    }
    in_name_order(rows);
    return rows;
}

// Companies and items share the table `product1`: rows marked 'G' are companies, and an item's
// `under` holds its company's code.
std::vector<CompanyEntry> company_list(db::Connection& db) {
    auto rows = db.all<CompanyEntry>(
        "SELECT item_name AS compname, packsize, item_code AS compcode, under FROM product1 WHERE grp_prod = 'G' "
        "UNION ALL SELECT alias_name, packsize, item_code, under FROM product1 "
        "WHERE grp_prod = 'G' AND TRIM(alias_name) <> ''");
    in_name_order(rows);
    return rows;
}

// The inner join leaves out an item whose `under` matches no row. `companies` is compared with the
// direct company alone, so the caller must add the companies lying under a chosen one.
std::vector<ProductEntry> product_list(db::Connection& db, const YearSettings& settings,
                                       const std::optional<std::vector<int>>& companies) {
    std::string where = "i.grp_prod = 'P'";
    std::vector<db::Value> values;
    if (companies) {
        where += " AND c.item_code IN (?)";
        values.push_back(db::list(*companies));
    }
    const std::string columns = ", i.prod_code, i.item_code, i.packsize, c.item_name AS comp_name, "
                                "c.item_code AS comp_code, c.packsize AS com_nm_cd, c.under";
    const std::string from = " FROM product1 i JOIN product1 c ON c.item_code = i.under WHERE ";
    std::vector<db::Value> twice = values;
    twice.insert(twice.end(), values.begin(), values.end());
    auto rows = db.all<ProductEntry>("SELECT i.item_name" + columns + ", 0 AS alias" + from + where +
                                         " UNION ALL SELECT i.alias_name" + columns + ", 1" + from + where +
                                         " AND TRIM(i.alias_name) <> ''",
                                     twice);
    if (searches_by_code(settings))
        std::stable_sort(rows.begin(), rows.end(), [](const ProductEntry& a, const ProductEntry& b) {
            // An item and its alias share a code, so the name decides between them.
            return std::tie(a.prod_code, a.item_name) < std::tie(b.prod_code, b.item_name);
        });
    else
        in_name_order(rows);
    return rows;
}

// Salesmen are picked by `group_code`, not by `org_group` as parties are, and the hidden mark is
// not looked at.
std::vector<SalesmanEntry> mr_list(db::Connection& db) {
    auto rows =
        db.all<SalesmanEntry>("SELECT ledname AS mr_name, ledcode FROM led_dbf WHERE group_code = 'SR' "
                              "UNION ALL SELECT ledalias, ledcode FROM led_dbf "
                              "WHERE group_code = 'SR' AND TRIM(ledalias) <> ''");
    in_name_order(rows);
    return rows;
}

} // namespace salesstmt
