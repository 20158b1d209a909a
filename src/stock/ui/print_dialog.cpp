/*
 * Asks for one of four layouts and its options, then draws that printout from a statement that is
 * already computed. follow_layout ties the fields together: when the layout or the number of
 * products in a line changes, it enables the fields that matter and sets the columns or the width.
 * stk_prn reads the fields again when the output is drawn, so a layout has to be handled in both
 * methods.
 */
#include "stock/ui/print_dialog.h"

#include "framework/fields.h"
#include "session/session.h"
#include "session/year.h"
#include "stock/printouts/prepared_lines.h"

namespace stock {

using namespace ui;

namespace {

/// Under this name the company keeps its choice of columns.
constexpr const char* prog_name = "STOCK REPORT";

/// A new company prints the quantities and values, but not the narrow columns of returns.
ReportColumns default_columns() {
    ReportColumns columns;
    for (const OptionalColumn& column : company_wise_columns())
        columns.push_back({column.key, column.caption, column.caption, column.width, column.is_usual});
    return columns;
}

QStringList ticked_keys(const ReportColumns& columns) {
    QStringList keys;
    for (const platform::PrintColumn& column : printed_columns(columns))
        keys << column.key;
    return keys;
}

// Takes the length of the heading as the width, so it works for a table without rows as well.
int width_of(const PreparedLines& prepared) { return static_cast<int>(prepared.thead.size()); }

} // namespace

PrintDialog::PrintDialog(Session& session, QWidget* report)
    : OutputDialog(session, {.name = "FrmPrintCriteria", .files = {"STOCK", "STOCK", "STOCK"}}, report) {
    auto* rows = add_criteria(new FieldRows);
    layout_ =
        rows->add("Printout :",
                  new EnumField<PrintLayout>("cmbLayout", {{"Product Summary", PrintLayout::ProductSummary},
                                                           {"Product Detail", PrintLayout::ProductDetail},
                                                           {"Company Wise", PrintLayout::CompanyWise},
                                                           {"Stock And Profit", PrintLayout::Profit}}));
    side_by_side_ = rows->beside("Products In A Line :", new ChoiceField("cmbNoOfCol", {{"1", 1}, {"2", 2}}));
    fresh_page_ = rows->add("", new CheckField("chkEachCompOnFreshPage", "Each Company On Fresh Page"));
    invoices_ = rows->add("Also List :", new CheckField("chkInvDetail", "Invoices"));
    expired_ = rows->beside("", new CheckField("chkExpiredProd", "Expired"));
    immovable_ = rows->beside("", new CheckField("chkImmovableProd", "Immovable"));
    layout_->on_change([this] { follow_layout(); });
    // The number of products in a line changes the width of the summary, so it needs the same
    // update as the layout.
    side_by_side_->on_change([this] { follow_layout(); });
}

void PrintDialog::print_statement(const ShownStatement& shown, PrintLayout proposed) {
    // Has to be set before follow_layout, which disables the appendices for a trial.
    is_trial_ = shown.options.trial != Trial::No;
    layout_->choose(proposed);
    // Called outright because the dialog can be used again: the layout may be the same as last
    // time while is_trial_ has changed.
    follow_layout();
    // The callback holds `shown` by reference, and `shown` is itself made of references, so the
    // caller's rows must outlive the run.
    run(Purpose::Print, [&](platform::Printout& out) {
        stk_prn(out, shown);
        return true;
    });
}

void PrintDialog::follow_layout() {
    const PrintLayout layout = layout_->chosen();
    side_by_side_->setEnabled(layout == PrintLayout::ProductSummary);
    fresh_page_->setEnabled(layout != PrintLayout::CompanyWise);
    for (CheckField* appendix : {invoices_, expired_, immovable_})
        appendix->setEnabled(layout == PrintLayout::ProductSummary && !is_trial_);

    // Only this layout has columns of the user's choice; its width is worked out from the ticked
    // ones.
    if (layout == PrintLayout::CompanyWise)
        return set_columns(
            load_report_columns(session().db(), prog_name, default_columns()),
            [](const ReportColumns& columns) { return company_wise_width(ticked_keys(columns)); });
    // The other layouts have fixed columns, so the list is emptied and a plain width is set
    // instead.
    set_columns({});
    // The lines are prepared from empty rows because width_of needs just the heading. For the
    // summary the wider of products and appendices counts, whether or not an appendix is ticked.
    if (layout == PrintLayout::ProductDetail)
        set_text_width(width_of(detail_lines({}, {}, {})));
    else if (layout == PrintLayout::ProductSummary)
        set_text_width(std::max(width_of(summary_cells({}, {}, {}, side_by_side_->code())), appendix_width));
    else
        set_text_width(profit_line_width);
}

SummaryLayout PrintDialog::summary_layout(const ShownStatement& shown) const {
    // The second figure is the width with one product in a line, measured with 1 even when two
    // stand side by side.
    SummaryLayout layout{side_by_side_->code(), width_of(summary_cells({}, {}, {}, 1))};
    if (invoices_->isChecked())
        layout.appendices.push_back(chk_purchase(session().year(), shown.options, shown.items));
    if (expired_->isChecked())
        layout.appendices.push_back(chk_exp(shown.batches, shown.options.period.to));
    if (immovable_->isChecked())
        layout.appendices.push_back(immv_prod(shown.immovable, shown.options.period.to));
    return layout;
}

void PrintDialog::stk_prn(platform::Printout& out, const ShownStatement& shown) const {
    const std::vector<Section> sections = sections_of(shown.items);
    // A statement with no sections does not count as a single company: the test is for exactly
    // one.
    const PrintOptions options{.rpt_type = shown.rpt_type,
                               .period = shown.options.period,
                               .single_company = sections.size() == 1,
                               .each_on_fresh_page = fresh_page_->isChecked(),
                               .is_breakage = shown.options.subject == Subject::Breakage,
                               .full_page = session().context().ac.full_page == 'Y'};
    switch (layout_->chosen()) {
    case PrintLayout::CompanyWise: return com_spc_prn(out, options, shown.companies, ticked_keys(columns()));
    case PrintLayout::ProductDetail:
        return prd_det_prn(out, options,
                           detail_lines(shown.batches, shown.batches_total, shown.options.unit));
    case PrintLayout::ProductSummary:
        return prd_sum_prn(
            out, options, summary_cells(shown.items, shown.items_total, shown.options, side_by_side_->code()),
            summary_layout(shown));
    case PrintLayout::Profit: return prd_spc_prn(out, options, sections);
    }
}

} // namespace stock
