#pragma once

#include "dispatch/screens.h"

namespace vouchers {

/// The voucher window, `frmVch_ent`: a new voucher, or the saved one of the argument.
void frmvch_ent(const dispatch::Opening& opening);
/// The dated vouchers, `frmSingleVch_ent`: rows of one side, each a voucher of its own on its date.
void frmsinglevch_ent(const dispatch::Opening& opening);
/// The expense and income vouchers, `frmprod_vch`.
void frmprod_vch(const dispatch::Opening& opening);

} // namespace vouchers
