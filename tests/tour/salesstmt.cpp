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
