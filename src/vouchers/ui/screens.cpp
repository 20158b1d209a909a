#include "vouchers/ui/screens.h"

#include "vouchers/ui/voucher_window.h"

namespace vouchers {

void add_screens(dispatch::Screens& screens) { screens.add("frmVch_ent", frmvch_ent); }

} // namespace vouchers
