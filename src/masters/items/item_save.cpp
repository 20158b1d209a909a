/*
 * Saves an entered item with its packs, drugs and description lines and, where a second database
 * is given, keeps a linked copy of the row there. save_item opens the paired save, lets ItemWriter
 * issue the statements and commits. Whatever the kind of item, its row goes through save_data,
 * which makes a bare row for a new item and then updates it with the entered columns; a homeopathy
 * entry does so once per combination. Deleting stands apart and refuses an item that has entries.
 * Neither saving nor deleting calls announce_items, so that is left to the caller.
 */
#include "masters/items/item_save.h"

#include "core/text.h"
#include "db/transaction.h"
#include "db/twin.h"
#include "lookups/refresh.h"
#include "masters/common/mirrored_save.h"
#include "masters/common/references.h"
#include "masters/items/item_choices.h"
#include "masters/items/zero_discount.h"
#include "session/session.h"
#include "session/year.h"

#include <algorithm>

namespace masters {
namespace {

using rows::Product1;

/// The columns that the item master owns. Stock, rates and order settings are kept by others.
const QStringList entered_columns =
    QString("item_name print_name packsize alias_name item_w_spc prod_code barcode upc grp_prod under under2 "
            "org_code tag_item gen_code type_code loc_code order_no prd_type schedule "
            "unit_code1 unit_code2 unit_code3 defa_unit casesize casesize3 boxsize weight_factor "
            "st_max_day st_min_day max_st_u min_st_u "
            "ask_serial ask_2_srl ask_battery_serial ask_charger_serial seperate_serial serial_mth "
            "batch stock expiry exp_type ask_free ask_detail hidden special "
            "gst idhsn tax_type pur_cst pur_ic sl_ic1 sl_ic2 tax_in_rt incl_tax tax_o_free "
            "margin_per oth_chr_in_per ad_chr_per_u com_per")
        .split(' ');

// The filter goes by column name, so a Product1 field missing from the list above is dropped
// silently from the update of the main row and of the twin alike. That also keeps the links and
// opening values set by create_row from being overwritten.
db::Assignments entered_values(const Product1& row) {
    db::Assignments values = db::assignments(row);
    std::erase_if(values, [](const db::Assignment& value) {
        return !entered_columns.contains(QLatin1String(value.column.data(), std::ssize(value.column)));
    });
    return values;
}

/// The name without blanks, with the letters a to z as capitals.
QString search_key(QString name) {
    // "Vitamin c 500" becomes "VITAMINC500"; letters outside a to z, such as accented ones, stay
    // as they are.
    name.remove(' ');
    for (QChar& letter : name) {
        if (letter >= 'a' && letter <= 'z')
            letter = letter.toUpper();
    }
    return name;
}

/// Further units that the company does not ask for, and relations left empty, stay as they are stored.
void keep_unasked_units(Product1& row, const Product1& stored, const YearSettings& settings) {
    const bool second = settings.ask.ask_sec_unit == 'Y';
    const bool third = settings.ac.ask_third_unit == 'Y';
    if (!second)
        row.unit_code2 = stored.unit_code2;
    if (!second || row.casesize.isEmpty())
        row.casesize = stored.casesize;
    if (!third)
        row.unit_code3 = stored.unit_code3;
    if (!third || row.casesize3.isEmpty())
        row.casesize3 = stored.casesize3;
    if (!second || row.defa_unit == ' ')
        row.defa_unit = stored.defa_unit;
}

/// Entries cannot be made in a unit that the item lacks, so such a default falls back to the first unit.
char usable_default_unit(const Product1& row, const YearSettings& settings) {
    const bool second = row.defa_unit == '2' && row.unit_code2 != 0;
    const bool third = row.defa_unit == '3' && row.unit_code3 != 0 && settings.ac.ask_third_unit == 'Y';
    return second || third ? row.defa_unit : '1';
}

struct PackRow {
    int idprod_pack = 0;
    int pack_code = 0;
    QString mfg_name;
    bool in_use = false;
};
DB_ROW(PackRow, idprod_pack, pack_code, mfg_name, in_use)

/// The statements of one save.
class ItemWriter {
public:
    ItemWriter(const Year& year, const ItemEntry& entry, const ItemSaving& how)
        : db_(year.db), settings_(year.settings), entry_(entry), how_(how) {}

