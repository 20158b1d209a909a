#pragma once

#include "shell/menu.h"

namespace shell {

/// The window that changes the financial year.
inline constexpr auto year_change = "frmchgfinyr";

/// Everything that the menu can offer, in its order. An entry shows once its screen has been added to the
/// program.
const std::vector<MenuEntry>& menu_entries();

/// What the menu offers while no company is open.
const std::vector<MenuEntry>& entries_without_company();

} // namespace shell
