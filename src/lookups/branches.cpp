/*
 * Reads the whole branch table in one query; each call reads afresh.
 */
#include "lookups/branches.h"

#include "db/connection.h"

namespace lookups {

DB_ROW(Branch, br_code, br_name)

std::vector<Branch> branches(db::Connection& db) {
    return db.all<Branch>("SELECT br_code, br_name FROM branch ORDER BY br_name");
}

} // namespace lookups
