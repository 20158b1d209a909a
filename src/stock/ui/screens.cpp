#include "stock/ui/screens.h"

#include "dispatch/screens.h"
#include "stock/ui/statement_window.h"

namespace stock {

void add_screens(dispatch::Screens& screens) { screens.add("frmStock_Report", open_stock_report); }

} // namespace stock
