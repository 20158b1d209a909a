/*
 * Shows the expenses of a period as single lines or summed by head, with last year beside them,
 * and prints or exports them. Leaving a date box or changing the credit box runs get_data, which
 * reads the lines and fills both grids, the hidden one included. Switching views is therefore just
 * a matter of visibility and reads nothing. The grid in view decides what is printed, while the
 * workbook is made from lines_, the detail lines last read.
 */
#include "reports/expenses/ui/expense_window.h"

#include "core/picture.h"
#include "dispatch/screens.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/hot_keys.h"
#include "framework/output/delivery.h"
#include "framework/output/grid_print.h"
#include "framework/output/output_dialog.h"
#include "framework/window.h"
#include "platform/workbook.h"
#include "reports/expenses/expense_report.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/year.h"

#include <QHBoxLayout>

namespace reports::expenses {

namespace {

constexpr ui::ButtonKind cmd_excel{"cmdExcel", "Excel", "export", "Send to MS Excel"};
constexpr ui::ButtonKind cmd_exit{"cmdExit", "E&xit", "exit"};

ui::Columns<ExpenseLine> detail_columns() {
    return {{" Date", &ExpenseLine::date, ui::Chars{10}, ui::DateFormat{"dd/MM/yyyy"}},
            {" A/C Head", &ExpenseLine::ledname, ui::Chars{35}},
            {" Amount", &ExpenseLine::amount, ui::Chars{13}, Picture("99,99,999.99"), ui::Summed},
            {" Remark", &ExpenseLine::narration, ui::Chars{50}}};
}

ui::Columns<HeadRow> summary_columns() {
    return {{" A/C Head", &HeadRow::ledname, ui::Chars{35}},
            {" Amount", &HeadRow::amount, ui::Chars{13}, Picture("99,99,999.99"), ui::Summed},
            {"Last Year Amt.", &HeadRow::last_year, ui::Chars{13}, Picture("99,99,999.99"), ui::BlankWhenZero,
             ui::Summed},
            {"% Increase", &HeadRow::increase, ui::Chars{9}, Picture("99999.99"), ui::BlankWhenZero}};
}

class ExpenseWindow : public ui::Window {
public:
    explicit ExpenseWindow(const dispatch::Opening& opening) : Window(opening) {
        form_ = add_form({"frmexpn_rpt", "Expense Report", ui::Look::PurchaseRegister, ui::Extent::Full,
                          ui::Escape::PreviousField});
        auto* rows = form_->add(new ui::FieldRows);
        dates_ = rows->add("Date From :", new ui::DateRange(ui::year_rules(session(), ui::TypedYear::MovedIn),
                                                            ui::RangeFill::Nothing, "-To-"));
        const QDate working = session().context().inf.currdate;
        // Set before the leave handlers are attached. Nothing is read in this constructor
        // directly: the grids are filled by the handlers below.
        dates_->set_dates(working, working);
        rows->beside("", credit_);
        form_->add(detail_, 1);
        form_->add(summary_, 1);
        // One grid is hidden from the start; switch_view relies on exactly one of them being
        // shown.
        summary_->hide();

        ui::FieldChain& chain = form_->chain();
        chain.on_leave(dates_->from_box(), [this](ui::Leave) {
            // A valid first date moves the second to the end of its month, replacing what was
            // there: 10 May gives 31 May. This comes before get_data so that the new range is the
            // one read. An empty first date leaves the second as it is.
            if (dates_->from().isValid())
                dates_->to_box()->set_date(month_end(dates_->from()));
            get_data();
        });
        chain.on_leave(dates_->to_box(), [this](ui::Leave) { get_data(); });
        credit_->on_change([this] { get_data(); });

        view_key_ = form_->add_hot_key(Qt::Key_F5, "Summary", [this] { switch_view(); });
        form_->add_print_key([this] { print(); });
        form_->add_button(cmd_excel, [this] { export_lines(); });
        form_->add_button(cmd_exit, [this] { exit(); });
        form_->on_back([this] { exit(); });

        output_ = std::make_unique<ui::OutputDialog>(
            session(), ui::OutputSpec{.files = {"EXPN_RPT", "EXPN_RPT", "EXPN_RPT"}}, this);
        show_form(form_);
        dates_->from_box()->setFocus();
    }

private:
    Period period() const { return {dates_->from(), dates_->to()}; }

    /// Builds both views for the criteria and shows again the one that was in view.
    void get_data() {
        const Year year = session().year();
        lines_ = expense_lines(year, period(), credit_->isChecked());
        // Stays empty when no previous year is set or its connection is not obtained; the summary
        // then shows blanks for last year and the increase.
        std::optional<std::vector<ExpenseLine>> before;
        if (const int backcode = session().context().inf.backcode; backcode != 0)
            if (db::Connection* back = session().connections().connect_to_backyr(backcode)) {
                // Last year's lines are read with that year's own settings, so its own
                // bank-commission account applies. The dates are worked out from the current year,
                // and the credit choice is the same for both.
                const YearSettings settings = YearSettings::read(*back);
                before =
                    expense_lines({*back, settings}, a_year_earlier(year, period()), credit_->isChecked());
            }
        detail_->set_rows(lines_);
        // The pointer is needed just for this call, as the summary holds its own amounts.
        summary_->set_rows(head_summary(year, lines_, before ? &*before : nullptr));
    }

    void switch_view() {
        // The direction follows from what is on the screen. A widget also counts as not visible
        // while its parent is hidden, so this relies on the form being shown.
        const bool to_summary = detail_->isVisible();
        detail_->setVisible(!to_summary);
        summary_->setVisible(to_summary);
        // The key names the view it will bring next, not the present one.
        view_key_->set_description(to_summary ? "Detail" : "Summary");
    }

    /// The view in view, as a plain list.
    void print() {
        // The title needs real dates, so an empty box is shown as that end of the financial year.
        const Period days{period().from.isValid() ? period().from : session().context().inf.finyr,
                          period().to.isValid() ? period().to : session().context().inf.finyr1};
        const ui::GridView& shown =
            detail_->isVisible() ? static_cast<const ui::GridView&>(*detail_) : *summary_;
        ui::print_grid(*output_, ui::Purpose::Print, shown, {"Expense Report", days.from, days.to});
    }

    /// The lines go into the workbook whichever view is in view.
    void export_lines() {
        ui::export_workbook(session(), expense_workbook(session().context(), lines_), "EXPN_RPT");
    }

    ui::Form* form_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    // These three controls are created by their initialisers, before the constructor body runs,
    // which is why it can place them without making them.
    ui::CheckField* credit_ = new ui::CheckField("ChkCreditEffect", "Take Credit Amount");
    ui::Grid<ExpenseLine>* detail_ = new ui::Grid<ExpenseLine>("grdExpense", detail_columns());
    ui::Grid<HeadRow>* summary_ = new ui::Grid<HeadRow>("grdSummary", summary_columns());
    ui::HotKey* view_key_ = nullptr;
    std::unique_ptr<ui::OutputDialog> output_;
    std::vector<ExpenseLine> lines_;
};

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("FRMEXPN_RPT", ui::open<ExpenseWindow>); }

} // namespace reports::expenses
