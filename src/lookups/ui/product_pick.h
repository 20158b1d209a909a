#pragma once

#include "framework/grid.h"
#include "lookups/master_lists.h"
#include "lookups/products.h"

#include <QLabel>

class Session;

namespace lookups {

/// Where an entry window picks its goods: a caption over either the companies or the products.
/// Whichever is shown follows its masters.
class ProductPick : public QWidget {
public:
    explicit ProductPick(Session& session);

    ui::Grid<ProductGroup>& companies() const { return *companies_; }
    ui::Grid<Product>& products() const { return *products_; }

    /// Shows every company.
    void company_list();
    /// Shows the products that the request selects.
    void prepare_product_list(const ProductRequest& request);
    /// Shows the products in another order, also after later refreshes.
    void order_by(ProductOrder order);
    /// Narrows the products to those with that text anywhere in their name; an empty text shows all again.
    void search_part(const QString& part);

private:
    void read_products();

    Session& session_;
    QLabel* caption_;
    ui::Grid<ProductGroup>* companies_;
    ui::Grid<Product>* products_;
    ProductRequest request_;
    ProductOrder order_ = ProductOrder::item_w_spc;
};

} // namespace lookups
