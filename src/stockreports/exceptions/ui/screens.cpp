/*
 * Ties three screen names to the functions that open them; frmimmov_rpt serves both idle stock
 * reports, told apart by the opening's argument.
 */
#include "stockreports/exceptions/ui/screens.h"

#include "stockreports/exceptions/ui/estimates_window.h"
#include "stockreports/exceptions/ui/expiry_window.h"
#include "stockreports/exceptions/ui/idle_stock_window.h"

namespace stockreports {

void add_exception_screens(dispatch::Screens& screens) {
    screens.add("FRMEST_RPT", open_estimates);
    screens.add("frmExpiry_Rpt", open_expiry);
    screens.add("frmimmov_rpt", open_idle_stock);
}

} // namespace stockreports
