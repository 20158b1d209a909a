#pragma once

namespace dispatch {
class Screens;
}

namespace reports::expenses {

/// The expense report.
void add_screens(dispatch::Screens& screens);

} // namespace reports::expenses
