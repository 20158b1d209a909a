#pragma once

#include "db/connection.h"

namespace db {

/// The key that a row's twin has in the transfer company; 0 when it has none, or there is no such row.
inline int tag_of(Connection& db, const std::string& table, const std::string& key_column, int key) {
    return db.value<int>("SELECT tag_id FROM " + table + " WHERE " + key_column + " = ?", {key});
}

} // namespace db
