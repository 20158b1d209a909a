#pragma once

#include "framework/choices.h"
#include "framework/output/output_dialog.h"
#include "stock/printouts/layouts.h"
#include "stock/statement/options.h"

namespace ui {
class CheckField;
class ChoiceField;
} // namespace ui

namespace stock {

/// The four printouts of a statement.
enum class PrintLayout { CompanyWise = 1, ProductDetail = 3, ProductSummary = 4, Profit = 5 };

/// The statement on the screen.
struct ShownStatement {
    const QString& rpt_type;
    const StatementOptions& options;
    const std::vector<StatementRow>& batches;
    const std::vector<StatementRow>& items;
    const std::vector<CompanyTotal>& companies;
    const std::vector<ImmovableRow>& immovable;
    const Figures& batches_total;
    const Figures& items_total;
};

/// Asks which printout is wanted, and how, and delivers it.
class PrintDialog : public ui::OutputDialog {
public:
    PrintDialog(Session& session, QWidget* report);

    /// Shows the dialog with the `proposed` layout chosen.
    void print_statement(const ShownStatement& shown, PrintLayout proposed);

private:
    void follow_layout();
    SummaryLayout summary_layout(const ShownStatement& shown) const;
    void stk_prn(platform::Printout& out, const ShownStatement& shown) const;

    ui::EnumField<PrintLayout>* layout_;
    ui::ChoiceField* side_by_side_;
    ui::CheckField *fresh_page_, *invoices_, *expired_, *immovable_;
    bool is_trial_ = false;
};

} // namespace stock
