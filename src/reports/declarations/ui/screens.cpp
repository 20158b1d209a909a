/*
 * Ties two screen names to the functions that open the statement and register windows.
 */
#include "reports/declarations/ui/screens.h"

#include "reports/declarations/ui/windows.h"

namespace reports {

void add_declaration_screens(dispatch::Screens& screens) {
    screens.add("frmdxistmt", open_declaration_statement);
    screens.add("FRMDXI_RPT", open_declaration_register);
}

} // namespace reports
