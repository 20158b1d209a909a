#pragma once

#include "shell/menu.h"

class Session;

namespace shell {

/// Lets the user choose a company and year, and log into it. On a first start it asks before that for the
/// first company and the administrator.
void frmselectcomp(Session& session, const std::vector<MenuEntry>& menu_template);

/// Asks for a login and opens the company. Leaving it without one leaves no company open.
void chkpass(Session& session, int ccode);

} // namespace shell
