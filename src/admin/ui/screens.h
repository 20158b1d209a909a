#pragma once

namespace dispatch {
class Screens;
}

namespace admin {

/// Gives the dispatcher the windows of the company and year administration.
void add_screens(dispatch::Screens& screens);

/// The new financial year's window, which `add_screens` adds.
void add_carry_screens(dispatch::Screens& screens);

} // namespace admin
