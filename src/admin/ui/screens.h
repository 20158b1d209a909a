#pragma once

namespace dispatch {
class Screens;
}

namespace admin {

/// Gives the dispatcher the windows of the company and year administration.
void add_screens(dispatch::Screens& screens);

} // namespace admin
