#include "salesstmt/ui/statement_view.h"

#include "framework/grid.h"
#include "framework/window.h"
#include "salesstmt/statement.h"

namespace salesstmt {
namespace {

/// `frmSlReport` at its product level.
class ProductLevel : public ui::Form {
public:
    explicit ProductLevel(ui::Window& window)
        : Form(window.session(), {"frmSlReport", "Sale Report", ui::Look::StockStatement, ui::Extent::Full}) {
        add(grid_, 1);
        add_button(ui::cmdback, [this] { dismiss(); });
    }

    void show_statement(std::shared_ptr<const Statement> statement) {
        statement_ = std::move(statement);
        grid_->set_rows(statement_->tprsmr);
    }

private:
    std::shared_ptr<const Statement> statement_;
    ui::Grid<ProductRow>* grid_ = new ui::Grid<ProductRow>(
        "grdReport",
        {{"Name of The Product", &ProductRow::item_name, ui::Chars{30}, ui::Sortable},
         {"Pack", &ProductRow::packsize, ui::Chars{10}},
         {"Company", &ProductRow::com_nm_cd, ui::Chars{8}},
         {"Qnt.", &ProductRow::qnt, ui::Chars{10}, Picture{"9999999.99"}, ui::BlankWhenZero, ui::Summed},
         {"Value", &ProductRow::value, ui::Chars{14}, Picture{"99,99,99,999.99"}, ui::BlankWhenZero,
          ui::Summed},
         {"Ret.Qnt.", &ProductRow::ret_qnt, ui::Chars{10}, Picture{"9999999.99"}, ui::BlankWhenZero,
          ui::Summed},
         {"Ret.Value", &ProductRow::ret_val, ui::Chars{12}, Picture{"99,99,999.99"}, ui::BlankWhenZero,
          ui::Summed},
         {"Stock", &ProductRow::stock, ui::Chars{8}, Picture{"99999999"}, ui::BlankWhenZero}});
};

} // namespace

void open_statement_view(ui::Window& window, std::shared_ptr<const Statement> statement) {
    auto* view = window.findChild<ProductLevel*>("frmSlReport");
    if (!view)
        view = window.adopt(new ProductLevel(window));
    view->show_statement(std::move(statement));
    window.show_form(view);
}

} // namespace salesstmt
