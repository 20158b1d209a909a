#include "framework/fields.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "salesstmt/ui/month_wise.h"
#include "tour/fixture/tour.h"

#include <QCheckBox>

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
    /// Previews the view on screen as text lines, and shows the preview.
    void preview_text(const QString& name) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(0);
            find<QCheckBox>("ChkPreview").setChecked(true);
            click("cmdOk");
        });
        shot(name);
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

} // namespace

namespace {

/// The month-wise summary of the year's product sale statement, as F5 to F7 of the statement view open it.
struct MonthWiseTour : Tour {
    void open_summary(salesstmt::MonthWiseKind kind) {
        open("PROD_SL_STMT");
        press("Ctrl+Return");
        const YearSettings& settings = session.context();
        salesstmt::Criteria criteria;
        criteria.areas.rows = salesstmt::area_list(session.db());
        criteria.parties.rows = salesstmt::party_list(session.db(), criteria.mode, settings);
        criteria.companies.rows = salesstmt::company_list(session.db());
        criteria.products.rows = salesstmt::product_list(session.db(), settings);
        criteria.salesmen.rows = salesstmt::mr_list(session.db());
        auto statement =
            std::make_shared<salesstmt::Statement>(salesstmt::build_statement(session.year(), criteria, {}));
        salesstmt::open_month_wise(*window(), statement, kind);
    }
};

TEST_F(MonthWiseTour, PartyWise) {
    open_summary(salesstmt::MonthWiseKind::Party);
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
    open_summary(salesstmt::MonthWiseKind::Company);
    shot("salesstmt-monthwise-company");
    press("Down Enter");
    shot("salesstmt-monthwise-company-products");
    press("Enter");
    shot("salesstmt-monthwise-company-parties");
}

TEST_F(MonthWiseTour, CityWise) {
    open_summary(salesstmt::MonthWiseKind::City);
    shot("salesstmt-monthwise-city");
}

} // namespace