    SavedItems write() {
        SavedItems saved;
        if (how_.ent_type == EntType::homeopathy) {
            saved.codes = save_combinations();
        } else {
            saved.codes = {save_data(entry_.row)};
            if (how_.ent_type == EntType::garment)
                saved.packs_in_use = save_packs(saved.codes[0]);
        }
        // An opened homeopathy item takes every combination onto its one row.
        std::ranges::sort(saved.codes);
        // Ticking three combinations on opened item 57 gives 57, 57, 57, which shrinks to a single
        // 57. Only neighbouring repeats are found, hence the sort first.
        const auto [repeats, end] = std::ranges::unique(saved.codes);
        saved.codes.erase(repeats, end);
        // The lines typed under "More" belong to every item that the entry makes.
        for (const int code : saved.codes)
            save_description(code);
        return saved;
    }

private:
    /// Writes one item row and gives its code.
    int save_data(Product1 row) {
        // A new item gets its bare row first, because the automatic barcode, the drugs and the
        // twin's link all need the code. From here on new and opened items take the same update.
        if (entry_.is_new())
            row.item_code = create_row();
        complete(row, item_row(db_, row.item_code));
        db_.update("product1", entered_values(row), "item_code = ?", {row.item_code});
        if (entry_.is_new())
            save_drugs(row.item_code);
        if (how_.transfer)
            copy_to_twin(row);
        mark_zero_discount(db_, row.item_code, entry_.zero_discount);
        return row.item_code;
    }

    // Links the two rows by each other's code: if the item gets 120 and its twin 95, the twin
    // stores tag_id 120 and the item tag_id 95. The item needs a second statement because 95 is
    // not known until the twin exists. A quick entry gets no twin.
    int create_row() {
        const char cum_stk = settings_.inf.cum_stk;
        const int code =
            db_.insert("product1", {{"cum_stk", cum_stk}, {"nature", how_.quick_entry ? 'Z' : ' '}});
        if (how_.transfer && !how_.quick_entry) {
            const int twin = how_.transfer->insert("product1", {{"cum_stk", cum_stk}, {"tag_id", code}});
            db_.update("product1", {{"tag_id", twin}}, "item_code = ?", {code});
        }
        return code;
    }

    /// Works out the columns that are not typed.
    void complete(Product1& row, const Product1& stored) {
        row.grp_prod = 'P';
        row.gen_code = 0;
        row.item_w_spc = search_key(row.item_name);
        if (settings_.ask.ask_prod_pack != 'Y')
            row.packsize.clear();
        if (entry_.auto_barcode && row.barcode.isEmpty())
            row.barcode = QString::number(row.item_code);
        // The code is taken from the product1 row that the item stands under, not from the entry;
        // a 0 there leaves the stored one in place.
        const int org_code = db_.value<int>("SELECT org_code FROM product1 WHERE item_code = ?", {row.under});
        row.org_code = org_code != 0 ? org_code : stored.org_code;
        // This has to come before the check of the default unit, since it can bring back a stored
        // default. If '2' is restored while unit_code2 was set to 0, the check then turns it into
        // '1'.
        keep_unasked_units(row, stored, settings_);
        if (settings_.ask.ask_sec_unit == 'Y')
            row.defa_unit = usable_default_unit(row, settings_);
    }

    // Works on its own copy of the row, because the codes it refers to differ between the
    // databases and are replaced by their counterparts. The twin is found by its tag_id, which
    // holds the main item's code, so an item without a twin updates nothing.
    void copy_to_twin(Product1 row) {
        row.under = db::tag_of(db_, "product1", "item_code", row.under);
        row.under2 = db::tag_of(db_, "mfg", "mfg_code", row.under2);
        how_.transfer->update("product1", entered_values(row), "tag_id = ?", {row.item_code});
    }

    // The result follows the order of the master's choices, not of the ticks, and a code that is
    // no longer among the choices drops out.
    std::vector<Choice> ticked(MfgKind kind, const std::vector<int>& codes) {
        auto choices = mfg_choices(db_, kind);
        std::erase_if(choices,
                      [&](const auto& choice) { return std::ranges::count(codes, choice.code()) == 0; });
        return choices;
    }

    // Two companies, three strengths and two packs make 2 x 3 x 2 = 12 saves. If any of the three
    // sets is empty, nothing is saved and no codes come back.
    std::vector<int> save_combinations() {
        const auto strengths = ticked(MfgKind::strength, entry_.strengths);
        const auto packs = ticked(MfgKind::pack, entry_.packs);
        const QString name = name_without_combination();
        std::vector<int> codes;
        for (const int company : entry_.companies)
            for (const auto& strength : strengths)
                for (const auto& pack : packs)
                    codes.push_back(save_combination(name, company, strength, pack));
        return codes;
    }

    /// An opened item shows the strength and pack that its name was given; they are not to be added twice.
    QString name_without_combination() {
        QString name = entry_.row.item_name;
        if (entry_.is_new())
            return name;
        const auto name_of = [this](MfgKind kind, int code) {
            const auto choices = mfg_choices(db_, kind);
            const auto found = std::ranges::find(choices, code, &Choice::code);
            return found == choices.end() ? QString() : found->text;
        };
        // Must join the texts just as save_combination does, or the ending is not recognised. With
        // strength "30" and pack "100ml", "Arnica 30 100ml" is cut to "Arnica"; a name that no
        // longer ends this way is left whole. The codes are those the item was opened with, not
        // the new ticks.
        const QString combination =
            ' ' + name_of(MfgKind::strength, entry_.row.stid) + ' ' + name_of(MfgKind::pack, entry_.row.pkid);
        if (name.endsWith(combination))
            name.chop(combination.size());
        return name;
    }

