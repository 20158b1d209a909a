#include "masters/accounts/small_masters/cities.h"

#include "masters/common/mirrored_save.h"
#include "session/year.h"

#include <span>

namespace masters {

DB_ROW(CityRecord, city_code, city_name, city_type, under, idstate)

const MasterTable city_master{
    .list = MasterList::city,
    .table = "city",
    .key = "city_code",
    .name = "city_name",
    .listed = "SELECT c.city_code AS code, c.city_name AS name, IFNULL(p.city_name, '') AS detail "
              "FROM city c LEFT JOIN city p ON p.city_code = c.under "
              "WHERE c.city_type NOT IN ('SERVICE', 'RACK', 'PRODUCT')",
    .parents = "SELECT city_code AS code, city_name AS name, city_type AS detail FROM city "
               "WHERE city_type <> 'SERVICE'",
    .uses = {"SELECT 1 FROM led_dbf WHERE city_code = ?"},
};

namespace {

constexpr std::size_t codes_per_statement = 10'000;

void mark_rows(db::Connection& db, const char* table, const std::string& column, std::span<const int> codes,
               bool out_state) {
    while (!codes.empty()) {
        const auto some = codes.first(std::min(codes.size(), codes_per_statement));
        db.update(table, {{"out_state", out_state}}, column + " IN (?) AND out_state <> ?",
                  {db::list(some), out_state});
        codes = codes.subspan(some.size());
    }
}

/// The codes are read first: a statement cannot join a table that its triggers write.
void push_out_state(db::Connection& db, int city_code, bool out_state) {
    const auto parties = db.all<int>("SELECT ledcode FROM led_dbf WHERE city_code = ?", {city_code});
    const auto purchases = db.all<int>(
        "SELECT p.pno FROM purchase p JOIN led_dbf a ON a.ledcode = p.ledcode WHERE a.city_code = ?",
        {city_code});
    for (const char* table : {"purch1", "bpurch1"})
        mark_rows(db, table, "pno", purchases, out_state);
    for (const char* table : {"c_order", "bsales", "return1"})
        mark_rows(db, table, "ledcode", parties, out_state);
}

} // namespace

CityRecord read_city(db::Connection& db, int city_code) {
    return read_record<CityRecord>(db, city_master, "city_code, city_name, city_type, under, idstate",
                                   city_code);
}

std::vector<ListedRecord> list_city_states(db::Connection& db) {
    return read_list(db, "SELECT idstate AS code, statename AS name, '' AS detail FROM state");
}

int save_city(const Year& year, db::Connection* transfer, const CityRecord& city) {
    const bool out_state = city.idstate != year.settings.inf.idstate;
    MirroredSave save(year.db, transfer);
    check_parent(read_parents(year.db, city_master, true), city.city_code, city.under);
    const int code = save.write(city_master, city.city_code,
                                {{"city_name", city.city_name},
                                 {"city_type", city.city_type},
                                 {"out_state", out_state},
                                 {"idstate", city.idstate}},
                                city.under, MissingTwin::create);
    push_out_state(year.db, code, out_state);
    save.commit();
    return code;
}

} // namespace masters
