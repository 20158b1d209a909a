#pragma once

#include "dues/outstanding/print.h"
#include "framework/output/output_dialog.h"

namespace ui {
class CheckField;
class OptionField;
} // namespace ui

namespace outstanding {

/// The print criteria of the outstanding: the layout and its options, then the output dialog's panels.
class PrintCriteria : public ui::OutputDialog {
public:
    PrintCriteria(Session& session, QWidget* report, bool suppliers, bool cheques);

    /// Prints, mails or exports the rows as the grid shows them (Style1) or all of them (Style2).
    void deliver(ui::Purpose purpose, const PrintRequest& request, const std::vector<OutstandingRow>& shown,
                 const std::vector<OutstandingRow>& all);

private:
    PrintRequest chosen(PrintRequest request) const;
    void follow_style();

    bool suppliers_;
    bool cheques_; ///< the company records purchases' cheque numbers
    ui::OptionField* style_;
    ui::CheckField* period_detail_;
    ui::CheckField* cheque_;
    QWidget* style2_options_;
    ui::CheckField* bill_no_;
    ui::CheckField* date_;
    ui::CheckField* total_;
    ui::CheckField* blank_column_;
    PrintRequest last_ = {};
};

/// The party summary on pages in a preview, from which the user may print.
void print_summary(Session& session, const PrintRequest& request, const std::vector<SummaryRow>& summary,
                   QWidget* over);

} // namespace outstanding
