#include "salesstmt/ui/statement_print.h"

#include "framework/fields.h"
#include "framework/window.h"
#include "salesstmt/print_columns.h"
#include "salesstmt/printable_view.h"
#include "salesstmt/statement_print.h"
#include "session/session.h"

#include <QSpinBox>

namespace salesstmt {
namespace {

constexpr char dialog_name[] = "frmPrint";
constexpr int most_blocks = 4;

/// `frmPrint`: the columns of the view on screen, the heading and print panels, and "No.of Column :", which
/// sets records side by side at the product level and keeps its value while the window lives.
class StatementPrintDialog : public ui::OutputDialog {
public:
    StatementPrintDialog(Session& session, QWidget* over)
        : OutputDialog(session,
                       ui::OutputSpec{.name = dialog_name,
                                      .title = "Printing Criteria",
                                      .files = {"PRODSLSTMT", "PRODSLSTMT", "PRD_SL_STMT"},
                                      .with_tax_numbers = false,
                                      .heading_caption = "Page Heading Setting",
                                      .preview = {.title = "Print Preview", .points = 9},
                                      .click_picks_column_first = true,
                                      .starts_on_ok = true},
                       over),
          blocks_(new QSpinBox) {
        blocks_->setObjectName("SPNCOL");
        blocks_->setRange(1, most_blocks);
        rows_ = add_criteria(new ui::FieldRows);
        rows_->add("No.of Column :", blocks_);
        connect(blocks_, &QSpinBox::valueChanged, this, [this] { set_text_width(width_of(columns())); });
    }

    /// Offers the view's columns; the column count only at the product level. The view outlives the dialog's
    /// showing.
    void offer(const PrintableView& view, ReportColumns columns) {
        view_ = &view;
        product_level_ = view.view_code == "11";
        blocks_->setVisible(product_level_);
        if (QWidget* caption = rows_->caption_of(blocks_))
            caption->setVisible(product_level_);
        set_columns(std::move(columns), [this](const ReportColumns& shown) { return width_of(shown); });
    }

    int blocks() const { return product_level_ ? blocks_->value() : 1; }

    /// The view is gone once its print is over.
    void forget_view() { view_ = nullptr; }

private:
    int width_of(const ReportColumns& shown) const {
        return view_ ? print_width(*view_, shown, blocks()) : 0;
    }

    const PrintableView* view_ = nullptr;
    QSpinBox* blocks_;
    ui::FieldRows* rows_ = nullptr;
    bool product_level_ = false;
};

/// The window's dialog, made at its first print.
StatementPrintDialog& dialog_of(ui::Form& over) {
    QWidget* keeper = &over;
    for (QWidget* parent = over.parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<ui::Window*>(parent)) {
            keeper = parent;
            break;
        }
    if (auto* kept = keeper->findChild<StatementPrintDialog*>(dialog_name))
        return *kept;
    auto* made = new StatementPrintDialog(over.session(), keeper);
    // Owned by the window, so that it lasts as long as the window and goes with it.
    made->setParent(keeper, made->windowFlags());
    return *made;
}

} // namespace

void print_statement(ui::Form& over, const PrintableView& view, ui::Purpose purpose) {
    Session& session = over.session();
    StatementPrintDialog& dialog = dialog_of(over);
    const ReportColumns catalogue = load_report_columns(session.db(), view.prog_name, view.view_code,
                                                        default_print_columns(view.mode, view.view_code));
    dialog.offer(view, offered_columns(catalogue, view, session.context()));
    dialog.run(purpose, [&](platform::Printout& out) {
        StatementPrint print{.columns = dialog.columns(), .blocks = dialog.blocks()};
        if (has_bill_detail(view))
            print.bills = read_bill_detail(session.db(), session.year().side, view.bill_detail);
        compose_statement(out, view, print, session.context());
        return true;
    });
    dialog.forget_view();
}

} // namespace salesstmt
