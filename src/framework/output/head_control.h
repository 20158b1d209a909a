#pragma once

#include "framework/fields.h"
#include "platform/print_setup.h"

class QToolButton;

namespace ui {

class Form;

/// "Report Heading Setting": which heading lines and rules a report gets. It folds up to its caption, and a
/// click on that, or Alt+H, opens it.
class HeadControl : public QWidget {
public:
    explicit HeadControl(Form& form);

    void set_opened(bool opened);
    /// The caption that the panel folds up to.
    void set_caption(const QString& caption);
    platform::HeadingOptions options() const;
    /// Hides "With TIN(VAT)", and leaves both the tax and the licence number out of the heading.
    void leave_out_tax_numbers();

private:
    void follow_firm_name();

    QToolButton* arrow_;
    QWidget* ticks_;
    CheckField* firm_name_;
    CheckField* with_address_;
    CheckField* on_each_page_;
    CheckField* row_line_;
    CheckField* line_between_;
    CheckField* with_tin_;
    bool with_dl_no_; ///< "With D.L.No." follows the company's setting alone
};

} // namespace ui
