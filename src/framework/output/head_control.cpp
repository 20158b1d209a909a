/*
 * Builds a foldable panel of tick boxes that start from the 'Y' settings in the session's context,
 * and turns them into heading options on request. The constructor makes the ticks, gives the arrow
 * button and Alt+H one shared toggle, and ends with the panel folded. Folding and hiding leave the
 * ticks' state alone, so options() gives the same answer whether the panel is open or shut.
 */
#include "framework/output/head_control.h"

#include "framework/form.h"
#include "session/session.h"
#include "session/year.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

HeadControl::HeadControl(Form& form) : arrow_(new QToolButton), ticks_(new QWidget) {
    setObjectName("headcontrol");
    const auto& ac = form.session().context().ac;
    auto* grid = new QGridLayout(ticks_);
    grid->setContentsMargins(8, 0, 0, 4);
    constexpr int across = 3;
    grid->setColumnStretch(across, 1);
    // The cell follows from how many ticks the grid already holds. With three across, the fifth
    // finds a count of 4 and lands in row 1, column 1, so the order of the calls below is the
    // order on the screen.
    const auto add_tick = [grid](const char* name, const char* caption, char setting) {
        auto* tick = new CheckField(name, caption, setting == 'Y');
        grid->addWidget(tick, grid->count() / across, grid->count() % across);
        return tick;
    };
    firm_name_ = add_tick("chkCompName", "Print Firm Name", ac.firm_nm_rpt);
    with_address_ = add_tick("chkWithAddress", "With Address", ac.firm_add_rpt);
    on_each_page_ = add_tick("chkOnEachPage", "On Each Page", ac.firm_nm_each_page);
    row_line_ = add_tick("chkRowLine", "Row Line", ac.hor_line_rpt);
    line_between_ = add_tick("chkLineBetween", "Line Between", ac.ver_line_rpt);
    with_tin_ = add_tick("ChkTINVAT", "With TIN(VAT)", ac.firm_tin_vat_rpt);
    with_dl_no_ = ac.firm_dlno_rpt == 'Y';
    firm_name_->on_change([this] { follow_firm_name(); });

    arrow_->setObjectName("LblCaption");
    arrow_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    arrow_->setAutoRaise(true);
    arrow_->setFocusPolicy(Qt::NoFocus);
    const Action toggle = [this] {
        // isHidden() reads the panel's own flag, whereas isVisible() would also be false while the
        // window around it is not shown.
        set_opened(ticks_->isHidden());
        if (!ticks_->isHidden())
            firm_name_->setFocus();
    };
    connect(arrow_, &QToolButton::clicked, this, toggle);
    form.bind(QKeySequence("Alt+H"), toggle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(arrow_, 0, Qt::AlignLeft);
    layout->addWidget(ticks_);
    set_caption("Report Heading Setting");
    follow_firm_name();
    set_opened(false);
}

void HeadControl::set_caption(const QString& caption) { arrow_->setText(caption + "  (Alt+H)"); }

void HeadControl::set_opened(bool opened) {
    ticks_->setVisible(opened);
    arrow_->setArrowType(opened ? Qt::UpArrow : Qt::DownArrow);
}

// The two ticks keep their state while hidden: they come back as they were, and options() goes on
// reporting them meanwhile.
void HeadControl::follow_firm_name() {
    with_address_->setVisible(firm_name_->isChecked());
    on_each_page_->setVisible(firm_name_->isChecked());
}

void HeadControl::leave_out_tax_numbers() {
    // Hiding is not enough, as options() reads the tick even when it does not show.
    with_tin_->setChecked(false);
    with_tin_->hide();
    with_dl_no_ = false;
}

platform::HeadingOptions HeadControl::options() const {
    return {.firm_name = firm_name_->isChecked(),
            .with_address = with_address_->isChecked(),
            .on_each_page = on_each_page_->isChecked(),
            .row_line = row_line_->isChecked(),
            .line_between = line_between_->isChecked(),
            .with_tin = with_tin_->isChecked(),
            .with_dl_no = with_dl_no_};
}

} // namespace ui
