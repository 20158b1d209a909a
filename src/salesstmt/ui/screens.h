#pragma once

namespace dispatch {
class Screens;
}

namespace salesstmt {

/// Adds the window of the five sales statements.
void add_screens(dispatch::Screens& screens);

} // namespace salesstmt
