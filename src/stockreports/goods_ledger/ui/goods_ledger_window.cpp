/*
 * Joins the criteria form and the ledger form into one window and carries a run from the first to
 * the second. The opening's first argument is a code and its second the number of the report.
 * Without a code the criteria form is shown and calls show_report when the user continues; with a
 * code the constructor runs the report through the criteria form without showing it.
 */
#include "framework/window.h"
#include "session/session.h"
#include "stockreports/goods_ledger/ui/criteria_form.h"
#include "stockreports/goods_ledger/ui/ledger_form.h"
#include "stockreports/goods_ledger/ui/screens.h"

namespace goods_ledger {
namespace {

/// `frmGoodsLedger`: the criteria of one of the ten reports and its result. Opened on a code, it shows that
/// code's report at once, and Back ends it.
class GoodsLedgerWindow : public ui::Window {
public:
    explicit GoodsLedgerWindow(const dispatch::Opening& opening);

private:
    void show_report(const Request& request, const ListRow& chosen, int stock_decimals);

    ReportType type_;
    // Besides deciding what Back does, this lets show_report show an empty result instead of a
    // message.
    bool opened_on_code_ = false;
    LedgerForm* ledger_ = adopt(new LedgerForm(*this));
    CriteriaForm* criteria_ = nullptr;
};

// A number outside 0 to 9 falls back to the goods ledger: 9 is still cast, 10 and -1 are not.
ReportType type_of(const dispatch::Opening& opening) {
    const int number = opening.argument(1).number();
    return number >= 0 && number <= 9 ? static_cast<ReportType>(number) : ReportType::GoodsLedger;
}

GoodsLedgerWindow::GoodsLedgerWindow(const dispatch::Opening& opening)
    : Window(opening), type_(type_of(opening)) {
    const int code = opening.argument(0).number();
    opened_on_code_ = code != 0;
    criteria_ = adopt(new CriteriaForm(session(), type_,
                                       [this](const Request& request, const ListRow& chosen, int decimals) {
                                           show_report(request, chosen, decimals);
                                       }));
    ledger_->on_leave([this] {
        if (opened_on_code_)
            exit();
        else
            ledger_->dismiss();
    });
    if (!opened_on_code_) {
        show_form(criteria_);
        return;
    }
    // A code that is not in the list still opens the ledger form, on an empty row and code 0.
    // Because opened_on_code_ is already set, show_report cannot stop at its message and leave the
    // window without a form.
    if (criteria_->select_code(code))
        criteria_->go_on();
    else
        show_report({.type = type_, .code = 0}, ListRow{}, 1);
}

void GoodsLedgerWindow::show_report(const Request& request, const ListRow& chosen, int stock_decimals) {
    Run run = run_report(session().year(), request, chosen, stock_decimals);
    // After the message the criteria form stays as it was, and the ledger form keeps its earlier
    // run.
    if (run.rows.empty() && run.tracking.empty() && !run.is_shown_empty() && !opened_on_code_ &&
        type_ != ReportType::StockRegister)
        return session().prompter().message("No Transaction Found...", Icon::stop);
    ledger_->show_run(std::move(run));
    show_form(ledger_);
}

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("frmGoodsLedger", ui::open<GoodsLedgerWindow>); }

} // namespace goods_ledger
