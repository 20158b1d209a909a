/*
 * Joins the account list and the ledger form in one window. Opened without an account it starts
 * with the list, whose choice comes back to show_ledger(); opened on an account it goes there
 * directly. show_ledger() builds the ledger, shows its warnings and only then fills and shows the
 * form.
 */
#include "dispatch/command_table.h"
#include "framework/window.h"
#include "ledger/ui/account_list_form.h"
#include "ledger/ui/ledger_form.h"
#include "ledger/ui/output/ledger_output.h"
#include "ledger/ui/screens.h"
#include "session/session.h"

namespace ledger {
namespace {

/// The account list and the ledger that is built from it; opened on an account, that account's ledger alone.
class FrmAccLedger : public ui::Window {
public:
    explicit FrmAccLedger(const dispatch::Opening& opening);

private:
    void add_list(ListKind kind);
    void show_ledger(Request request);

    // Declared before the ledger form, which takes a reference to it.
    LedgerOutput output_{session(), this};
    LedgerForm* frm_ledger_ = adopt(new LedgerForm(*this, output_));
    // Stays null when the window is opened on a single account.
    AccountListForm* frm_criteria_ = nullptr;
};

FrmAccLedger::FrmAccLedger(const dispatch::Opening& opening) : Window(opening) {
    const int ledcode = opening.argument(0).number();
    const bool is_brs = opening.argument(2).flag();
    // Tested first, since this code is a marker and not the number of an account.
    if (ledcode == dispatch::combined_gst_ledger)
        add_list(ListKind::CombinedGst);
    else if (ledcode == 0)
        add_list(is_brs ? ListKind::Reconciliation : ListKind::Accounts);
    else
        show_ledger(
            {.accounts = listed_account(session().db(), is_brs ? ListOf::Banks : ListOf::Accounts, ledcode),
             .ccode = session().ccode(),
             .options = {.is_brs = is_brs}});
}

void FrmAccLedger::add_list(ListKind kind) {
    frm_criteria_ = adopt(new AccountListForm(*this, kind, output_,
                                              [this](Request request) { show_ledger(std::move(request)); }));
    // When a ledger is closed, the ticks of the list's current mode go, so the next choice starts
    // afresh.
    connect(frm_ledger_, &ui::Form::dismissed, this, [this] { frm_criteria_->desel_all(); });
    show_form(frm_criteria_);
}

void FrmAccLedger::show_ledger(Request request) {
    Ledger ledger = build_ledger(session(), request);
    show_warnings(session(), year_of(session(), request), ledger);
    // The request is moved last, after the build and the warnings have read it.
    frm_ledger_->set_ledger(std::move(request), std::move(ledger));
    show_form(frm_ledger_);
}

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("frmAcc_Ledger", ui::open<FrmAccLedger>); }

} // namespace ledger
