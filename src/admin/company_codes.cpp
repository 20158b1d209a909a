/*
 * Counts up past listed codes and existing databases to a free one, but reserves nothing, so the
 * caller must still claim it.
 */
#include "admin/company_codes.h"

#include "db/connection.h"
#include "db/schema.h"

#include <set>

namespace admin {

int next_free_code(db::Connection& master, const db::Endpoint& server, const QString& base_name, int start) {
    const auto listed = master.all<int>("SELECT ccode FROM compinfo");
    const std::set<int> taken(listed.begin(), listed.end());
    int code = std::max(start, 1);
    // The server is asked only about unlisted codes: with 3 listed and a finished database under
    // 4, a start of 3 gives 5.
    while (taken.contains(code) || db::database_exists(server, db::company_database(base_name, code)))
        ++code;
    return code;
}

} // namespace admin
