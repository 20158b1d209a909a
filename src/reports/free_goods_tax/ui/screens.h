#pragma once

#include "dispatch/screens.h"

namespace reports {

/// Adds the ledger of tax on free goods.
void add_free_goods_tax_screens(dispatch::Screens& screens);

} // namespace reports
