#pragma once

class Session;

namespace admin {

/// Empties chosen tables of a company.
void frmcleardata(Session& session);

} // namespace admin
