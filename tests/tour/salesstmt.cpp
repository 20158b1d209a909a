#include "tour/fixture/tour.h"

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

struct SalesStatementViewTour : Tour {};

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
}

} // namespace
