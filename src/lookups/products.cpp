/*
 * Works out which products a window offers and in what order. prepare_product_list takes one of
 * two paths: a van's load is turned into products line by line, while any other request becomes a
 * Selection, a caption with a test, that is run over the sale item list. as_asked makes the first
 * Selection, a bill series may then replace its test, and may_be_offered adds the hidden, stock
 * and MRP rules. Both paths end in Product rows, which remember their starting stock and are
 * sorted through sort_by.
 */
#include "lookups/products.h"

#include "core/case_size.h"
#include "core/deal.h"
#include "core/text.h"
#include "lookups/product_type.h"
#include "session/year.h"

#include <algorithm>
#include <set>

namespace lookups {
namespace {

using Test = std::function<bool(const SaleItem&)>;

/// Which items are listed, and under what caption.
struct Selection {
    QString caption;
    Test test;
};

// A series keeps its list as one string cut at fixed places, so "0001200345" holds the codes 12
// and 345.
constexpr int series_code_width = 5;
constexpr int linked_series_width = 4;
// Each letter is the character value of a SaleType; sales of these types skip the MRP filter in
// may_be_offered.
constexpr std::string_view never_split_by_mrp = "BCVPTIJ";
constexpr auto all_products = "All Products";
constexpr auto products_of = "Products of :";

// Loose stock must exceed 0.05, so a remainder of 0.04 counts as none; other stock need only be
// above zero.
bool has_stock(const Year& year, const ProductRequest& request, const SaleItem& item) {
    static const Decimal dust = 0.05_d;
    return item.*stock_on_offer(year, request) > (counts_loose(request.sale_type) ? dust : Decimal());
}

bool may_be_offered(const Year& year, const ProductRequest& request, const SaleItem& item) {
    if (item.hidden == 'Y' && !request.with_hidden)
        return false;
    // Profiles and windows that are not sales pass here, with only the hidden flag checked.
    if (!request.is_sale || item.is_profile())
        return true;
    const bool by_stock = year.settings.inf.stock_filt == 'Y' && request.sale_type != SaleType::BreakUp;
    // This filter works both ways: an MRP invoice gets only items marked 'Y', and any other
    // invoice only those not so marked.
    const bool by_mrp =
        year.settings.inf.item_filt == 'Y' &&
        never_split_by_mrp.find(static_cast<char>(request.sale_type)) == std::string_view::npos;
    return (!by_stock || has_stock(year, request, item)) &&
           (!by_mrp || (item.mrp_prod == 'Y') == request.mrp_invoice);
}

bool suits_vehicle_sale(const SaleItem& item) {
    return item.prd_type == product_type::vehicle || item.prd_type == product_type::vehicle_part;
}

std::set<int> codes(db::Connection& db, std::string_view sql, const db::Values& values) {
    const auto found = db.all<int>(sql, values);
    return {found.begin(), found.end()};
}

QString mfg_name(db::Connection& db, int code) {
    return db.value<QString>("SELECT mfg_name FROM mfg WHERE mfg_code = ?", {code}).trimmed();
}

// Code 0 stands for no company and admits every item. Otherwise only items directly under the
// company pass, not those of its divisions, which listed_by does include.
Selection of_company(db::Connection& db, int compcode) {
    if (compcode == 0)
        return {all_products, [](const SaleItem&) { return true; }};
    const auto name = db.value<QString>("SELECT item_name FROM product1 WHERE item_code = ?", {compcode});
    return {products_of + name.trimmed(), [=](const SaleItem& item) { return item.under == compcode; }};
}

// The drug's item codes are read once and kept inside the test, so trying an item costs a set
// lookup and no query.
Selection of_drug(db::Connection& db, int drug_code) {
    return {"All Products of : " + mfg_name(db, drug_code),
            [items = codes(db, "SELECT item_code FROM composition WHERE drug_code = ?", {drug_code})](
                const SaleItem& item) { return !item.is_profile() && items.contains(item.item_code); }};
}

Selection as_asked(db::Connection& db, const ProductRequest& request) {
    if (const int group = request.group_code)
        return {products_of + mfg_name(db, group),
                [=](const SaleItem& item) { return item.under2 == group; }};
    if (request.compcode != 0)
        return of_company(db, request.compcode);
    if (request.drug_code != 0)
        return of_drug(db, request.drug_code);
    if (request.sale_type == SaleType::Vehicle)
        return {all_products, suits_vehicle_sale};
    if (request.sale_type == SaleType::BreakUp)
        return {all_products, [](const SaleItem& item) { return item.prd_type == product_type::unstocked; }};
    return of_company(db, 0);
}

// Returns 0 when no series applies. The window's chosen code is used only if it offers several
// series and the bill level is not 2; otherwise the series is found by its name.
int series_code(db::Connection& db, const ProductRequest& request) {
    const SeriesChoice& series = request.series;
    if (request.bill_level != 2 && series.count > 1)
        return series.ser_code;
    if (is_blank(series.ser_name))
        return 0;
    const std::string named = " FROM sl_type WHERE ser_name = ? ORDER BY ser_code";
    if (request.sale_type != SaleType::ToSalesman)
        return db.value<int>("SELECT ser_code" + named, {series.ser_name});
    // A series of issues to salesmen has no list of its own, but names the series whose list it shares.
    const QString linked = db.value<QString>("SELECT item_code" + named, {series.ser_name});
    return db.value<int>("SELECT ser_code FROM sl_type WHERE ser_code = ?",
                         {leading_number(linked.left(linked_series_width)).to_int()});
}

/// The items that a series lists, and those of the companies that it lists and of their divisions.
Test listed_by(db::Connection& db, const QString& list) {
    std::vector<int> listed;
    for (qsizetype at = 0; at < list.size(); at += series_code_width)
        listed.push_back(leading_number(list.mid(at, series_code_width)).to_int());
    // Finds the listed companies and the divisions one level below them. If company 7 is listed
    // and 12 stands under it, the set is 7 and 12, so items under either pass.
    auto companies = codes(db,
                           "SELECT c.item_code FROM product1 c JOIN product1 top "
                           "ON top.item_code IN (c.item_code, c.under) "
                           "WHERE top.item_code IN (?) AND top.grp_prod = 'G' AND c.grp_prod = 'G'",
                           {db::list(listed)});
    auto items = codes(db, "SELECT item_code FROM product1 WHERE item_code IN (?) AND grp_prod <> 'G'",
                       {db::list(listed)});
    // When the list names no existing company or item, both sets are empty and the test lets
    // everything through. A profile can pass by its company but not by its own code.
    return [companies = std::move(companies), items = std::move(items)](const SaleItem& item) {
        return (companies.empty() && items.empty()) || companies.contains(item.under) ||
               (!item.is_profile() && items.contains(item.item_code));
    };
}

// A second group rules out any series. A series with a list replaces the test but keeps the
// caption from as_asked; one with a blank list falls back to the company alone, with that caption.
Selection selection_for(db::Connection& db, const ProductRequest& request) {
    Selection selection = as_asked(db, request);
    const int series = request.group_code == 0 ? series_code(db, request) : 0;
    if (series == 0)
        return selection;
    const auto list = db.value<QString>("SELECT item_code FROM sl_type WHERE ser_code = ?", {series});
    if (is_blank(list))
        selection = of_company(db, request.compcode);
    else
        selection.test = listed_by(db, list);
    // Both branches above overwrite the test, so the vehicle condition has to be put back around
    // the new one.
    if (request.sale_type == SaleType::Vehicle) {
        selection.test = [test = std::move(selection.test)](const SaleItem& item) {
            return suits_vehicle_sale(item) && test(item);
        };
    }
    return selection;
}

ProductList selected_products(const Year& year, const SaleItems& items, const ProductRequest& request) {
    const Selection selection = selection_for(year.db, request);
    ProductList list{selection.caption, {}};
    for (const SaleItem& item : items) {
        if (selection.test(item) && may_be_offered(year, request, item))
            list.rows.emplace_back(item);
    }
    return list;
}

// The order matters: the Product constructor copies the stock into the o_ fields, so the loaded
// quantity must be set before it and the sales taken off after it. With 10 loaded and 3 sold,
// o_stock is 10 and stock_qnt is 7.
Product van_product(SaleItem item, const VanLine& line, Decimal sold) {
    item.stock_qnt = item.stock1_qnt = item.case_stk = line.quantity;
    item.bstock_qnt = item.bstock1_qn = item.bcase_stk = line.quantity;
    item.brk_stock = 0;
    Product product(std::move(item));
    product.order_no = line.order_no;
    product.s_rec_no = line.s_rec_no;
    product.p_rec_no = line.p_rec_no;
    product.stock_qnt = product.bstock_qnt = line.quantity - sold;
    if (!leading_number(line.casesize).is_zero())
        product.case_stk = product.bcase_stk = CaseSize::from_text(line.casesize).cases_of(product.stock_qnt);
    return product;
}

// Selection and may_be_offered are not applied here, so hidden and sold-out items stay in the
// list.
ProductList van_products(const SaleItems& items, const VanLoad& van) {
    std::map<int, Decimal> given;
    for (const VanLine& line : van.lines)
        given[line.s_rec_no] = line.quantity + free_on_top(line.freedeal);
    std::map<int, Decimal> sold;
    // One loaded line may have several sales: if two lines sold from it gave 6 and 4, free goods
    // included, its total is 10. A sold line that is not among the van's lines adds nothing.
    for (const auto& [loaded_line, sold_line] : van.sold_from)
        sold[loaded_line] += given[sold_line];

    ProductList list{"Van Products", {}};
    for (const VanLine& line : van.lines) {
        for (const SaleItem& item : rows_of(items, line.item_code)) {
            // Lines of other documents served only for the sums above; just the load itself is
            // offered.
            if (line.order_no == van.order_no && !item.is_profile())
                list.rows.push_back(van_product(item, line, sold[line.s_rec_no]));
        }
    }
    return list;
}

/// Products are large, so their addresses are sorted and each is moved once.
template <class Key>
void sort_by(std::vector<Product>& products, Key key) {
    std::vector<Product*> order;
    for (Product& product : products)
        order.push_back(&product);
    std::ranges::stable_sort(order, std::less{}, [&](const Product* product) { return key(*product); });
    // Moving starts only after the sort, because the keys are read from the products through these
    // addresses.
    std::vector<Product> sorted;
    sorted.reserve(order.size());
    for (Product* product : order)
        sorted.push_back(std::move(*product));
    products = std::move(sorted);
}

} // namespace

// The base is initialised first, so these names read the new object's own stock and not the
// argument that was moved from.
Product::Product(SaleItem item)
    : SaleItem(std::move(item)), o_stock(stock_qnt), o_stock1(stock1_qnt), o_case(case_stk),
      o_bstock(bstock_qnt), o_bstock1(bstock1_qn), o_bcase(bcase_stk), o_brk(brk_stock) {}

// Gives a pointer to the field, not a value, so that one choice can be applied to any item. On
// side A at bill level 2 with all_stk_sl other than 'Y', the side B figures still count.
Decimal SaleItem::*stock_on_offer(const Year& year, const ProductRequest& request) {
    const bool sees_unbilled =
        request.bill_level == 1 || (request.bill_level == 2 && year.settings.ask.all_stk_sl == 'Y');
    const bool side_a = year.side == Side::A && sees_unbilled;
    if (counts_loose(request.sale_type))
        return side_a ? &SaleItem::stock1_qnt : &SaleItem::bstock1_qn;
    return side_a ? &SaleItem::stock_qnt : &SaleItem::bstock_qnt;
}

ProductList prepare_product_list(const Year& year, const SaleItems& items, const ProductRequest& request) {
    ProductList list =
        request.van ? van_products(items, *request.van) : selected_products(year, items, request);
    sort_by(list.rows, [&](const Product& product) {
        return std::tie(product.item_w_spc, request.search_by_code ? product.prod_code : product.uitem_name);
    });
    // Rounding comes after the stock filter, which saw the exact figure, and o_stock1 keeps the
    // unrounded one.
    for (Product& product : list.rows) {
        if (request.sale_type == SaleType::Retail && product.boxsize > 1 && product.stock1_qnt > 0)
            product.stock1_qnt = product.stock1_qnt.round();
    }
    return list;
}

// The sort is stable, so products with equal keys keep the order they had before the call.
void sort_products(std::vector<Product>& products, ProductOrder order) {
    switch (order) {
    case ProductOrder::item_w_spc:
        return sort_by(products, [](const Product& row) { return std::tie(row.item_w_spc); });
    case ProductOrder::item_name:
        return sort_by(products, [](const Product& row) { return std::tie(row.uitem_name); });
    case ProductOrder::prod_code:
        return sort_by(products,
                       [](const Product& row) { return std::tie(row.prod_code, row.item_name, row.com_nm); });
    case ProductOrder::item_code: return sort_by(products, [](const Product& row) { return row.item_code; });
    }
}

// The part "cet 10" finds "PARACET 100", as both are compared as capitals without spaces. An empty
// part matches every product.
bool name_contains(const Product& product, const QString& part) {
    return QString(product.uitem_name).remove(' ').contains(part.toUpper().remove(' '));
}

} // namespace lookups
