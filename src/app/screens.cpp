/*
 * Fills the table of screens from the program's folders and gives the session the functions behind
 * its hooks. A menu command goes from its hook to the dispatcher, and a request for a window goes
 * to the table of screens. The hooks hold the session and the table by reference, so both must
 * live for as long as a hook can be called.
 */
#include "app/screens.h"

#include "admin/ui/screens.h"
#include "billprint/ui/designer_screens.h"
#include "billprint/ui/document_prints.h"
#include "billprint/ui/screens.h"
#include "billprint/ui/windows.h"
#include "books/ui/screens.h"
#include "dispatch/dispatcher.h"
#include "drafts/ui/screens.h"
#include "dues/dueslist/ui/screens.h"
#include "dues/interest/ui/screens.h"
#include "dues/outstanding/ui/screens.h"
#include "ledger/ui/screens.h"
#include "masters/accounts/ui/screens.h"
#include "masters/bill_series/ui/screens.h"
#include "masters/colours/ui/screens.h"
#include "masters/godowns/ui/screens.h"
#include "masters/items/ui/screens.h"
#include "messaging/ui/screens.h"
#include "notes/register/ui/register_window.h"
#include "notes/ui/screens.h"
#include "posting/ui/screens.h"
#include "reports/declarations/ui/screens.h"
#include "reports/dispatch_forms/ui/screens.h"
#include "reports/expenses/ui/expense_window.h"
#include "reports/free_goods_tax/ui/screens.h"
#include "reports/transport/ui/transport_window.h"
#include "salesstmt/ui/screens.h"
#include "session/session.h"
#include "shell/company.h"
#include "shell/ui/screens.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/ui/screens.h"
#include "stockreports/exceptions/ui/screens.h"
#include "stockreports/goods_ledger/ui/screens.h"
#include "transfer/ui/screens.h"
#include "vouchers/ui/screens.h"
#include "vouchers/ui/voucher_window.h"

#include <QCoreApplication>

namespace app {
namespace {

/// A screen that is added here shows in the menu by itself, if `shell/menu_entries.cpp` lists its code.
void add_all_screens(dispatch::Screens& screens) {
    admin::add_screens(screens);
    billprint::add_document_screens(screens);
    billprint::add_screens(screens, billprint::books_engine_parts());
    billprint::ui::add_designer_screens(screens);
    books::add_screens(screens);
    drafts::add_screens(screens);
    dues::add_screens(screens);
    goods_ledger::add_screens(screens);
    interest::add_screens(screens);
    ledger::add_screens(screens);
    masters::add_account_screens(screens);
    masters::add_bill_series_screens(screens);
    masters::add_colour_screens(screens);
    masters::add_godown_screens(screens);
    masters::add_item_screens(screens);
    messaging::add_screens(screens);
    notes::add_screens(screens);
    notes::returns_register::add_screens(screens);
    outstanding::add_screens(screens);
    posting::add_screens(screens);
    reports::add_declaration_screens(screens);
    reports::add_dispatch_form_screens(screens);
    reports::add_free_goods_tax_screens(screens);
    reports::expenses::add_screens(screens);
    reports::transport::add_screens(screens);
    salesstmt::add_screens(screens);
    shell::add_screens(screens);
    stock::add_screens(screens);
    stockreports::add_exception_screens(screens);
    transfer::add_screens(screens);
    vouchers::add_screens(screens);
    // A receipt of other charges: a party debited for the charges that other accounts are credited with.
    screens.add("FrmOthChRcpt", [](const dispatch::Opening& opening) {
        vouchers::open_voucher_window(opening, {.nature = 5,
                                                .debit = vouchers::SideAccounts::Parties,
                                                .credit = vouchers::SideAccounts::Charges,
                                                .print = billprint::print_other_receipt});
    });
}

} // namespace

void wire(Session& session, dispatch::Screens& screens) {
    // The screens go in before the hooks are set, so that no hook can meet a table that is half
    // filled.
    add_all_screens(screens);

    // The lambdas capture the two parameters by reference, which binds them to the caller's
    // objects; they stay usable after this function has returned.
    Hooks& hooks = session.hooks;
    hooks.menu_prog = [&](const Command& command) { dispatch::menu_prog(session, screens, command); };
    // The one argument is wrapped in a list, as an opening can carry several. The inner lambda
    // refers to the hook's own parameters, so the opening has to be done before the hook returns.
    hooks.open_window = [&](const QString& screen, const Argument& argument) {
        guarded(session,
                [&] { screens.open({.session = session, .screen = screen, .arguments = {argument}}); });
    };
    hooks.sel_data = [&](int ccode) { return shell::sel_data(session, ccode); };
    // The hook takes no argument, so lregen is fixed at true for a call that comes this way.
    hooks.cor_stk = [&] { stock::cor_stk(session, {.lregen = true}); };
    // The shell's own ending has to come first. exit() only asks the event loop to stop: control
    // comes back here, and the loop then ends with status 0, which run() hands on as the program's
    // status.
    hooks.force_end = [&] {
        shell::force_end(session);
        QCoreApplication::exit();
    };
}

} // namespace app
