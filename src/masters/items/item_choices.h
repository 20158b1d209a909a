#pragma once

#include "core/decimal.h"
#include "lookups/master_lists.h"

namespace masters {

/// The small lists that share the table `mfg`.
enum class MfgKind : char { category = 'C', strength = 'S', pack = 'P' };

/// One of those lists, by name.
std::vector<Choice> mfg_choices(db::Connection& db, MfgKind kind);
/// The racks, by name.
std::vector<Choice> rack_choices(db::Connection& db);
/// The GST rates that have a tax slab, ascending.
std::vector<Decimal> gst_rates(db::Connection& db);

/// The units of measure, and how an item's units bear on each other.
class ItemUnits {
public:
    explicit ItemUnits(std::vector<lookups::UnitRow> units = {}) : units_(std::move(units)) {}

    /// A blank, then the units by name.
    std::vector<Choice> choices() const { return lookups::unit_choices(units_); }
    /// The name of what a unit counts: TAB for BOX OF 10 TAB, and a simple unit's own.
    QString base_name(int unit) const;
    /// Whether one of the two is a compound of the other.
    bool overlap(int first, int further) const;

private:
    lookups::UnitRow unit(int code) const;

    std::vector<lookups::UnitRow> units_;
};

/// The first character that may not stand in a relation of units, such as "12" or "1/2"; empty for none.
QString stray_in_relation(const QString& relation);

} // namespace masters
