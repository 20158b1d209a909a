#pragma once

#include "framework/grid.h"
#include "framework/window.h"
#include "ledger/shown.h"

namespace ledger {

/// Adds `frmSearch`, which finds a date, an amount or particulars among the rows that the grid lists.
/// Returns the action that opens it.
ui::Action add_search(ui::Window& window, ui::Grid<const Row*>& grid, const Shown& shown);

} // namespace ledger
