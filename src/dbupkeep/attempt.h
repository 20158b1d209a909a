#pragma once

#include "db/connection.h"

namespace dbupkeep {

/// Sends one change of structure, which stands alone: when the server refuses it, the result is the
/// server's reason. A lost connection throws, and so does an open transaction, which the change would commit.
std::optional<QString> attempt(db::Connection& db, const std::string& sql);

/// The same, but a refusal throws too.
void require(db::Connection& db, const std::string& sql);

} // namespace dbupkeep
