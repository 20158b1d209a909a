#pragma once

#include "masters/items/item.h"

class Session;
struct Year;

namespace masters {

/// How an entry is saved.
struct ItemSaving {
    EntType ent_type = EntType::general;
    /// Made in passing from a purchase: it is marked so, and gets no twin.
    bool quick_entry = false;
    /// The transfer company, if there is one.
    db::Connection* transfer = nullptr;
};

/// What a save did.
struct SavedItems {
    std::vector<int> codes;
    QStringList packs_in_use;  ///< unticked, but kept for their purchases and sales
    QString twin_failure = {}; ///< the company has the items, but the transfer company's commit failed
};

/// Writes the entry with its packs, drugs, description, discount mark and twin; or throws and writes nothing.
SavedItems save_item(const Year& year, const ItemEntry& entry, const ItemSaving& how = {});

/// Whether a purchase, sale or return line names the item.
bool item_has_entries(db::Connection& db, int item_code);
/// Deletes an item; false when it has entries.
bool delete_item(db::Connection& db, int item_code);

/// After the commit: tells every running copy, and the open windows of this one.
void announce_items(Session& session, const std::vector<int>& codes, bool deleted = false);

} // namespace masters
