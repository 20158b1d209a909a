#include "db/connection.h"
#include "db/transaction.h"
#include "framework/choices.h"
#include "framework/fields.h"
#include "salesstmt/criteria.h"
#include "samples/books.h"
#include "tour/fixture/tour.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

struct SalesStatementTour : Tour {};

TEST_F(SalesStatementTour, ProductSaleStatement) {
    open("PROD_SL_STMT");
    type("01/04/25\t");
    shot("salesstmt-criteria");
    press("Ctrl+Return");
    shot("salesstmt-products");
}

TEST_F(SalesStatementTour, AgentSaleStatement) {
    open("SALE_SMR");
    shot("salesstmt-agent-criteria");
}

TEST_F(SalesStatementTour, PurchaseStatement) {
    open("PROD_PUR_STMT");
    shot("salesstmt-purchase-criteria");
}

} // namespace

namespace {

struct SalesStatementViewTour : Tour {
    /// Previews the view on screen as text lines, and shows the preview, moved by `keys` when given.
    void preview_text(const QString& name, const QString& keys = {}) { preview(name, 0, keys); }

    /// Previews the view on screen drawn, and shows its pages.
    void preview_drawn(const QString& name) { preview(name, 1); }

    /// Previews the view on screen in the print type of that index, and shows the preview, moved by `keys`
    /// when given.
    void preview(const QString& name, int print_type, const QString& keys = {}) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(print_type);
            find<QCheckBox>("ChkPreview").setChecked(true);
            click("cmdOk");
        });
        if (!keys.isEmpty())
            press(keys);
        shot(name);
        save_previewed(name);
        press("Escape");
    }
};

TEST_F(SalesStatementViewTour, DrillDownAndInvoiceSummary) {
    open("PROD_SL_STMT");
    press("Ctrl+Return");
    shot("salesstmt-view-products");
    press("Return");
    shot("salesstmt-view-parties");
    press("Return");
    shot("salesstmt-view-bills");
    press("Escape");
    press("Escape");
    press("F8");
    shot("salesstmt-view-invoices");
    press("Escape");
    press("F9");
    shot("salesstmt-view-salesmen");
    press("Escape");
    press("F5");
    press("F9");
    shot("salesstmt-view-party-products");
    press("F7");
    shot("salesstmt-view-mrp-wise");
}

TEST_F(SalesStatementViewTour, ChartPrintAndTheOtherSummaries) {
    open("PROD_SL_STMT");
    press("Ctrl+Return");
    on_dialog([&] {
        shot("salesstmt-view-chart");
        press("Escape");
    });
    click("cmdGraph");
    press("Return");
    press("Ctrl+P", [&] {
        shot("salesstmt-view-parties-print");
        press("Escape");
    });
    on_dialog([&] {
        shot("salesstmt-view-export");
        press("Escape");
    });
    press("Alt+X");
    press("Escape");
    press("F5");
    press("F8");
    shot("salesstmt-view-company-products");
    press("Escape");
    press("F7");
    shot("salesstmt-view-party-bills");
    press("Escape");
    press("F10");
    shot("salesstmt-view-city-products");
    preview_text("salesstmt-view-city-products-preview");
    press("Escape");
    press("Escape");
    press("F8");
    preview_text("salesstmt-view-invoices-preview");
    press("Escape");
    press("Return");
    press("Return");
    preview_text("salesstmt-view-bills-preview");
}

TEST_F(SalesStatementViewTour, PrintsEveryFamilyAsText) {
    open("PROD_SL_STMT");
    press("Ctrl+Return");
    // Two products a line.
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<QCheckBox>("ChkPreview").setChecked(true);
        // Two records are wider than a page, which the dialog says.
        on_dialog([&] { press("Esc"); });
        find<QSpinBox>("SPNCOL").setValue(2);
        shot("salesstmt-print-products-dialog");
        click("cmdOk");
    });
    shot("salesstmt-print-products-two");
    press("Escape");
    press("F6");
    preview_text("salesstmt-print-monthwise-company");
    press("Down Return");
    preview_text("salesstmt-print-monthwise-company-products");
    press("F8");
    preview_text("salesstmt-print-summary-company");
    press("Escape");
    press("F7");
    preview_text("salesstmt-print-summary-bills");
    preview_drawn("salesstmt-print-summary-bills-pages");
    press("F7");
    preview_text("salesstmt-print-summary-mrp");
}

