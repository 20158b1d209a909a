#pragma once

#include "lookups/master_lists.h"
#include "lookups/sale_items.h"

#include <unordered_map>

namespace masters {

/// What a row of `party_dis` holds. A row without a type is a discount too.
enum class SettingKind : char { discount = 'D', rate = 'R' };

/// The `ledcode` of the discounts that every party gets.
inline constexpr int all_parties = 0;

/// An account that can be given discounts and rates.
struct SettingParty {
    QString ledname; ///< its name or its alias
    int ledcode = 0;
    QString address1 = {};
    QString fuladr = {}; ///< the first address line and, of a customer or supplier, the city
};

/// Every account of the books, by name and alias.
std::vector<SettingParty> list_setting_parties(db::Connection& db);

/// A row of the item list, as the settings show it.
struct SettingItem {
    QString item_name;
    QString packsize;
    int item_code = 0;
    int compcode = 0;
};

/// The discounts or the rates of one party, or the discounts of all.
struct PartySettings {
    SettingKind kind = SettingKind::discount;
    int ledcode = all_parties;
    std::vector<lookups::ProductGroup> companies = {}; ///< by name and alias
    std::vector<SettingItem> items = {};               ///< by name, alias and pack
    /// The value of every company and item that a save writes, zero included. All rows of a code share it.
    std::unordered_map<int, Decimal> values = {};
    /// The flat discount, which only one party's discounts have.
    std::optional<Decimal> fix_to = {};

    /// The value of a company or item; zero for none.
    Decimal value(int code) const;
    /// Sets every company's discount to zero, and those of one company's items.
    void clear_discounts(int compcode);
};

/// Reads the settings for every company, and for the items of the list.
PartySettings read_party_settings(db::Connection& db, SettingKind kind, int ledcode,
                                  const lookups::SaleItems& items);

/// Writes what differs from the stored settings. Zero deletes a setting, but leaves an item's "Zero Discount"
/// mark. The discounts of all parties are copied into `product1.s_disc`.
void save_party_settings(db::Connection& db, const PartySettings& settings);

/// Gives a party the discounts, also the flat one, of another in place of its own. False, and nothing is
/// written, unless they are two different parties.
bool copy_discounts(db::Connection& db, int from, int to);

} // namespace masters
