#pragma once

namespace dispatch {
class Screens;
}

namespace notes {

void add_screens(dispatch::Screens& screens);

} // namespace notes
