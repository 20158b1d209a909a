#pragma once

namespace dispatch {
class Screens;
}

namespace notes::returns_register {

/// The register of returns to companies, `FRMCNREG`.
void add_screens(dispatch::Screens& screens);

} // namespace notes::returns_register