    int save_combination(const QString& name, int company, const Choice& strength, const Choice& pack) {
        Product1 row = entry_.row;
        row.item_name = name + ' ' + strength.text + ' ' + pack.text;
        row.under = company;
        const int code = save_data(row);
        // These two columns are not among the entered ones, so save_data leaves them out. The next
        // opening needs them to take the combination off the name again.
        db_.update("product1", {{"stid", strength.code()}, {"pkid", pack.code()}}, "item_code = ?", {code});
        return code;
    }

    /// Gives the names of the unticked packs that must stay.
    QStringList save_packs(int code) {
        const auto stored = db_.all<PackRow>(
            "SELECT p.idprod_pack, p.pack_code, m.mfg_name, "
            "EXISTS (SELECT 1 FROM purch4 WHERE idprod_pack = p.idprod_pack) "
            "OR EXISTS (SELECT 1 FROM c_order4 WHERE idprod_pack = p.idprod_pack) AS in_use "
            "FROM prod_pack p JOIN mfg m ON m.mfg_code = p.pack_code WHERE p.item_code = ? ORDER BY m.mfg_name",
            {code});
        QStringList kept;
        std::vector<int> dropped;
        for (const PackRow& pack : stored) {
            // A pack that is still ticked keeps its row and so its idprod_pack, which lines in
            // purch4 and c_order4 may refer to. With packs 3, 5 and 8 stored and 5 and 9 ticked, 5
            // is untouched, 9 is added, and 3 and 8 go unless they are in use.
            if (std::ranges::count(entry_.packs, pack.pack_code) > 0)
                continue;
            if (pack.in_use)
                kept << pack.mfg_name.trimmed();
            else
                dropped.push_back(pack.idprod_pack);
        }
        db_.exec("DELETE FROM prod_pack WHERE idprod_pack IN (?)", {db::list(dropped)});
        for (const int pack : entry_.packs) {
            if (std::ranges::count(stored, pack, &PackRow::pack_code) == 0)
                db_.insert("prod_pack", {{"item_code", code}, {"pack_code", pack}});
        }
        return kept;
    }

    void save_drugs(int code) {
        for (const Drug& drug : entry_.drugs)
            db_.insert("composition",
                       {{"item_code", code}, {"drug_code", drug.drug_code}, {"strength", drug.strength}});
    }

    void save_description(int code) {
        // The lines are replaced as a whole, so an entry with only blank lines removes the
        // description.
        db_.exec("DELETE FROM narration WHERE ent_type = 'IT' AND s_no = ?", {code});
        for (const QString& line : entry_.description) {
            if (!is_blank(line))
                db_.insert("narration", {{"ent_type", "IT"}, {"s_no", code}, {"narration", line}});
        }
    }

    // The writer holds references only, so the year, the entry and the options must outlive it;
    // save_item uses it as a temporary within one statement.
    db::Connection& db_;
    const YearSettings& settings_;
    const ItemEntry& entry_;
    const ItemSaving& how_;
};

} // namespace

SavedItems save_item(const Year& year, const ItemEntry& entry, const ItemSaving& how) {
    MirroredSave both(year.db, how.transfer);
    SavedItems saved = ItemWriter(year, entry, how).write();
    // Only the commit is guarded. A twin that could not be saved is reported in the result beside
    // the codes, whereas an error while writing goes on to the caller.
    try {
        both.commit();
    } catch (const TwinNotSaved& failure) {
        saved.twin_failure = failure.message();
    }
    return saved;
}

bool item_has_entries(db::Connection& db, int item_code) {
    static constexpr Reference lines[] = {
        {"purch1", "item_code"}, {"c_order1", "item_code"}, {"return2", "item_code"}};
    return is_referred_to(db, lines, item_code);
}

bool delete_item(db::Connection& db, int item_code) {
    // The check and the deletion share one transaction; a refusal returns before anything has been
    // changed.
    db::Transaction transaction(db);
    if (item_has_entries(db, item_code))
        return false;
    db.exec("DELETE FROM product1 WHERE item_code = ?", {item_code});
    transaction.commit();
    return true;
}

void announce_items(Session& session, const std::vector<int>& codes, bool deleted) {
    // Each item is queued and signalled by itself, while the lists are brought up to date once,
    // after the last code is in the queue.
    for (const int code : codes) {
        lookups::queue_item_change(session.db(), code, deleted);
        emit session.item_changed({code, deleted});
    }
    lookups::catch_up_items(session);
    lookups::upd_tbl(session, MasterList::item);
}

} // namespace masters
