#pragma once

namespace dispatch {
class Screens;
}

namespace outstanding {

/// Adds the outstanding window, the due-date report and the advances list.
void add_screens(dispatch::Screens& screens);

} // namespace outstanding
