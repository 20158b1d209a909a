/*
 * Builds, reads and looks up the item entry that the form works on. An entry starts from the
 * company's settings, is emptied between items, or is gathered from the item's row and the tables
 * that hang on it. Emptying is the base of starting a new item, which then lays the database's
 * proposal and the tax defaults over it. The remaining functions answer single questions about
 * stored items. Nothing here writes to the database or keeps state between calls.
 */
#include "masters/items/item.h"

#include "core/failure.h"
#include "core/text.h"
#include "db/transaction.h"
#include "masters/items/zero_discount.h"
#include "session/year.h"

namespace masters {

DB_ROW(Drug, drug_code, mfg_name, strength)

namespace {

using rows::Product1;

constexpr int never_kept = 1; ///< of `ask_batch` and `ask_expiry`
constexpr int code_before_first = 10000;

char flag(bool ticked) { return ticked ? 'Y' : 'N'; }

// Folds over the member pointers and resets each with `= {}`, so texts, numbers and letters can
// stand in one list.
template <class... Columns>
void empty(Product1& row, Columns... columns) {
    ((row.*columns = {}), ...);
}

} // namespace

EntType ent_type_of(const QString& letter, const YearSettings& settings) {
    // The pack master outranks the letter, so this test has to come before the loop.
    if (settings.inf.pack_master == 'Y')
        return EntType::garment;
    // Each enumerator's value is its own letter, so "H" gives homeopathy. An empty, longer or
    // lower-case text matches none and falls through to general.
    for (const EntType type : {EntType::homeopathy, EntType::garment, EntType::non_inventory}) {
        if (letter == QChar(static_cast<char>(type)))
            return type;
    }
    return EntType::general;
}

// A length of zero or less counts as not set and takes the default: a `prod_len` of 0 gives names
// of 25 characters.
ItemWidths::ItemWidths(const YearSettings& settings)
    : name(settings.inf.prod_len > 0 ? settings.inf.prod_len : 25),
      pack(settings.inf.pack_len > 0 ? settings.inf.pack_len : 10),
      code(settings.ask.prd_cd_len > 0 ? settings.ask.prd_cd_len : 8) {}

ItemEntry first_item(const YearSettings& settings) {
    ItemEntry entry;
    // Only the value 1 gives 'N'; 0 and other values give 'Y'.
    entry.row.batch = flag(settings.ask.ask_batch != never_kept);
    entry.row.expiry = flag(settings.ask.ask_expiry != never_kept);
    entry.row.stock = settings.ask.maintain_stock;
    entry.row.ask_free = settings.ask.ask_pur_deal;
    entry.row.exp_type = 'M';
    return entry;
}

// Works on its own copy of the entry. Clearing `item_code` makes `is_new()` true again, while the
// ticked packs, strengths and companies stay.
ItemEntry clear_all(ItemEntry entry, const YearSettings& settings) {
    Product1& row = entry.row;
    empty(row, &Product1::item_code, &Product1::item_name, &Product1::tag_item, &Product1::print_name,
          &Product1::alias_name, &Product1::prod_code, &Product1::under, &Product1::under2,
          &Product1::packsize, &Product1::barcode, &Product1::upc, &Product1::com_per, &Product1::order_no,
          &Product1::boxsize, &Product1::max_st_u, &Product1::min_st_u, &Product1::st_max_day,
          &Product1::st_min_day, &Product1::pur_cst, &Product1::pur_ic, &Product1::sl_ic1, &Product1::sl_ic2,
          &Product1::casesize);
    row.margin_per = settings.ac.item_margin;
    row.hidden = row.special = 'N';
    // A type that the form does not offer belongs to the item that had it.
    if (row.prd_type != 'K' && row.prd_type != 'B')
        row.prd_type = ' ';
    entry.zero_discount = false;
    entry.description.clear();
    entry.drugs.clear();
    return entry;
}

ItemEntry new_item(db::Connection& db, const YearSettings& settings, const ItemEntry& shown) {
    ItemEntry entry = clear_all(shown, settings);
    entry.row.item_name = db.value<QString>(
        "SELECT item_name FROM product1 WHERE grp_prod <> 'G' ORDER BY item_code DESC LIMIT 1");
    // These two replace the tax choices that `clear_all` carried over from the item shown before.
    entry.row.tax_o_free = flag(settings.ac.tax_o_free == 'Y');
    entry.row.incl_tax = flag(settings.ac.incl_tax == 'Y');
    return entry;
}

Product1 item_row(db::Connection& db, int item_code) {
    auto row = db.first<Product1>("SELECT * FROM product1 WHERE item_code = ?", {item_code});
    if (!row)
        throw Failure("The item no longer exists");
    return *std::move(row);
}

ItemEntry open_item(db::Connection& db, const YearSettings& settings, int item_code) {
    // Must precede the first read, so that the row, drugs, packs and narration belong together.
    const db::Snapshot snapshot(db);
    ItemEntry entry{item_row(db, item_code)};
    // Anything but 'M' is taken as 'D', in the entry alone; the stored row keeps its value.
    if (entry.row.exp_type != 'M')
        entry.row.exp_type = 'D';
    entry.zero_discount = has_zero_discount(db, item_code);
    entry.drugs = drugs_of(db, item_code);
    entry.packs = db.all<int>("SELECT pack_code FROM prod_pack WHERE item_code = ?", {item_code});
    const int width = ItemWidths(settings).name;
    db.each<QString>("SELECT narration FROM narration WHERE ent_type = 'IT' AND s_no = ? ORDER BY auto_id",
                     {item_code}, [&](const QString& line) { entry.description << cut(line, width); });
    return entry;
}

std::vector<Drug> drugs_of(db::Connection& db, int item_code) {
    // The inner join drops a composition row whose code has no `mfg` row of type 'D'.
    return db.all<Drug>("SELECT c.drug_code, TRIM(m.mfg_name) AS mfg_name, c.strength FROM composition c "
                        "JOIN mfg m ON m.mfg_code = c.drug_code AND m.ent_type = 'D' "
                        "WHERE c.item_code = ? ORDER BY c.idcomposition",
                        {item_code});
}

bool is_taken(db::Connection& db, ItemKey key, const QString& text, int item_code) {
    const std::string columns = key == ItemKey::name_or_alias ? "item_name, alias_name"
                                : key == ItemKey::prod_code   ? "prod_code"
                                                              : "barcode";
    // Blank text is never taken, so many items may leave a key empty. The item's own row is left
    // out, so keeping its text unchanged is no clash.
    return !is_blank(text) &&
           db.exists("SELECT 1 FROM product1 WHERE ? IN (" + columns + ") AND item_code <> ? LIMIT 1",
                     {text.trimmed(), item_code});
}

QString next_prod_code(db::Connection& db) {
    // Counts from the highest `item_code`, not from the product codes: 10250 gives 10251, and an
    // empty table gives 10001. Nothing is reserved.
    return QString::number(
        db.value<int>("SELECT COALESCE(MAX(item_code), ?) + 1 FROM product1", {code_before_first}));
}

bool was_sold(db::Connection& db, int item_code) {
    return db.exists("SELECT 1 FROM c_order1 WHERE item_code = ? LIMIT 1", {item_code});
}

} // namespace masters
