#pragma once

#include "masters/common/master_table.h"

struct Year;

namespace masters {

/// The places: areas, cities, routes and the like. Racks and service categories share their table.
extern const MasterTable city_master;

/// A place as the city master edits it.
struct CityRecord {
    int city_code = 0;
    QString city_name;
    QString city_type = {};
    int under = 0;
    int idstate = 0;
};

CityRecord read_city(db::Connection& db, int city_code);

/// The states that a place can lie in, by name.
std::vector<ListedRecord> list_city_states(db::Connection& db);

/// Saves a place and its twin, and marks the documents of its parties as in or out of the company's state.
/// Gives its code.
int save_city(const Year& year, db::Connection* transfer, const CityRecord& city);

} // namespace masters
