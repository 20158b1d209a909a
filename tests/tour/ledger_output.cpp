#include "db/connection.h"
#include "framework/fields.h"
#include "tour/fixture/tour.h"

namespace {

struct LedgerOutputTour : Tour {
    LedgerOutputTour() { open("ACLEDGER"); }

    /// Opens the print options, and shows them and the drawn pages that they give.
    void print_pages(const QString& name, const Steps& choose) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(1);
            choose();
            shot(name + "-criteria");
            press("Alt+O");
        });
        shot(name);
        save_previewed(name);
        press("Esc");
    }
};

TEST_F(LedgerOutputTour, OneAccount) {
    type(
        session.db().value<QString>("SELECT ledname FROM led_dbf WHERE org_group = '32' ORDER BY cldr DESC"));
    press("Enter");
    print_pages("ledger-print-summary", [] {});
    press("F5");
    print_pages("ledger-print", [&] { click("ChkPrnBalance"); });
    print_pages("ledger-print-letter", [&] { find<ui::OptionField>("OptLed_conf").set_index(1); });
    press("Alt+M", [&] { shot("ledger-mail"); });
}

TEST_F(LedgerOutputTour, LaterPages) {
    type("cash\n");
    press("F5");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(1);
        press("Alt+O");
    });
    press("Ctrl+PgDown");
    shot("ledger-print-second-page");
    save_previewed("ledger-print-cash");
    press("Esc");
}

TEST_F(LedgerOutputTour, BankReconciliation) {
    press("Esc");
    open("BANK_RECON");
    type(session.db().value<QString>(
        "SELECT ledname FROM led_dbf WHERE org_group = '11' ORDER BY ledcode LIMIT 1"));
    press("Enter F5");
    print_pages("ledger-print-reconciliation", [] {});
}

TEST_F(LedgerOutputTour, ManyAccounts) {
    print_pages("ledger-print-list", [] {});
    press("Alt+X", [&] { shot("ledger-export-list"); });
    press("F12 Ctrl+A");
    press("Ctrl+Enter", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        press("Alt+H");
        shot("ledger-print-many-criteria");
        press("Alt+O", [&] { shot("ledger-print-many"); });
    });
}

} // namespace
