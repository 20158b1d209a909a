#pragma once

namespace dispatch {
class Screens;
}

namespace dues {

/// Adds the dues list window, `FRMDUESLIST`.
void add_screens(dispatch::Screens& screens);

} // namespace dues
