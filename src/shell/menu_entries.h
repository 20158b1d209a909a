#pragma once

#include "shell/menu.h"

namespace shell {

/// The window that changes the financial year.
inline constexpr auto year_change = "frmchgfinyr";

/// Whether an entry waits until no window is open, since it would take the books from under them.
bool waits_for_open_windows(const QString& prog_name);

/// Everything that the menu can offer, in its order. An entry shows once its screen has been added to the
/// program.
const std::vector<MenuEntry>& menu_entries();

/// What the menu offers while no company is open.
const std::vector<MenuEntry>& entries_without_company();

} // namespace shell
