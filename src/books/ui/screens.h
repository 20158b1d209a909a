#pragma once

namespace dispatch {
class Screens;
}

namespace books {

/// Gives the dispatcher the windows of the books and registers of cash.
void add_screens(dispatch::Screens& screens);
/// The blank cheque list's part of `add_screens`.
void add_blank_cheque_screen(dispatch::Screens& screens);
/// The cash paid register's part of `add_screens`.
void add_cash_paid_screen(dispatch::Screens& screens);
/// The cash received register's part of `add_screens`.
void add_cash_received_screen(dispatch::Screens& screens);
/// The day book's part of `add_screens`.
void add_day_book_screen(dispatch::Screens& screens);

} // namespace books
