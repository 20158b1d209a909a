/*
 * Reads from the database the choices offered for an outstanding report: places, salesmen, and
 * supplier or customer accounts. The three party lists each run their own query over one shared
 * column list and hand the stored rows to entries_of, which trims them, adds the alias entries and
 * sorts by name. places_under widens a choice of places to those beneath it, giving a list of the
 * kind customer_list can filter by. No state is kept between calls.
 */
#include "dues/outstanding/party_lists.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/groups.h"
#include "lookups/master_lists.h"

#include <algorithm>
#include <set>

namespace outstanding {

DB_ROW(ListedPlace, city_code, city_name, city_type)

namespace {

struct StoredEntry {
    int ledcode = 0;
    QString ledname, ledalias, city_name, address1;
    int city_code = 0;
    int prn_order = 0;
};
DB_ROW(StoredEntry, ledcode, ledname, ledalias, city_name, city_code, address1, prn_order)

struct Place {
    int city_code = 0;
    int under = 0;
};
DB_ROW(Place, city_code, under)

constexpr const char* entry_columns =
    "l.ledcode, l.ledname, l.ledalias, COALESCE(c.city_name, '') AS city_name, l.city_code, l.address1,"
    " l.prn_order";

/// The entries of each party: under its name and, where it has one, its alias; in name order.
std::vector<ListedParty> entries_of(const std::vector<StoredEntry>& stored) {
    std::vector<ListedParty> parties;
    for (const StoredEntry& entry : stored) {
        // The values go in by position, so their order has to stay that of ListedParty's fields.
        const ListedParty party{entry.ledcode,   entry.ledname.trimmed(),  entry.city_name.trimmed(),
                                entry.city_code, entry.address1.trimmed(), entry.prn_order};
        parties.push_back(party);
        if (!is_blank(entry.ledalias)) {
            parties.push_back(party);
            parties.back().name = entry.ledalias.trimmed();
        }
    }
    // The query cannot give this order, because an alias has to fall among the names. Equal names
    // keep the query's order, so a supplier's entries for its place and its area stay sorted by
    // city.
    std::ranges::stable_sort(parties, {}, [](const ListedParty& party) { return party.name.toUpper(); });
    return parties;
}

} // namespace

std::vector<ListedPlace> outstanding_cities(db::Connection& db) {
    auto places = db.all<ListedPlace>(
        "SELECT city_code, city_name, city_type FROM city"
        " WHERE UPPER(TRIM(city_type)) NOT IN ('SERVICE', 'PRODUCT', 'RACK') ORDER BY city_name");
    for (ListedPlace& place : places) {
        place.city_name = place.city_name.trimmed();
        place.city_type = place.city_type.trimmed();
    }
    return places;
}

std::vector<Choice> outstanding_salesmen(db::Connection& db) {
    return lookups::choices(db,
                            "SELECT ledname AS name, ledcode AS code FROM led_dbf WHERE org_group = ?"
                            " ORDER BY ledname",
                            {db::group::salesmen});
}

std::vector<int> places_under(db::Connection& db, const std::vector<int>& cities) {
    std::set<int> chosen(cities.begin(), cities.end());
    const auto places = db.all<Place>("SELECT city_code, under FROM city");
    // Passes repeat until one adds nothing, since a child may be read before its parent. With 5
    // chosen and rows 9 under 7, then 7 under 5, the first pass adds 7, the second 9, and the
    // third ends the loop. The set takes a code once, so places under each other in a circle end
    // it too.
    for (std::size_t known = 0; known != chosen.size();) {
        known = chosen.size();
        for (const Place& place : places)
            if (place.under != 0 && chosen.contains(place.under))
                chosen.insert(place.city_code);
    }
    return {chosen.begin(), chosen.end()};
}

// The entry for the area shows the area's name, but its city_code is still the account's own, as
// the column list takes it from led_dbf.
std::vector<ListedParty> supplier_list(db::Connection& db) {
    // A supplier is listed with its place and again with its area when that is another place.
    const auto stored = db.all<StoredEntry>(
        std::string("SELECT ") + entry_columns +
            " FROM led_dbf l LEFT JOIN city c ON c.city_code IN (l.city_code, l.rpt_area) WHERE l.org_group = ?"
            " ORDER BY l.ledname, c.city_name",
        {db::group::suppliers});
    return entries_of(stored);
}

std::vector<ListedParty> customer_list(db::Connection& db, const std::vector<int>* places) {
    std::string sql = std::string("SELECT ") + entry_columns +
                      " FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code WHERE l.org_group = ?";
    db::Values values{db::group::customers};
    // Null means no filter at all, while a list, even an empty one, adds the condition. The list
    // is bound twice, once for each placeholder.
    if (places) {
        sql += " AND (l.city_code IN (?) OR l.rpt_area IN (?))";
        values.insert(values.end(), {db::list(*places), db::list(*places)});
    }
    return entries_of(db.all<StoredEntry>(sql + " ORDER BY l.ledname", values));
}

std::vector<ListedParty> salesman_party_list(db::Connection& db, int salesman) {
    auto stored = db.all<StoredEntry>(
        std::string("SELECT ") + entry_columns +
            " FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code WHERE l.ledcode IN"
            " (SELECT s.ledcode FROM c_order s JOIN oth_info m ON m.ent_type = 'SLMR' AND m.src_rec_no = s.order_no"
            " WHERE m.data_code = ? AND s.sale_type <> 'P' AND s.bil_status <> 'X'"
            " UNION SELECT ledcode FROM op_date WHERE rep_code = ?) ORDER BY l.ledname",
        {salesman, salesman});
    // Without an alias entries_of adds no second entry.
    for (StoredEntry& entry : stored)
        entry.ledalias.clear();
    return entries_of(stored);
}

} // namespace outstanding
