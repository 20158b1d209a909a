#pragma once

#include "lookups/sale_items.h"
#include "session/codes.h"

#include <map>
#include <optional>

namespace lookups {

/// A row of a window's product list. The window may change its stock as lines are entered.
struct Product : SaleItem {
    explicit Product(SaleItem item);

    /// The stock as it stood when the list was made.
    Decimal o_stock, o_stock1, o_case, o_bstock, o_bstock1, o_bcase, o_brk;
    /// Of a van's product: the load, its line, and the batch that was loaded.
    int order_no = 0, s_rec_no = 0, p_rec_no = 0;
};

/// A line of a van's load, or of a bill that was sold from it.
struct VanLine {
    int order_no = 0;
    int s_rec_no = 0;
    int item_code = 0;
    int p_rec_no = 0;
    Decimal quantity = {};
    QString freedeal = {}; ///< free goods; a deal such as "10+1" adds nothing to the quantity
    QString casesize = {};
};

/// What a van took out and what it has sold.
struct VanLoad {
    int order_no = 0; ///< the document of the load
    std::vector<VanLine> lines = {};
    std::multimap<int, int> sold_from = {}; ///< from a line of the load to each line sold from it
};

/// The bill series of a window, which may limit its products.
struct SeriesChoice {
    QString ser_name = {};
    int count = 0;    ///< how many series the window offers
    int ser_code = 0; ///< the one chosen among several
};

/// Which products a window offers. Of van, second group, company and drug the first that is given counts.
struct ProductRequest {
    SaleType sale_type = SaleType::Ordinary;
    bool is_sale = false; ///< only a sale goes by the company's stock and MRP filters
    bool mrp_invoice = false;
    int bill_level = 0;
    bool with_hidden = false;
    bool search_by_code = false; ///< products of one name come in the order of their codes
    SeriesChoice series = {};
    std::optional<VanLoad> van = {};
    int group_code = 0;
    int compcode = 0;
    int drug_code = 0;
};

/// The stock figure that counts for a window: of its side, and in its unit.
Decimal SaleItem::*stock_on_offer(const Year& year, const ProductRequest& request);

/// What `prepare_product_list` finds.
struct ProductList {
    QString caption;
    std::vector<Product> rows; ///< in the order of `item_w_spc`
};

/// Selects a window's products from the sale item list.
ProductList prepare_product_list(const Year& year, const SaleItems& items, const ProductRequest& request);

/// The orders in which products are searched.
enum class ProductOrder { item_w_spc, item_name, prod_code, item_code };

/// Puts the products into another order.
void sort_products(std::vector<Product>& products, ProductOrder order);

/// Whether the name holds that text anywhere, whatever the letter case and the spaces.
bool name_contains(const Product& product, const QString& part);

} // namespace lookups
