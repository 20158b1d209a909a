#pragma once

#include "dues/dueslist/print.h"
#include "framework/output/output_dialog.h"

namespace ui {
class CheckField;
class OptionField;
} // namespace ui

namespace dues {

/// "Printing Criteria": the detail in either style or the summary, to print, preview, mail or save.
class DuesPrintDialog : public ui::OutputDialog {
public:
    DuesPrintDialog(Session& session, QWidget* report);

    /// Delivers the list for `purpose`; the choices last until the next time.
    void deliver(ui::Purpose purpose, const Dues& dues, const DuesPrintTitles& titles);

private:
    DuesPrintOptions options() const;
    void follow_choices();

    ui::OptionField* style_;
    ui::OptionField* part_;
    ui::CheckField* with_bill_no_;
    ui::CheckField* with_total_;
    ui::CheckField* with_over_days_;
    ui::CheckField* with_due_date_;
    ui::CheckField* with_balance_;
    const Dues* dues_ = nullptr;
};

} // namespace dues