/// A customer of a long name billed ten crore of one product in December: the statement of the month, the
/// product's parties and the bills, on screen and printed as text and drawn.
TEST_F(SalesStatementViewTour, AMonthWithACrore) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int customer = books.customer(
        "SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES PVT LTD",
        {{"city_code",
          session.db().value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'")}});
    const int item = books.item("AAA CRORE SYRUP", {{"under", books.company("AAA PHARMA")}});
    books.purchase(books.supplier("MAHALAXMI PHARMACEUTICAL DISTRIBUTORS AND AGENCIES"), "2026-12-10")
        .line(item, 40000, 2200)
        .save();
    books.sale(customer, "2026-12-11").line(item, 40000, 2500).set("bill_no", "T/1").save();
    open("PROD_SL_STMT");
    type("01/12/26\t31/12/26\t");
    press("Ctrl+Return");
    shot("salesstmt-crore-products");
    preview_text("salesstmt-crore-products-preview");
    preview_drawn("salesstmt-crore-products-pages");
    press("Return");
    shot("salesstmt-crore-parties");
    preview_text("salesstmt-crore-parties-preview");
    press("Return");
    shot("salesstmt-crore-bills");
    preview_text("salesstmt-crore-bills-preview");
}

TEST_F(SalesStatementViewTour, AgentStatementPrintsItsBillDetail) {
    open("SALE_SMR");
    press("Ctrl+Return");
    preview_text("salesstmt-print-agent-products", "- - - -");
}

TEST_F(SalesStatementViewTour, AgentAndPurchaseStatements) {
    open("SALE_SMR");
    press("Ctrl+Return");
    shot("salesstmt-view-agent-products");
    press("F9");
    shot("salesstmt-view-agent-salesmen");
    press("Escape");
    press("Escape");
    press("Escape");
    open("PROD_PUR_STMT");
    press("Ctrl+Return");
    shot("salesstmt-view-purchase-products");
    press("F8");
    shot("salesstmt-view-purchase-invoices");
}

TEST_F(SalesStatementViewTour, BreakageAndOrderStatements) {
    open("PROD_CBRK_STMT");
    type("01/04/26\t31/03/27\t");
    press("Ctrl+Return");
    shot("salesstmt-view-breakage-products");
    press("Return");
    shot("salesstmt-view-breakage-parties");
    press("Return");
    shot("salesstmt-view-breakage-bills");
    press("Escape");
    press("Escape");
    press("F8");
    shot("salesstmt-view-breakage-invoices");
    press("Escape");
    press("Escape");
    open("LIST_ORDER");
    type("01/04/26\t31/03/27\t");
    press("Ctrl+Return");
    shot("salesstmt-view-order-products");
}

} // namespace

namespace {

/// The month-wise summary of the year's product sale statement, as F5 to F7 of the statement view open it.
struct MonthWiseTour : Tour {
    void open_summary(const QString& key) {
        open("PROD_SL_STMT");
        // The whole financial year, whatever the day.
        type("01/04/26\t31/03/27\t");
        press("Ctrl+Return");
        press(key);
    }
};

TEST_F(MonthWiseTour, PartyWise) {
    open_summary("F5");
    shot("salesstmt-monthwise-party");
    click("chkWithQnt");
    shot("salesstmt-monthwise-party-quantities");
    press("Enter");
    shot("salesstmt-monthwise-party-companies");
    press("Down Enter");
    shot("salesstmt-monthwise-party-products");
    press("Enter");
    shot("salesstmt-monthwise-party-bills");
}

TEST_F(MonthWiseTour, CompanyWise) {
    open_summary("F6");
    shot("salesstmt-monthwise-company");
    // Twelve months of companies are wider than a page, which the dialog says before it opens.
    on_dialog([&] { press("Esc"); });
    on_dialog([&] {
        shot("salesstmt-monthwise-company-print");
        press("Esc");
    });
    press("Ctrl+P");
    on_dialog([&] {
        shot("salesstmt-monthwise-company-graph");
        on_dialog([&] {
            shot("salesstmt-monthwise-company-chart");
            press("Esc");
        });
        click("cmdMonthly");
        press("Esc");
    });
    click("cmdGraph");
    // Two companies ticked chart their months side by side, with a legend of the months.
    press("Down Space Down Space");
    on_dialog([&] {
        on_dialog([&] {
            shot("salesstmt-monthwise-company-chart-series");
            press("Esc");
        });
        click("cmdMonthly");
        press("Esc");
    });
    click("cmdGraph");
    shot("salesstmt-monthwise-company-ticked");
    press("Up Up Down Enter");
    shot("salesstmt-monthwise-company-products");
    press("Enter");
    shot("salesstmt-monthwise-company-parties");
    press("Enter");
    shot("salesstmt-monthwise-company-bills");
    on_dialog([&] {
        shot("salesstmt-monthwise-company-export");
        press("Esc");
    });
    click("CmdExcel");
}

TEST_F(MonthWiseTour, CityWise) {
    open_summary("F7");
    shot("salesstmt-monthwise-city");
    press("Down Enter");
    shot("salesstmt-monthwise-city-companies");
    press("Enter");
    shot("salesstmt-monthwise-city-products");
    press("Enter");
    shot("salesstmt-monthwise-city-parties");
    press("Enter");
    shot("salesstmt-monthwise-city-bills");
    on_dialog([&] { press("Alt+O"); });
    press("Ctrl+P");
    shot("salesstmt-monthwise-city-bills-preview");
}

} // namespace

namespace {

/// The criteria window as a company that asks for salesmen, keeps a second unit, branches and bill series
/// shows it, reached by keyboard from the menu. The settings are put back for the stops that follow.
struct CriteriaOptionsTour : Tour {
    CriteriaOptionsTour() {
        session.db().exec("UPDATE ask_field SET ask_mr_name = 'Y', ask_sec_unit = 'Y'");
        session.db().exec("UPDATE ac_dbf SET ask_branch = 'S'");
        session.db().exec(
            "INSERT INTO branch (br_code, br_name) VALUES (71, 'PUNE CAMP'), (72, 'SATARA ROAD')");
        session.db().exec("INSERT INTO sl_type (ser_code, ser_name) VALUES (71, 'GX'), (72, 'AX')");
        session.create_master();
    }
    ~CriteriaOptionsTour() override {
        session.db().exec("UPDATE ask_field SET ask_mr_name = 'N', ask_sec_unit = 'N'");
        session.db().exec("UPDATE ac_dbf SET ask_branch = ' '");
        session.db().exec("DELETE FROM branch WHERE br_code IN (71, 72)");
        session.db().exec("DELETE FROM sl_type WHERE ser_code IN (71, 72)");
        session.create_master();
    }
};

TEST_F(CriteriaOptionsTour, FromTheMenuByKeyboard) {
    press("Alt+R");
    shot("salesstmt-menu");
    press("L");
    shot("salesstmt-menu-statements");
    press("S");
    type("01/04/26\t\t");
    press("Down");
    press("Tab Tab");
    type("AL");
    press("F12");
    press("Down F12");
    shot("salesstmt-criteria-options");
    press("Tab");
    shot("salesstmt-criteria-parties-of-areas");
    press("Ctrl+Return");
    shot("salesstmt-criteria-salesmen");
    press("Escape");
    shot("salesstmt-criteria-back-from-salesmen");
    click("cmdExit");
    press("Alt+R");
    press("L");
    press("B");
    shot("salesstmt-breakage-criteria");
    press("Escape");
    press("Alt+R");
    press("L");
    press("O");
    shot("salesstmt-order-criteria");
}

} // namespace

namespace {

/// The product sale statement of the year counted in cases, as a company that keeps a second unit asks for
/// it.
struct SecondaryUnitTour : SalesStatementViewTour {
    SecondaryUnitTour() {
        session.db().exec("UPDATE ask_field SET ask_sec_unit = 'Y'");
        session.create_master();
    }
    ~SecondaryUnitTour() override {
        session.db().exec("UPDATE ask_field SET ask_sec_unit = 'N'");
        session.create_master();
    }
};

TEST_F(SecondaryUnitTour, ProductsPartiesAndMonthsInCases) {
    open("PROD_SL_STMT");
    type("01/04/26\t31/03/27\t");
    find<ui::EnumField<salesstmt::QuantityOn>>("cboQntOn").choose(salesstmt::QuantityOn::Secondary);
    shot("salesstmt-secondary-criteria");
    press("Ctrl+Return");
    shot("salesstmt-secondary-products");
    press("Return");
    shot("salesstmt-secondary-parties");
    press("Escape");
    press("F5");
    click("chkWithQnt");
    shot("salesstmt-secondary-monthwise");
    press("Escape");
    preview_text("salesstmt-secondary-products-preview");
}

} // namespace

namespace {

/// Side B's purchase statement of December of two purchases of AAA ZINC SYRUP that another program changed on
/// side A's header alone: 10 bought on 02/11 and redated there to 20/12, into the month, and 20 bought on
/// 12/12 and cancelled there. Side B takes them as side A's header says, as side A does: the month holds the
/// 10 alone, bought on 20/12, on the screen and on both kinds of page.
TEST_F(SalesStatementViewTour, SideBsPurchaseStatementOfHeadersChangedOnSideAAlone) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int item = books.item("AAA ZINC SYRUP", {{"under", books.company("AAA PHARMA")}});
    const int supplier = books.supplier("NOVA SURGICALS");
    const int redated = books.purchase(supplier, "2026-11-02").line(item, 10, 20).save().key;
    const int cancelled = books.purchase(supplier, "2026-12-12").line(item, 20, 20).save().key;
    db.exec("UPDATE purchase SET invrcvdt = '20261220', invsedt = '20261220' WHERE pno = ?", {redated});
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {cancelled});
    session.set_side(Side::B);
    open("PROD_PUR_STMT");
    type("\t01/12/26\t31/12/26\t");
    shot("salesstmt-side-b-purchases-apart-criteria");
    press("Ctrl+Return");
    // Its name, pack, company, quantity, value and stock: 10 at 20, the 20 cancelled counted nowhere.
    EXPECT_EQ(lines_of("grdReport").filter("AAA ZINC SYRUP"), QStringList{"AAA ZINC SYRUP|||10|200.00|10"});
    shot("salesstmt-side-b-purchases-apart");
    preview_text("salesstmt-side-b-purchases-apart-preview");
    preview_drawn("salesstmt-side-b-purchases-apart-pages");
    press("Return");
    EXPECT_EQ(lines_of("grdReportParties"), QStringList{"NOVA SURGICALS||10|200.00"});
    press("Return");
    // Each bill's kind, date, quantity and value.
    QStringList bills;
    for (const QString& line : lines_of("grdReportBills").filter("/12/2026"))
        bills << line.section('|', 0, 0) + '|' + line.section('|', 2);
    EXPECT_EQ(bills, QStringList{"Pur.|20/12/2026|10.00|200.00"});
    shot("salesstmt-side-b-purchases-apart-bills");
    session.set_side(Side::A);
}

} // namespace
