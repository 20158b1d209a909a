/*
 * Builds the pick lists for a goods ledger report: products, companies, categories and parties.
 * The four list builders each return ListRow values, with grp_prod telling the kinds apart: 'P',
 * 'G', 'C' or a blank. Product rows come from the shared lookup and are filtered here, while the
 * others are read by direct queries. A company or party with an alias appears twice under one
 * item_code, so either name leads to the same record. in_sheet_order is a separate sort over rows
 * that are already built.
 */
#include "stockreports/goods_ledger/criteria_list.h"

#include "lookups/refresh.h"
#include "session/session.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace goods_ledger {
namespace {

struct HeldBack {
    int item_code = 0;
    Decimal stock_qnt;
};
DB_ROW(HeldBack, item_code, stock_qnt)

struct CompanyRow {
    int item_code = 0;
    QString item_name, alias_name, packsize;
};
DB_ROW(CompanyRow, item_code, item_name, alias_name, packsize)

struct PartyRow {
    int ledcode = 0;
    QString ledname, ledalias, address1, city_name, dlno;
};
DB_ROW(PartyRow, ledcode, ledname, ledalias, address1, city_name, dlno)

void by_name(std::vector<ListRow>& rows) {
    // Upper-casing both sides makes case irrelevant, so "apple" comes before "Banana". Names that
    // differ only in case count as equal and keep their incoming order.
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
        return a.item_name.toUpper() < b.item_name.toUpper();
    });
}

} // namespace

// Takes the rows by value, so the caller's own list keeps its order. by_company matters only when
// all_products is set.
std::vector<ListRow> in_sheet_order(std::vector<ListRow> rows, bool all_products, bool by_company) {
    std::stable_sort(rows.begin(), rows.end(), [&](const ListRow& a, const ListRow& b) {
        if (!all_products)
            return std::tie(a.item_name, a.packsize) < std::tie(b.item_name, b.packsize);
        // Company decides first, and only rows of the same company fall through to the name, code
        // and pack size comparison.
        if (by_company && a.comp_name != b.comp_name)
            return a.comp_name < b.comp_name;
        return std::tie(a.item_name, a.prod_code, a.packsize) <
               std::tie(b.item_name, b.prod_code, b.packsize);
    });
    return rows;
}

// Both settings must agree; product_list uses the answer to choose between code order and name
// order.
bool searches_by_code(const YearSettings& settings) {
    return settings.ask.prod_srch_on == 'C' && settings.ask.ask_prd_cd == 'Y';
}

// An empty company means no company filter. A breakage ledger keeps hidden items and reports
// brk_stock, with nothing subtracted.
std::vector<ListRow> product_list(Session& session, ReportType type, std::optional<int> company) {
    const bool breakage = type == ReportType::BreakageLedger;
    // The stock as stored: without what the shared list adds for open sale windows.
    std::unordered_map<int, Decimal> held_back;
    // For a breakage ledger the map stays empty, so the lookup in the loop below never finds a
    // quantity to take off.
    if (!breakage)
        for (const HeldBack& row : session.db().all<HeldBack>(
                 "SELECT item_code, SUM(stock_qnt) AS stock_qnt FROM xtsl GROUP BY item_code"))
            held_back[row.item_code] = row.stock_qnt;
    std::vector<ListRow> rows;
    for (const lookups::SaleItem& item : lookups::mslprdsl(session)) {
        if (item.is_profile() || item.grp_prod == 'G' || item.prd_type == 'A' || item.prd_type == 'B')
            continue;
        if ((!breakage && item.hidden == 'Y') || (company && item.under != *company))
            continue;
        // The shared list adds what open sale windows hold back to an item's first name row alone.
        Decimal held;
        // extract removes the entry as it reads it, so the quantity comes off once per item. If
        // the shared list shows 12 and 5 is held back, the first name row gives 7; later rows of
        // that item find no entry and keep their listed stock.
        if (!item.is_alias && held_back.contains(item.item_code))
            held = held_back.extract(item.item_code).mapped();
        rows.push_back({.prod_code = item.prod_code,
                        .item_name = item.item_name,
                        .item_code = item.item_code,
                        .packsize = item.packsize,
                        .batch = item.batch,
                        .expiry = item.expiry,
                        .grp_prod = 'P',
                        .comp_name = item.com_nm,
                        .comp_code = item.compcode,
                        .stock_qnt = breakage ? item.brk_stock : item.stock_qnt - held});
    }
    // Code order applies only to the unfiltered list; once a company is given, rows go by name
    // even when searching by code.
    if (searches_by_code(session.context()) && !company)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ListRow& a, const ListRow& b) { return a.prod_code < b.prod_code; });
    else
        by_name(rows);
    return rows;
}

std::vector<ListRow> company_list(db::Connection& db) {
    std::vector<ListRow> rows;
    for (const CompanyRow& company : db.all<CompanyRow>(
             "SELECT item_code, item_name, alias_name, packsize FROM product1 WHERE grp_prod = 'G'")) {
        ListRow row{.item_name = company.item_name,
                    .item_code = company.item_code,
                    .packsize = company.packsize,
                    .grp_prod = 'G',
                    .comp_name = company.item_name};
        rows.push_back(row);
        // An alias of only spaces counts as none. The second row is a copy with just the name
        // replaced, so comp_name still holds the company's main name.
        if (!company.alias_name.trimmed().isEmpty()) {
            row.item_name = company.alias_name;
            rows.push_back(row);
        }
    }
    by_name(rows);
    return rows;
}

std::vector<ListRow> category_list(db::Connection& db) {
    std::vector<ListRow> rows;
    // The column aliases fit mfg data into CompanyRow, so item_code carries mfg_code here. The
    // order comes from the database, with no sort afterwards.
    for (const CompanyRow& category : db.all<CompanyRow>(
             "SELECT mfg_code AS item_code, mfg_name AS item_name FROM mfg WHERE ent_type LIKE '%C' "
             "ORDER BY mfg_name"))
        rows.push_back({.item_name = category.item_name, .item_code = category.item_code, .grp_prod = 'C'});
    return rows;
}

std::vector<ListRow> party_list(db::Connection& db) {
    std::vector<ListRow> rows;
    // The left join keeps ledgers that have no matching city, and city_code 0 gives an empty city
    // name.
    for (
        const PartyRow& party : db.all<PartyRow>(
            "SELECT l.ledcode, l.ledname, l.ledalias, l.address1, IF(l.city_code = 0, '', c.city_name) AS city_name, "
            "l.dlno FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code "
            "WHERE l.org_group IN ('31', '32', '14') AND l.hidden <> 'Y'")) {
        const QString address = party.address1.trimmed(), city = party.city_name.trimmed();
        ListRow row{.item_name = party.ledname,
                    .item_code = party.ledcode,
                    .grp_prod = ' ',
                    .city_name = address + (!address.isEmpty() && !city.isEmpty() ? ", " : "") + city,
                    .dlno = party.dlno};
        rows.push_back(row);
        if (!party.ledalias.trimmed().isEmpty()) {
            row.item_name = party.ledalias;
            rows.push_back(row);
        }
    }
    // Unlike by_name, this comparison is case-sensitive, so "Zed" comes before "apple".
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ListRow& a, const ListRow& b) { return a.item_name < b.item_name; });
    return rows;
}

} // namespace goods_ledger
