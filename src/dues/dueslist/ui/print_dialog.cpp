/*
 * Lets the user choose how a dues list is laid out, then prints it through the output dialog it
 * extends. The choices decide which ticks show and, while a list is being delivered, the text
 * width. They are read again when the output is written, so changes made until then count.
 */
#include "dues/dueslist/ui/print_dialog.h"

#include "framework/fields.h"

#include <QBoxLayout>

namespace dues {

using namespace ui;

DuesPrintDialog::DuesPrintDialog(Session& session, QWidget* report)
    : OutputDialog(session,
                   {.name = "frmPrint",
                    .title = "Printing Criteria",
                    .files = {"DUES_LST", "DUES_LST", "DUES_LST"},
                    .heading_in_session = true},
                   report) {
    auto* rows = add_criteria(new FieldRows);
    // The ticks of the chosen style stand beside the style choice, the detail or summary under it.
    style_ = rows->add("", new OptionField("optStyle", {{"Style1", 0}, {"Style2", 1}}));
    with_bill_no_ = rows->beside("", new CheckField("ChkWithBillNo", "With Bill No.", true));
    with_total_ = rows->beside("", new CheckField("ChkWithTotal", "With Total", true));
    with_due_date_ = rows->beside("", new CheckField("ChkWithDueDate", "With Due Date", true));
    with_balance_ = rows->beside("", new CheckField("ChkWithBalance", "With Balance", true));
    with_over_days_ = rows->beside("", new CheckField("ChkWithOverDay", "With Over Days", true));
    part_ = rows->add("", new OptionField("Optiongroup1", {{"Detail", 0}, {"Summary", 1}}));
    for (OptionField* choice : {style_, part_})
        choice->on_change([this] { follow_choices(); });
    // Sets the first visibility of the ticks; no list is held yet, so the width is left alone.
    follow_choices();
}

// Hidden ticks are reported too: with Summary chosen, `with_total` still carries its last tick.
DuesPrintOptions DuesPrintDialog::options() const {
    return {.summary = part_->index() == 1,
            .style = style_->index() == 1 ? PrintStyle::Style2 : PrintStyle::Style1,
            .with_bill_no = with_bill_no_->isChecked(),
            .with_total = with_total_->isChecked(),
            .with_over_days = with_over_days_->isChecked(),
            .with_due_date = with_due_date_->isChecked(),
            .with_balance = with_balance_->isChecked()};
}

// Detail in Style1 offers bill number and total, Detail in Style2 due date and balance; over days
// goes with both, and Summary hides all five.
void DuesPrintDialog::follow_choices() {
    const bool detail = part_->index() == 0;
    const bool first_style = style_->index() == 0;
    with_bill_no_->setVisible(detail && first_style);
    with_total_->setVisible(detail && first_style);
    with_due_date_->setVisible(detail && !first_style);
    with_balance_->setVisible(detail && !first_style);
    with_over_days_->setVisible(detail);
    if (dues_)
        set_text_width(print_width(*dues_, options()));
}

void DuesPrintDialog::deliver(Purpose purpose, const Dues& dues, const DuesPrintTitles& titles) {
    // Must be set before `follow_choices`, which measures the width only when a list is held.
    dues_ = &dues;
    follow_choices();
    run(purpose, [&](platform::Printout& out) {
        print_dues(out, dues, options(), titles);
        return true;
    });
    // The list belongs to the caller, so the pointer is not kept past this delivery.
    dues_ = nullptr;
}

} // namespace dues
