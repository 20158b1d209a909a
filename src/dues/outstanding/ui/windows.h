#pragma once

class QWidget;

namespace dispatch {
struct Opening;
}

namespace outstanding {

/// The window of unadjusted advances, `FRMADV_RPT`.
void open_advances(const dispatch::Opening& opening);

/// The report of purchase bills by due date, `FRMDUESDATE`.
void open_due_dates(const dispatch::Opening& opening);

/// Sets a grid in Courier New at its own size, so that texts padded with blanks line up.
void use_even_pitch(QWidget& grid);

} // namespace outstanding
