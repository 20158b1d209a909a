#pragma once

#include "dispatch/screens.h"

namespace vouchers {

/// The voucher window, `frmVch_ent`: a new voucher, or the saved one of the argument.
void frmvch_ent(const dispatch::Opening& opening);

} // namespace vouchers
