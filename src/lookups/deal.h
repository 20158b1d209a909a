#pragma once

#include "core/decimal.h"

namespace lookups {

/// Free goods as a ratio of small numbers: 10 free on 100 is "10+1". Empty when nothing is free.
QString deal_chk(Decimal quantity, const QString& free);

} // namespace lookups
