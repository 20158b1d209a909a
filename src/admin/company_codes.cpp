#include "admin/company_codes.h"

#include "db/connection.h"
#include "db/schema.h"

#include <set>

namespace admin {

std::vector<int> listed_company_codes(db::Connection& master) {
    return master.all<int>("SELECT ccode FROM compinfo ORDER BY ccode");
}

int next_free_code(db::Connection& master, const db::Endpoint& server, const QString& base_name, int start) {
    const auto listed = listed_company_codes(master);
    const std::set<int> taken(listed.begin(), listed.end());
    int code = std::max(start, 1);
    while (taken.contains(code) || db::database_exists(server, db::company_database(base_name, code)))
        ++code;
    return code;
}

} // namespace admin
