/*
 * Reads the account list and the choice lists that go with it. Each function runs one query on the
 * connection it is given and keeps no state between calls.
 */
#include "masters/accounts/head/account_list.h"

#include "db/connection.h"
#include "db/groups.h"
#include "lookups/account_lists.h"

namespace masters {

DB_ROW(ListedAccount, ledname, city_name, ledcode, org_group)

std::vector<ListedAccount> account_list(db::Connection& db) {
    // Both halves of the union share this tail. A blank address becomes NULL, which CONCAT_WS
    // skips, so "Main Road" with Pune gives "Main Road,Pune" and a blank address gives just
    // "Pune".
    const std::string rest = ", IF(c.city_code IS NULL, '', CONCAT_WS(',', NULLIF(TRIM(" +
                             lookups::first_address_line() +
                             "), ''), c.city_name)) AS city_name, ledcode, org_group FROM led_dbf l "
                             "LEFT JOIN city c ON c.city_code = l.city_code";
    // The second half lists an account again under its alias, unless that is empty or equals the
    // name. The final ORDER BY sorts both halves together.
    return db.all<ListedAccount>(
        "SELECT ledname" + rest + " UNION ALL SELECT ledalias" + rest +
        " WHERE ledalias NOT IN ('', ledname) AND org_group <> '' ORDER BY ledname, ledcode");
}

int account_count(db::Connection& db) { return db.value<int>("SELECT COUNT(*) FROM led_dbf"); }

std::vector<Choice> built_in_groups(db::Connection& db) {
    return lookups::choices(
        db,
        "SELECT group_name AS name, group_code AS code FROM t_group WHERE ent_type = '' ORDER BY name, code");
}

std::vector<Choice> carriers(db::Connection& db) {
    return lookups::choices(db,
                            "SELECT carrier_nm AS name, carrier_cd AS code FROM carrier ORDER BY name, code");
}

// One query with OR lists a salesman only once, even when `also` is in the group too.
std::vector<Choice> salesmen_by_name(db::Connection& db, int also) {
    return lookups::choices(
        db,
        "SELECT ledname AS name, ledcode AS code FROM led_dbf WHERE group_code = ? OR ledcode = ? "
        "ORDER BY name, code",
        {db::group::salesmen, also});
}

} // namespace masters
