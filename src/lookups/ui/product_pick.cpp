/*
 * Stacks a caption and two grids in one widget and shows one grid at a time: listing companies
 * hides the products, and listing products hides the companies. The last request and order are
 * kept as members, so a refresh from a master repeats the same query and sorting. Server reads run
 * inside reported(), so a db::Error ends the filling but not the switch of grids that follows it.
 */
#include "lookups/ui/product_pick.h"

#include "framework/fields.h"
#include "lookups/refresh.h"
#include "lookups/ui/reported.h"
#include "session/session.h"
#include "session/year.h"

#include <QVBoxLayout>

namespace lookups {
namespace {

using ui::BlankWhenZero;
using ui::Chars;

constexpr Picture figure{"99999999.99"};

// Identifies a row across refreshes. The item code alone would not do, as rows of one item may
// differ in profile, alias, pack or s_rec_no.
auto row_key(const Product& row) {
    return std::tuple(row.item_code, row.is_profile(), row.is_alias, row.idprod_pack, row.s_rec_no);
}

ui::Columns<ProductGroup> company_columns() {
    return {{"Company", &ProductGroup::comp_name, Chars{40}}, {"Code", &ProductGroup::comp_nm_cd, Chars{10}}};
}

// The stock column takes its field as a parameter, because the request decides which stock figure
// is on offer.
ui::Columns<Product> product_columns(Decimal SaleItem::*stock) {
    return {
        {"Product", &Product::item_name, Chars{30}},
        {"Pack", &Product::packsize, Chars{8}},
        {"Code", &Product::prod_code, Chars{9}},
        {"Company", &Product::com_nm, Chars{22}},
        {"Rack", &Product::rack, Chars{6}},
        {"Rate", &Product::rate1, Chars{9}, figure, BlankWhenZero},
        {"M.R.P.", &Product::mrp1, Chars{9}, figure, BlankWhenZero},
        {"Stock", stock, Chars{10}, figure, BlankWhenZero},
    };
}

} // namespace

ProductPick::ProductPick(Session& session)
    : session_(session), caption_(ui::value_label("lblList")),
      companies_(new ui::Grid<ProductGroup>("grdCompany", company_columns())),
      products_(new ui::Grid<Product>("grdProduct", product_columns(&SaleItem::stock_qnt))) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(caption_);
    for (ui::GridView* grid : std::initializer_list<ui::GridView*>{companies_, products_}) {
        grid->look_like_list();
        layout->addWidget(grid, 1);
        // Both grids start hidden, so the callbacks below read nothing until a list has been asked
        // for.
        grid->hide();
    }

    follow(session, this, {MasterList::company}, [this] {
        // isHidden() tells whether this grid itself was hidden, so a shown grid is still refreshed
        // while its window is not on screen.
        if (!companies_->isHidden())
            company_list();
    });
    follow(session, this, {MasterList::second_group, MasterList::item, MasterList::rate_control}, [this] {
        if (!products_->isHidden())
            read_products();
    });
    follow(session, this, {MasterList::purchase}, [this] {
        if (!companies_->isHidden() || !products_->isHidden())
            read_products();
    });
}

void ProductPick::company_list() {
    reported(session_,
             [&] { companies_->update_rows(create_company_sale(session_.db()), &ProductGroup::compcode); });
    caption_->setText("Companies");
    companies_->show();
    products_->hide();
}

void ProductPick::prepare_product_list(const ProductRequest& request) {
    request_ = request;
    // The old rows go first: if the read below fails, the grid stays empty instead of showing
    // another request's products. The old search text goes too, or it would narrow the new list.
    products_->set_rows({});
    products_->set_filter({});
    products_->set_columns(product_columns(stock_on_offer(session_.year(), request)));
    read_products();
}

void ProductPick::order_by(ProductOrder order) {
    order_ = order;
    std::vector<Product> rows = products_->rows();
    sort_products(rows, order);
    products_->update_rows(std::move(rows), row_key);
}

void ProductPick::search_part(const QString& part) {
    // The text is captured by value, since the grid keeps using the filter after this call has
    // returned.
    products_->set_filter([part](const Product& product) { return name_contains(product, part); });
}

void ProductPick::read_products() {
    reported(session_, [&] {
        // The namespace is spelled out because the member function of the same name would hide the
        // free one. If this throws, the caption and rows stay as they were.
        ProductList list = lookups::prepare_product_list(session_.year(), mslprdsl(session_), request_);
        sort_products(list.rows, order_);
        caption_->setText(list.caption);
        products_->update_rows(std::move(list.rows), row_key);
    });
    products_->show();
    companies_->hide();
}

} // namespace lookups
