#pragma once

namespace dispatch {
class Screens;
}

namespace books {

/// Gives the dispatcher the windows of the cash and journal books.
void add_screens(dispatch::Screens& screens);

} // namespace books
