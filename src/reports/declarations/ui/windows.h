#pragma once

#include "dispatch/screens.h"

namespace reports {

/// "DXI STATEMENT": the customers of a period, ticked for their Form D XI declarations.
void open_declaration_statement(const dispatch::Opening& opening);

/// "DXI REPORT": the register of the declarations printed.
void open_declaration_register(const dispatch::Opening& opening);

} // namespace reports
