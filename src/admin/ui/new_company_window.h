#pragma once

class Session;

namespace admin {

/// Makes a company from an existing one, or copies the open one whole.
void frmcreate_comp(Session& session);

} // namespace admin
