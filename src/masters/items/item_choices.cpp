/*
 * Supplies the lists that the item form offers and the rules for its units. The lists are read
 * afresh from the database on each call, while `ItemUnits` answers from the units it was given.
 */
#include "masters/items/item_choices.h"

#include "db/connection.h"

#include <QRegularExpression>

#include <algorithm>

namespace masters {
namespace {

// Code 0 stands for no unit; without the first test it would match a unit whose own parts are 0.
bool is_made_of(const lookups::UnitRow& unit, int part) {
    return part != 0 && (unit.outer_code == part || unit.inner_code == part);
}

} // namespace

std::vector<Choice> mfg_choices(db::Connection& db, MfgKind kind) {
    return lookups::choices(
        db, "SELECT mfg_name AS name, mfg_code AS code FROM mfg WHERE ent_type = ? ORDER BY 1, 2", {kind});
}

std::vector<Choice> rack_choices(db::Connection& db) {
    return lookups::choices(
        db, "SELECT city_name AS name, city_code AS code FROM city WHERE city_type = 'RACK' ORDER BY 1, 2");
}

std::vector<Decimal> gst_rates(db::Connection& db) {
    return db.all<Decimal>("SELECT DISTINCT tax_per FROM tax_slab WHERE is_gst = 'Y' ORDER BY 1");
}

// An unknown code gives a default row rather than an error, so its name comes out empty.
lookups::UnitRow ItemUnits::unit(int code) const {
    const auto found = std::ranges::find(units_, code, &lookups::UnitRow::u_code);
    return found == units_.end() ? lookups::UnitRow{} : *found;
}

QString ItemUnits::base_name(int code) const {
    const lookups::UnitRow whole = unit(code);
    return (whole.qty != 0 ? unit(whole.inner_code) : whole).u_name.trimmed();
}

bool ItemUnits::overlap(int first, int further) const {
    return is_made_of(unit(first), further) || is_made_of(unit(further), first);
}

// Gives "x" for "12x5" and an empty text for "1/2".
QString stray_in_relation(const QString& relation) {
    static const QRegularExpression stray("[^0-9./]");
    return stray.match(relation).captured();
}

} // namespace masters
