#pragma once

#include "db/rows/product1.h"

#include <QStringList>

#include <vector>

struct YearSettings;
namespace db {
class Connection;
}

namespace masters {

/// The trade for which items are entered.
enum class EntType : char {
    general = ' ',
    homeopathy = 'H', ///< one item for each ticked company, strength and pack
    garment = 'G',    ///< one item, sold in the ticked packs
    non_inventory = 'S',
};

/// The type that a window was asked for by its letter; under the pack master always garments.
EntType ent_type_of(const QString& letter, const YearSettings& settings);

/// A drug that an item contains.
struct Drug {
    int drug_code = 0;
    QString mfg_name; ///< its name
    QString strength = {};
};

/// An item as the entry form holds it.
struct ItemEntry {
    rows::Product1 row;       ///< `item_code` 0 for a new item; a blank `defa_unit` when none was chosen
    bool auto_barcode = true; ///< an empty barcode becomes the item's code
    bool zero_discount = false;
    QStringList description = {};
    std::vector<Drug> drugs = {}; ///< written only with a new item; later the composition window keeps them
    std::vector<int> packs = {};  ///< the ticked packs, by `mfg_code`
    std::vector<int> strengths = {}; ///< for homeopathy
    std::vector<int> companies = {}; ///< for homeopathy

    bool is_new() const { return row.item_code == 0; }
};

/// How many characters the company allows.
struct ItemWidths {
    explicit ItemWidths(const YearSettings& settings);

    int name, pack, code;
};

/// What the form holds when its window opens.
ItemEntry first_item(const YearSettings& settings);
/// The form emptied for another item. Units, tax choices, most ticks and the charges stay, since a run of
/// items tends to share them.
ItemEntry clear_all(ItemEntry entry, const YearSettings& settings);
/// What New offers after `shown`. It proposes the name of the item that was added last.
ItemEntry new_item(db::Connection& db, const YearSettings& settings, const ItemEntry& shown);
/// Reads all of an item, or throws.
ItemEntry open_item(db::Connection& db, const YearSettings& settings, int item_code);
/// The stored row. Throws when the item has been deleted.
rows::Product1 item_row(db::Connection& db, int item_code);
/// The drugs of a saved item, in the order entered.
std::vector<Drug> drugs_of(db::Connection& db, int item_code);

/// The texts by which an item is told from the others.
enum class ItemKey { name_or_alias, prod_code, barcode };

/// Whether an item or a company other than `item_code` bears that text.
bool is_taken(db::Connection& db, ItemKey key, const QString& text, int item_code);
/// The product code that is proposed for a new item.
QString next_prod_code(db::Connection& db);
/// Whether a sale line names the item.
bool was_sold(db::Connection& db, int item_code);

} // namespace masters
