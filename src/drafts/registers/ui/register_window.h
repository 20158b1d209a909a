#pragma once

namespace dispatch {
class Screens;
}

namespace drafts::registers {

/// The registers of incoming and outgoing drafts and cheques.
void add_screens(dispatch::Screens& screens);

} // namespace drafts::registers
