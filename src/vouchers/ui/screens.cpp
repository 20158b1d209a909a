/*
 * Ties three form names to the functions that open the general, dated and expense-and-income
 * windows.
 */
#include "vouchers/ui/screens.h"

#include "vouchers/ui/voucher_window.h"

namespace vouchers {

void add_screens(dispatch::Screens& screens) {
    screens.add("frmVch_ent", frmvch_ent);
    screens.add("frmSingleVch_ent", frmsinglevch_ent);
    screens.add("frmprod_vch", frmprod_vch);
}

} // namespace vouchers
