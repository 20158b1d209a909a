/*
 * Ties three screen codes, for the stock statement and two corrections, to the functions that open
 * them.
 */
#include "stock/ui/screens.h"

#include "dispatch/screens.h"
#include "stock/ui/corrections.h"
#include "stock/ui/statement_window.h"

namespace stock {

void add_screens(dispatch::Screens& screens) {
    screens.add("frmStock_Report", open_stock_report);
    screens.add("cor_stk", open_cor_stk);
    screens.add("cor_bal", open_cor_bal);
}

} // namespace stock
