#pragma once

#include "stockreports/goods_ledger/movement.h"

class Session;

namespace goods_ledger {

/// A row of the criteria list: a product, a company, a category or a party. An alias is a further row with
/// the same code.
struct ListRow {
    QString prod_code, item_name;
    int item_code = 0;
    QString packsize; ///< a company's short code
    char batch = ' ', expiry = ' ';
    char grp_prod = 'P'; ///< 'G' a company
    QString comp_name;
    int comp_code = 0;
    Decimal stock_qnt;
    QString city_name; ///< a party's address line
    QString dlno;

    bool is_company() const { return grp_prod == 'G'; }
};

/// The products of the item list, or those of one company, with their stock; hidden ones only for the
/// breakage ledger, which shows the breakage stock. In name order, or by code when products are searched so.
std::vector<ListRow> product_list(Session& session, ReportType type, std::optional<int> company = {});
/// The companies, each also under its alias, in name order.
std::vector<ListRow> company_list(db::Connection& db);
/// The product categories, in name order.
std::vector<ListRow> category_list(db::Connection& db);
/// The suppliers, customers and cash accounts, each also under its alias, with their address line.
std::vector<ListRow> party_list(db::Connection& db);

/// Whether products are found and ordered by their code.
bool searches_by_code(const YearSettings& settings);

/// A list in the order of its workbook: all products by name, code and pack, by their company first while
/// the list stands in company order; the companies, or one company's products, by name and short code or
/// pack.
std::vector<ListRow> in_sheet_order(std::vector<ListRow> rows, bool all_products, bool by_company);

} // namespace goods_ledger
