#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Opens the master of the companies that items are filed under.
void open_company_master(const dispatch::Opening& opening);

} // namespace masters
