#include "stockreports/exceptions/ui/screens.h"

#include "stockreports/exceptions/ui/estimates_window.h"

namespace stockreports {

void add_exception_screens(dispatch::Screens& screens) { screens.add("FRMEST_RPT", open_estimates); }

} // namespace stockreports
