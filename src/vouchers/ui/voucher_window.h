#pragma once

#include "dispatch/screens.h"
#include "vouchers/types.h"

#include <functional>
#include <optional>

namespace vouchers {

/// The voucher window, `frmVch_ent`: a new voucher, or the saved one of the argument.
void frmvch_ent(const dispatch::Opening& opening);
/// What another screen's command makes of the voucher window.
struct VoucherPreset {
    /// A type that the user cannot change, by its nature; 0 leaves the choice.
    int nature = 0;
    /// Lists of its own for either side, in place of the type's.
    std::optional<SideAccounts> debit = std::nullopt;
    std::optional<SideAccounts> credit = std::nullopt;
    /// A Print key (Ctrl+P), which prints the saved voucher on screen by its number.
    std::function<void(Session& session, int vno)> print = {};
};

/// The voucher window as a preset has it.
void open_voucher_window(const dispatch::Opening& opening, const VoucherPreset& preset);

/// The dated vouchers, `frmSingleVch_ent`: rows of one side, each a voucher of its own on its date.
void frmsinglevch_ent(const dispatch::Opening& opening);
/// The expense and income vouchers, `frmprod_vch`.
void frmprod_vch(const dispatch::Opening& opening);

} // namespace vouchers
