#include "books/ui/cash_register_window.h"

#include "framework/output/report_layout.h"
#include "session/colours.h"
#include "session/session.h"

namespace books {

ui::FieldRows* CashRegisterWindow::add_criteria(const ui::FormSpec& spec) {
    register_form_ = add_form(spec);
    auto* criteria = register_form_->add(new ui::FieldRows);
    dates_ = criteria->add("Date From :", new ui::DateRange(ui::year_rules(session(), ui::TypedYear::MovedIn),
                                                            ui::RangeFill::MonthEnd));
    dates_->from_box()->setObjectName("txtDtFrom");
    dates_->to_box()->setObjectName("txtDtTo");
    party_ = criteria->add(
        "Party :", new ui::ChoiceField("cboParty", {{"All", 0}, {"With TIN", 1}, {"Without TIN", 2}}));
    return criteria;
}

void CashRegisterWindow::show_totals(ui::Grid<RegisterRow>* by_date) {
    const QColor total = ui::from_stored(session().colours().rpt_fore.grd_child_cbook);
    by_date->style_rows([total](const RegisterRow& row) {
        return row.is_total ? ui::RowStyle{.fore = total} : ui::RowStyle{};
    });
    footer_ = register_form_->add(new ui::GridFooter(by_date));
    total_under(by_date);
}

void CashRegisterWindow::total_under(const ui::GridView* grid) {
    footer_->follow(grid);
    footer_->place(total_, 0, grid->column_count() - 1);
}

ui::HotKey* CashRegisterWindow::add_search_key(const QString& tip) {
    ui::HotKey* key = register_form_->add_hot_key(Qt::Key_F7, "Search", [this] {
        open_over(filter_form_);
        amount_->setFocus();
    });
    key->setToolTip(tip);
    return key;
}

void CashRegisterWindow::add_filter_form(std::function<void()> apply) {
    filter_form_ = add_form({"frmFilter", "Search", ui::Look::CashBook});
    auto* fields = filter_form_->add(new ui::FieldRows);
    amount_ = fields->add("Amount  :", new ui::NumberField("TxtAmt", {.digits = 7, .blank_when_zero = true}));
    test_ = fields->add("Criteria  :",
                        new ui::ChoiceField("cboCriteria", {{"Greater Than", 0}, {"Less Than", 1}}));
    const auto close_and_apply = [this, apply = std::move(apply)] {
        filter_form_->dismiss();
        apply();
    };
    filter_form_->add_button(ui::cmdok, close_and_apply);
    filter_form_->chain().on_key(amount_, Qt::Key_Return, close_and_apply);
}

void CashRegisterWindow::gather_on_criteria(std::function<void()> gather) {
    for (ui::DateBox* box : {dates_->from_box(), dates_->to_box()})
        register_form_->chain().on_leave(box, [gather](ui::Leave leave) {
            if (leave.confirmed())
                gather();
        });
    party_->on_change(register_form_->guard(gather));
}

void CashRegisterWindow::gather_once(std::function<void()> gather) {
    register_form_->on_activate(register_form_->guard([this, gather = std::move(gather)] {
        if (!gathered_) {
            gathered_ = true;
            gather();
        }
    }));
}

void CashRegisterWindow::print_register(const QString& heading, const RegisterPrint& lines) {
    ui::ReportLayout report{
        .heading = heading, .qualifier = lines.qualifier, .columns = lines.columns, .width = lines.width};
    for (const RegisterPrint::Line& line : lines.lines)
        report.lines.push_back({line.text, line.is_total});
    ui::show_report_layout(session(), report, this);
}

} // namespace books
