#pragma once

namespace dispatch {
class Screens;
}

namespace stock {

/// Adds the stock statement window, `frmStock_Report`.
void add_screens(dispatch::Screens& screens);

} // namespace stock
