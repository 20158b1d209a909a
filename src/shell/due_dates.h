#pragma once

class Session;

namespace shell {

/// Tells the user of the bills of this year and the last that fall due today, the purchases that still owe
/// something and the live sale bills with nothing set against them, and puts them on the ticker in place of
/// the earlier due reminders.
void chk_due_dt(Session& session);

} // namespace shell
