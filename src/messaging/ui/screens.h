#pragma once

namespace dispatch {
class Screens;
}

namespace messaging {

/// Adds the window of received bills.
void add_screens(dispatch::Screens& screens);

} // namespace messaging
