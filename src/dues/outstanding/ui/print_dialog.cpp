/*
 * Adds the outstanding's own print options to the output dialog and hands the result to
 * print_outstanding. deliver keeps the caller's request in last_, and chosen lays the state of the
 * fields over a copy of it, first for the text width and again when the output is made. Switching
 * the layout, the period detail or the cheque number works the width out anew. print_summary needs
 * none of this: it shows the lines that summary_print has made.
 */
#include "dues/outstanding/ui/print_dialog.h"

#include "framework/fields.h"
#include "framework/output/delivery.h"
#include "framework/output/report_layout.h"
#include "session/session.h"

#include <QBoxLayout>

namespace outstanding {

PrintCriteria::PrintCriteria(Session& session, QWidget* report, bool suppliers, bool cheques)
    : OutputDialog(session,
                   {.name = "frmReportCriteria",
                    .title = "Report Criteria",
                    .files = {"OUTSTANDING", "OUTSTANDING", "OUTSTANDING"},
                    .heading_in_session = true},
                   report),
      suppliers_(suppliers), cheques_(cheques) {
    auto* rows = add_criteria(new ui::FieldRows);
    style_ = rows->add("", new ui::OptionField("optStyle", {{"Style1", 0}, {"Style2", 1}}));
    period_detail_ = rows->add("", new ui::CheckField("chkPeriodDetail", "With Period wise Detail"));
    cheque_ = rows->beside("", new ui::CheckField("chqno", "With Cheque Number", cheques));
    style2_options_ = add_criteria(new QWidget);
    auto* options = new QHBoxLayout(style2_options_);
    options->setContentsMargins({});
    bill_no_ = new ui::CheckField("chkBillNo", "With Bill No.");
    date_ = new ui::CheckField("chkDate", "With Date");
    total_ = new ui::CheckField("chkTotal", "With Total");
    blank_column_ = new ui::CheckField("ChkWithBlankColumn", "With Blank Column");
    for (QWidget* box : std::initializer_list<QWidget*>{bill_no_, date_, total_, blank_column_})
        options->addWidget(box);
    options->addStretch();
    style_->setVisible(!suppliers);
    cheque_->setVisible(suppliers);
    style_->on_change([this] {
        // The tick must go before follow_style hides the box for Style2: chosen copies it under
        // either style, so a hidden tick would still reach the request.
        period_detail_->setChecked(false);
        follow_style();
    });
    period_detail_->on_change([this] { set_text_width(print_width(chosen(last_))); });
    cheque_->on_change([this] { set_text_width(print_width(chosen(last_))); });
    // Stands last because chosen reads all the fields, which must exist by then. last_ is still
    // the empty request here, so this width is provisional until deliver sets it again.
    follow_style();
}

void PrintCriteria::follow_style() {
    const bool style2 = style_->index() == 1;
    period_detail_->setVisible(!style2);
    cheque_->setVisible(!style2 && suppliers_);
    style2_options_->setVisible(style2);
    set_text_width(print_width(chosen(last_)));
}

PrintRequest PrintCriteria::chosen(PrintRequest request) const {
    // Suppliers have no choice of style, so they get Style1 whatever the hidden option holds.
    request.style = style_->index() == 1 && !suppliers_ ? PrintStyle::Style2 : PrintStyle::Style1;
    request.period_detail = period_detail_->isChecked();
    request.with_cheque = suppliers_ && cheque_->isChecked();
    request.with_bill_no = bill_no_->isChecked();
    request.with_date = date_->isChecked();
    request.with_total = total_->isChecked();
    request.with_blank_column = blank_column_->isChecked();
    return request;
}

void PrintCriteria::deliver(ui::Purpose purpose, const PrintRequest& request,
                            const std::vector<OutstandingRow>& shown,
                            const std::vector<OutstandingRow>& all) {
    last_ = request;
    // Every way in starts with the cheque column as the company's setting has it.
    cheque_->setChecked(cheques_);
    // Comes after the tick above, since with_cheque is part of the request that the width is
    // worked out from.
    set_text_width(print_width(chosen(last_)));
    // The callback refers to shown and all without copying them, so it must not be called after
    // deliver has returned. It asks chosen again to pick up options changed since the width was
    // set.
    run(purpose, [&](platform::Printout& out) {
        const PrintRequest print = chosen(last_);
        print_outstanding(out, print, print.style == PrintStyle::Style2 ? all : shown);
        return true;
    });
}

void print_summary(Session& session, const PrintRequest& request, const std::vector<SummaryRow>& summary,
                   QWidget* over) {
    const SummaryPrint print = summary_print(request, summary);
    ui::ReportLayout report{.heading = print.heading,
                            .qualifier = print.qualifier,
                            .more = {print.as_on},
                            .columns = print.columns,
                            .width = print.width};
    // Each text becomes a line with a single cell.
    for (const QString& line : print.lines)
        report.lines.push_back({line});
    ui::show_report_layout(session, report, over);
}

} // namespace outstanding
