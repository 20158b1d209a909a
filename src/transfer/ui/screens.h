#pragma once

namespace dispatch {
class Screens;
}

namespace transfer {

/// The purchase import window and the export window.
void add_screens(dispatch::Screens& screens);

void add_import_screens(dispatch::Screens& screens);
void add_export_screens(dispatch::Screens& screens);

} // namespace transfer
