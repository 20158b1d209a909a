#pragma once

namespace dispatch {
class Screens;
}

namespace billprint::ui {

/// Adds the bill format designer, `frmbillformat`, and the window that assigns formats to the kinds of
/// document, `frmbillprntype`, which has no command and opens by its name.
void add_designer_screens(dispatch::Screens& screens);

/// Adds the assignment window alone.
void add_assignment_screen(dispatch::Screens& screens);

} // namespace billprint::ui
