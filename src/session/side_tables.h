#pragma once

#include "session/year.h"

/// The table of a side's sale bills. Their lines are in the table of the same name with a 1 after it.
inline std::string sale_table(Side side) { return side == Side::A ? "c_order" : "bsales"; }

/// The table of a side's purchases.
inline std::string purchase_table(Side side) { return side == Side::A ? "purchase" : "bpurchase"; }
