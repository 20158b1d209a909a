#pragma once

class Session;

namespace admin {

/// Moves the working date, or to the year of the company that holds a date.
void frmchgfinyr(Session& session);

} // namespace admin
