#pragma once

#include "dispatch/screens.h"

namespace dispatch {

/// The one door to every screen: finds the command's row, refuses what may not open now, registers the
/// window and opens it. An unknown code does nothing, and a failure is shown, not thrown.
void menu_prog(Session& session, const Screens& screens, const Command& command);

/// Whether a code leads to a screen of its own, and not to the stand-in or nowhere.
bool has_screen(const Screens& screens, const QString& code);

} // namespace dispatch
