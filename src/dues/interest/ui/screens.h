#pragma once

namespace dispatch {
class Screens;
}

namespace interest {

/// Adds the interest window, `frmintcal`.
void add_screens(dispatch::Screens& screens);

} // namespace interest
