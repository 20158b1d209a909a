/*
 * Reads, saves and copies the discounts and rates of a party, kept in `party_dis` with one value
 * for each item or company code. Reading fills `values` with an entry for each code on offer, zero
 * where nothing is stored; the caller edits that map, and saving compares it with the table and
 * writes the differences. Codes missing from the map are never touched. The flat discount lives
 * apart in `led_dbf`, and the discounts of all parties are also copied into `product1`.
 */
#include "masters/items/discounts/party_settings.h"

#include "db/bulk_insert.h"
#include "db/by_code.h"
#include "db/groups.h"
#include "db/transaction.h"

#include <algorithm>
#include <map>

namespace masters {

DB_ROW(SettingParty, ledname, ledcode, address1, fuladr)

namespace {

using ValueByCode = std::unordered_map<int, Decimal>;
/// The codes that are to get each value, so that one statement serves them all.
using CodesByValue = std::map<Decimal, std::vector<int>>;

/// The condition for a party's rows of one kind; it takes the party's code.
std::string rows_of_party(SettingKind kind) {
    // Testing for "not R" rather than for 'D' lets rows with a blank type count as discounts.
    return kind == SettingKind::rate ? "ledcode = ? AND ent_type = 'R'" : "ledcode = ? AND ent_type <> 'R'";
}

ValueByCode stored_settings(db::Connection& db, SettingKind kind, int ledcode) {
    // Should a code have several rows, the newest is handed over first.
    return db::by_code<Decimal>(db,
                                "SELECT item_code AS code, dis_per AS value FROM party_dis WHERE " +
                                    rows_of_party(kind) + " ORDER BY auto_id DESC",
                                {ledcode});
}

Decimal value_in(const ValueByCode& values, int code) {
    const auto found = values.find(code);
    return found == values.end() ? Decimal() : found->second;
}

// Groups the codes whose value changes by their new value. Wanted {5: 10, 6: 0, 7: 0} against
// stored {6: 4} gives {10: [5], 0: [6]}; code 7 drops out because a missing value counts as zero.
// For the same reason a stored row of zero is left in place when zero is wanted.
CodesByValue differences(const ValueByCode& wanted, const ValueByCode& stored) {
    CodesByValue changed;
    for (const auto& [code, value] : wanted) {
        if (value != value_in(stored, code))
            changed[value].push_back(code);
    }
    return changed;
}

std::vector<SettingItem> items_by_name(const lookups::SaleItems& items) {
    std::vector<const lookups::SaleItem*> order;
    for (const lookups::SaleItem& item : items) {
        if (!item.is_profile())
            order.push_back(&item);
    }
    // Sorting has to come before the copying, as the rows made below do not carry `uitem_name`.
    // Being stable, it keeps items of equal name in the order of the list.
    std::ranges::stable_sort(order, {}, &lookups::SaleItem::uitem_name);
    std::vector<SettingItem> rows;
    for (const lookups::SaleItem* item : order)
        rows.push_back({item->item_name, item->packsize, item->item_code, item->compcode});
    return rows;
}

Decimal flat_discount(db::Connection& db, int ledcode) {
    return db.value<Decimal>("SELECT dis_per FROM led_dbf WHERE ledcode = ?", {ledcode});
}

void set_flat_discount(db::Connection& db, int ledcode, const Decimal& percent) {
    db.update("led_dbf", {{"dis_per", percent}}, "ledcode = ?", {ledcode});
}

void write_settings(db::Connection& db, const PartySettings& settings) {
    const ValueByCode stored = stored_settings(db, settings.kind, settings.ledcode);
    const std::string rows = rows_of_party(settings.kind) + " AND item_code IN (?)";
    db::BulkInsert fresh(db, "party_dis", {"ent_type", "ledcode", "item_code", "dis_per"});
    // Stored {5: 10, 6: 4} and wanted {5: 12, 6: 0, 8: 12} lead to an update of 5, an insert of 8
    // and a deletion of 6.
    for (const auto& [value, codes] : differences(settings.values, stored)) {
        std::vector<int> known;
        for (const int code : codes) {
            if (stored.contains(code))
                known.push_back(code);
            else
                fresh.add({settings.kind, settings.ledcode, code, value});
        }
        // A code gets here with zero only if a value other than zero is stored for it, so all its
        // codes are in `known`: no zero is inserted, and the list is not empty.
        if (value == Decimal())
            db.exec("DELETE FROM party_dis WHERE " + rows, {settings.ledcode, db::list(known)});
        else if (!known.empty())
            db.update("party_dis", {{"dis_per", value}}, rows, {settings.ledcode, db::list(known)});
    }
    fresh.finish();
}

void mirror_into_items(db::Connection& db, const ValueByCode& discounts) {
    // The comparison is with `s_disc` itself, not with `party_dis`, so a column that has drifted
    // is brought back even when no discount changed. Here zero is written as a value, not deleted.
    const ValueByCode stored =
        db::by_code<Decimal>(db, "SELECT item_code AS code, s_disc AS value FROM product1 WHERE s_disc <> 0");
    for (const auto& [value, codes] : differences(discounts, stored))
        db.update("product1", {{"s_disc", value}}, "item_code IN (?)", {db::list(codes)});
}

} // namespace

// The text in `rest` is used twice and takes two groups each time, hence four parameters. The
// group test belongs to the join, so accounts of other groups stay in the list, only without a
// city. Blank parts become NULL, which `CONCAT_WS` skips, so a party with no address shows the
// city alone and no stray comma.
std::vector<SettingParty> list_setting_parties(db::Connection& db) {
    const std::string rest =
        " AS ledname, a.ledcode, a.address1, "
        "LEFT(CONCAT_WS(', ', NULLIF(TRIM(a.address1), ''), NULLIF(TRIM(c.city_name), '')), 40) AS fuladr "
        "FROM led_dbf a LEFT JOIN city c ON c.city_code = a.city_code AND a.org_group IN (?, ?) "
        "WHERE a.group_code IN (SELECT group_code FROM t_group)";
    using db::group::customers, db::group::suppliers;
    return db.all<SettingParty>("SELECT a.ledname" + rest + " UNION ALL SELECT a.ledalias" + rest +
                                    " AND a.ledalias <> '' ORDER BY ledname, ledcode",
                                {suppliers, customers, suppliers, customers});
}

Decimal PartySettings::value(int code) const { return value_in(values, code); }

// Entries are set to zero rather than erased, because a save passes over codes that are not in the
// map and their stored discounts would survive.
void PartySettings::clear_discounts(int compcode) {
    for (const lookups::ProductGroup& company : companies)
        values[company.compcode] = {};
    for (const SettingItem& item : items) {
        if (item.compcode == compcode)
            values[item.item_code] = {};
    }
}

PartySettings read_party_settings(db::Connection& db, SettingKind kind, int ledcode,
                                  const lookups::SaleItems& items) {
    // The lists and the settings come from separate queries, and the snapshot makes them agree
    // with one another.
    const db::Snapshot snapshot(db);
    PartySettings settings{kind, ledcode, lookups::create_company_sale(db), items_by_name(items)};
    const ValueByCode stored = stored_settings(db, kind, ledcode);
    for (const SettingItem& item : settings.items)
        settings.values[item.item_code] = value_in(stored, item.item_code);
    // Rates are kept for items only, so a rate sheet has no company values and no flat discount.
    if (kind == SettingKind::rate)
        return settings;

    for (const lookups::ProductGroup& company : settings.companies)
        settings.values[company.compcode] = value_in(stored, company.compcode);
    // Left unset for all parties, which tells `save_party_settings` that there is no flat discount
    // to write.
    if (ledcode != all_parties)
        settings.fix_to = flat_discount(db, ledcode);
    return settings;
}

void save_party_settings(db::Connection& db, const PartySettings& settings) {
    db::Transaction transaction(db);
    // The stored values are read again inside the transaction, so the differences are taken
    // against the table as it is now, not as it was when the screen was filled.
    write_settings(db, settings);
    if (settings.ledcode == all_parties)
        mirror_into_items(db, settings.values);
    if (settings.fix_to)
        set_flat_discount(db, settings.ledcode, *settings.fix_to);
    transaction.commit();
}

bool copy_discounts(db::Connection& db, int from, int to) {
    // Copying a party onto itself would delete its rows first and then find nothing to copy.
    if (from == all_parties || to == all_parties || from == to)
        return false;
    const std::string discounts = rows_of_party(SettingKind::discount);
    db::Transaction transaction(db);
    db.exec("DELETE FROM party_dis WHERE " + discounts, {to});
    // The copies all get the discount type, also those whose source row has a blank one. The
    // parameters run in the order of the text: type, receiver, then the giver for the condition.
    db.exec("INSERT INTO party_dis (ent_type, ledcode, item_code, dis_per) "
            "SELECT ?, ?, item_code, dis_per FROM party_dis WHERE " +
                discounts,
            {SettingKind::discount, to, from});
    set_flat_discount(db, to, flat_discount(db, from));
    transaction.commit();
    return true;
}

} // namespace masters
