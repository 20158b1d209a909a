/*
 * Runs the options dialog for a printed ledger, confirmation letter or summary. ask() resets the
 * fields for the showing, then names the files and settles the page range before it calls the
 * compose callback. That callback reads the user's choices back through options() and titled().
 * The text width follows the balance tick, and the period heading follows the dates.
 */
#include "ledger/ui/output/print_criteria.h"

#include "ledger/output/print_run.h"
#include "session/session.h"
#include "session/year.h"

#include <QGridLayout>
#include <QTime>

namespace ledger {
namespace {

using namespace ui;

// show_width() switches between these two; the balance tick makes the text 14 wider.
constexpr int text_width = 76;
constexpr int text_width_with_balance = 90;

OutputNames file_names() {
    // At 10:30:05 this gives 37805, so the name is "Ledger37805". Two names made within the same
    // second are equal.
    const int seconds_since_midnight = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    return {"AC_BOOK", "ACC_LED", "Ledger" + QString::number(seconds_since_midnight)};
}

QString period_in_words(QDate from, QDate to) {
    // A null date is an open end. With both null the text is " (up to last entry done) "; with
    // only `from` set it ends in " to Last Entry done ".
    if (from.isNull())
        return to.isNull() ? " (up to last entry done) " : " up to " + dmy_short(to) + " ";
    return " From " + dmy_short(from) + (to.isNull() ? " to Last Entry done " : " to " + dmy_short(to) + " ");
}

} // namespace

PrintCriteria::PrintCriteria(Session& session, QWidget* report)
    : OutputDialog(session, {.stays_open_after_text = true}, report) {
    add_fields();
    add_ticks();
    // The heading is rewritten only when leaving the box is confirmed, so a heading typed by hand
    // stays until then.
    chain().on_leave(dates_->to_box(), [this](Leave leave) {
        if (leave.confirmed())
            show_period();
    });
    with_balance_->on_change([this] { show_width(); });
    on_save([this](db::Connection& db) {
        keep_print_ticks(db, heading().firm_name, with_narration_->isChecked());
    });
}

void PrintCriteria::add_fields() {
    fields_ = add_criteria(new FieldRows);
    // options() takes index 1 for the confirmation letter, so the order of these two matters.
    layout_ = fields_->add("", new OptionField("OptLed_conf", {{"Ledger"}, {"Confirmation"}}));
    dates_ = fields_->add("Date From", new DateRange(year_rules(session(), TypedYear::MovedIn)));
    period_ = fields_->add("Heading", new TextField("txtHeading", 30));
    title_ = fields_->add("Title", new TextField("TxtTitle", 200));
    sub_title_ = fields_->add("Sub Title", new TextField("TxtSubTitle", 200));
    add_page_range(*fields_);
    for (TextField* field : {title_, sub_title_})
        field->set_width(55);
}

void PrintCriteria::add_ticks() {
    ticks_ = add_criteria(new QWidget);
    auto* grid = new QGridLayout(ticks_);
    grid->setContentsMargins({});
    const auto add_tick = [grid](const char* name, const char* caption) {
        auto* tick = new CheckField(name, caption);
        // count() is the number of ticks placed so far, which fills two columns row by row: the
        // third tick sees 2 and goes to row 1, column 0.
        grid->addWidget(tick, grid->count() / 2, grid->count() % 2);
        return tick;
    };
    date_range_ = add_tick("ChkPrnDtRng", "Print Date Range of Report ? :");
    page_no_ = add_tick("ChkPrnPageNo", "Print Page No.of Report :");
    with_narration_ = add_tick("ChkPrnWithNarr", "Print With Narration :");
    with_balance_ = add_tick("ChkPrnBalance", "Print With Balance :");
    with_items_ = add_tick("Chk_with_item", "With Products :");
    continuous_ = add_tick("chkContPrint", "Continuos Printing :");
    reset_page_no_ = new CheckField("chkResetPageno", "Start Page No. From 1 When A/C Head Changes :");
    // Six ticks fill rows 0 to 2, so rowCount() is 3 and this long caption gets row 3 across both
    // columns.
    grid->addWidget(reset_page_no_, grid->rowCount(), 0, 1, 2);
}

std::optional<QString> PrintCriteria::ask(const Showing& showing, const Compose& compose) {
    reset(showing);
    return run(showing.purpose, [&](platform::Printout& out) {
        // Named at each composing and not in reset(), so that a second output from a dialog left
        // open does not keep the first one's name.
        set_files(file_names());
        platform::PageRange pages = page_range();
        // For text, first page 3 with numbering from 5 starts at 5. Other output ignores the first
        // page typed and starts at the numbering, but never below 1.
        pages.first = std::max(out.is_text() ? pages.first : 1, pages.numbering_from);
        // Stored before composing, because options() reads the range back from the dialog.
        set_page_range(pages);
        return compose(out);
    });
}

/// The layout, the products and the two ticks of a print of several accounts stay as they were left.
void PrintCriteria::reset(const Showing& showing) {
    fields_->setVisible(!showing.is_summary);
    ticks_->setVisible(!showing.is_summary);
    reset_page_no_->setVisible(showing.has_several);
    // The dialog is reused, so the limits are set again for the year of this showing.
    for (DateBox* box : {dates_->from_box(), dates_->to_box()}) {
        box->rules().first = showing.year.from;
        box->rules().last = showing.year.to;
    }
    dates_->set_dates(showing.range.from, showing.range.to);

    // Without an account the titles are blanked, which also clears those of an earlier single
    // ledger.
    const PrintedAccount account = showing.account.value_or(PrintedAccount{});
    title_->set_value(account.title);
    sub_title_->set_value(account.sub_title);
    for (TextField* field : {title_, sub_title_})
        field->setEnabled(showing.account.has_value());

    set_page_range({});
    date_range_->setChecked(true);
    page_no_->setChecked(true);
    with_narration_->setChecked(session().context().ac.jrnl_reg_prn_narr == 'Y');
    with_balance_->setChecked(false);
    // Called outright, because the balance tick may have been off already, and then there is no
    // change to react to.
    show_width();
}

void PrintCriteria::show_period() { period_->set_value(period_in_words(dates_->from(), dates_->to())); }

void PrintCriteria::show_width() {
    set_text_width(with_balance_->isChecked() ? text_width_with_balance : text_width);
}

PrintOptions PrintCriteria::options() const {
    return {.confirmation = layout_->index() == 1,
            .range = {dates_->from(), dates_->to()},
            .page_no_from = page_range().numbering_from,
            .act_prn_from = page_range().first,
            .act_prn_end = page_range().last,
            .date_range = date_range_->isChecked(),
            .page_no = page_no_->isChecked(),
            .with_narration = with_narration_->isChecked(),
            .with_balance = with_balance_->isChecked(),
            .with_items = with_items_->isChecked(),
            .continuous = continuous_->isChecked(),
            .reset_page_no = reset_page_no_->isChecked()};
}

// Takes a copy, so the caller's account keeps its own titles.
PrintedAccount PrintCriteria::titled(PrintedAccount account) const {
    account.title = title_->value();
    account.sub_title = sub_title_->value();
    return account;
}

} // namespace ledger
