#pragma once

namespace dispatch {
class Screens;
}

namespace reports::transport {

/// The transporter report of purchases and of sales.
void add_screens(dispatch::Screens& screens);

} // namespace reports::transport
