#include "admin/carry.h"
#include "core/text.h"
#include "db/row_copy.h"
#include "db/rows/draft.h"
#include "db/rows/rct_det.h"
#include "db/rows/return1.h"
#include "db/rows/return2.h"
#include "posting/adjustment/adjustment.h"
#include "posting/return_postings.h"
#include "posting/returns.h"
#include "session/document_key.h"

#include <optional>
#include <set>

namespace admin {

namespace {

struct CopyLink {
    int l_y_code = 0;
    int curr_rec = 0;
};
DB_ROW(CopyLink, l_y_code, curr_rec)

/// The copies that an earlier run made of one kind of row, by the key of the row in the year before.
std::map<int, int> links_of(db::Connection& db, const char* kind) {
    std::map<int, int> links;
    for (const CopyLink& link : db.all<CopyLink>(
             "SELECT l_y_code, curr_rec FROM l_y_file WHERE ent_type = ? ORDER BY auto_id", {kind}))
        links.emplace(link.l_y_code, link.curr_rec);
    return links;
}

/// The amounts of a return or note, which go in by an update so that the triggers post them.
/// What a return or note posts by; the running totals take it only from an update.
const std::vector<std::string> return_amounts = {"amount", "tax_amt", "add_less", "tcs_amt"};

db::Assignments without(db::Assignments values, const std::vector<std::string>& columns) {
    std::erase_if(values, [&](const db::Assignment& value) {
        return std::ranges::find(columns, value.column) != columns.end();
    });
    return values;
}

db::Assignments only(const db::Assignments& values, const std::vector<std::string>& columns) {
    db::Assignments kept;
    for (const db::Assignment& value : values)
        if (std::ranges::find(columns, value.column) != columns.end())
            kept.push_back(value);
    return kept;
}

/// Writes a return's or note's copy of the return `old_return` of the year before, tied to it by a link, and
/// gives its key: inserted without its amounts, which then post as a carried copy posts, the link being
/// there already.
int insert_return(Carry& carry, const db::Assignments& values, int old_return) {
    db::Assignments header = without(values, return_amounts);
    const int return_no = carry.to.insert("return1", header);
    carry.to.insert("l_y_file", {{"ent_type", "R1"}, {"l_y_code", old_return}, {"curr_rec", return_no}});
    carry.to.update("return1", only(values, return_amounts), "return_no = ?", {return_no});
    return return_no;
}

QString name_of_return(const rows::Return1& row) {
    return QString("%1 No. %2 of %3")
        .arg(row.salepur == 'L' ? "Note" : "Return")
        .arg(row.return_no)
        .arg(row.date.toString("dd/MM/yyyy"));
}

/// The codes of the receiving year that a copy names, as the twin knows them.
struct TwinCodes {
    CodeMap accounts, items;
};

/// What the twin's copy of a copy holds: the copy's values with the accounts and items that the twin knows
/// under its own codes, tagged with the copy's key.
db::Assignments for_twin(db::Assignments values, const TwinCodes& codes, int copy) {
    for (db::Assignment& value : values) {
        if (value.column == "ledcode" || value.column == "against" || value.column == "paid_by" ||
            value.column == "paid_to")
            value.value = translated(codes.accounts, static_cast<int>(value.value.integer()));
        else if (value.column == "item_code")
            value.value = translated(codes.items, static_cast<int>(value.value.integer()));
    }
    values.push_back({"tag_id", copy});
    return values;
}

/// A document of the twin that copies a copy of the receiving year: its table, key and link.
struct TwinKind {
    const char* table;
    const char* key;
    const char* link;
    std::vector<std::string> amounts; ///< written by an update, so that the triggers post them
};

const TwinKind twin_return{"return1", "return_no", "R1", {"amount", "tax_amt", "add_less"}};
const TwinKind twin_return_line{"return2", "rt_rec_no", "R2", {}};
const TwinKind twin_payment{"draft", "d_rec_no", "DR", {"amount", "commission"}};

/// Writes the twin's copy of a copy just written or brought up to date in the receiving year, found in the
/// twin by its tag. A new one is tied to the original by a link and tags the copy in turn. Gives its key.
int mirror(Carry& carry, const TwinKind& kind, int old_key, int copy, const db::Assignments& values,
           const TwinCodes& codes) {
    db::Connection& twin = *carry.twin;
    const db::Assignments twin_values = for_twin(values, codes, copy);
    const std::string table = kind.table;
    const std::string key = kind.key;
    if (const int found = twin.value<int>("SELECT " + key + " FROM " + table + " WHERE tag_id = ?", {copy})) {
        twin.update(table, twin_values, key + " = ?", {found});
        return found;
    }
    // The link comes before the amounts, which post as a carried copy's do.
    const int made = twin.insert(table, without(twin_values, kind.amounts));
    twin.insert("l_y_file", {{"ent_type", kind.link}, {"l_y_code", old_key}, {"curr_rec", made}});
    if (!kind.amounts.empty())
        twin.update(table, only(twin_values, kind.amounts), key + " = ?", {made});
    carry.to.update(table, {{"tag_id", made}}, key + " = ?", {copy});
    return made;
}

/// The twin's copy of a copy, 0 for none.
int twin_of(Carry& carry, const TwinKind& kind, int copy) {
    return carry.twin
               ? carry.twin->value<int>(
                     std::string("SELECT ") + kind.key + " FROM " + kind.table + " WHERE tag_id = ?", {copy})
               : 0;
}

/// What the step reads once for the lines of the returns that it carries.
struct ReturnLines {
    std::multimap<int, rows::Return2> of_return; ///< by the return in the year before, in the order of keys
    std::map<int, int> links;                    ///< each carried line's copy, by its key in the year before
    std::set<int> copies;                        ///< the line copies that the receiving year still has
};

void carry_return_lines(Carry& carry, const rows::Return1& old, int copy, const CodeMap& items,
                        const CodeMap& accounts, ReturnLines& lines, const TwinCodes* twin, int twin_copy) {
    const auto [first, last] = lines.of_return.equal_range(old.return_no);
    for (auto row = first; row != last; ++row) {
        const rows::Return2& line = row->second;
        // The batch and sale lines that it names are of the year before; none of this year may be taken.
        const db::Assignments values = db::copied_values(line, {.new_key = true, .without_tag = true},
                                                         {{"return_no", copy},
                                                          {"sp_rec_no", 0},
                                                          {"p_rec_no", 0},
                                                          {"item_code", translated(items, line.item_code)},
                                                          {"ledcode", translated(accounts, line.ledcode)}});
        const auto link = lines.links.find(line.rt_rec_no);
        int line_copy = 0;
        if (link == lines.links.end()) {
            line_copy = carry.to.insert("return2", values);
            carry.to.insert("l_y_file",
                            {{"ent_type", "R2"}, {"l_y_code", line.rt_rec_no}, {"curr_rec", line_copy}});
            lines.links.emplace(line.rt_rec_no, line_copy);
            lines.copies.insert(line_copy);
        } else if (lines.copies.contains(link->second)) {
            line_copy = link->second;
            carry.to.update("return2", values, "rt_rec_no = ?", {line_copy});
        }
        if (twin && line_copy) {
            db::Assignments twin_values = values;
            for (db::Assignment& value : twin_values)
                if (value.column == "return_no")
                    value.value = twin_copy;
            mirror(carry, twin_return_line, line.rt_rec_no, line_copy, twin_values, *twin);
        }
    }
}

/// The keys of a table's rows.
std::set<int> keys_of(db::Connection& db, const std::string& sql) {
    const std::vector<int> keys = db.all<int>(sql);
    return {keys.begin(), keys.end()};
}

void remove_copy_of_return(db::Connection& db, int old_return, int copy) {
    db.exec("DELETE FROM l_y_file WHERE ent_type = 'R2' AND (curr_rec IN (SELECT rt_rec_no FROM return2"
            " WHERE return_no = ?))",
            {copy});
    db.exec("DELETE FROM return1 WHERE return_no = ?", {copy});
    db.exec("DELETE FROM l_y_file WHERE ent_type = 'R1' AND l_y_code = ?", {old_return});
}

// A return or note that is no longer pending loses its copy, with its lines and links, in the twin too.
void remove_return(Carry& carry, int old_return, int copy) {
    if (const int twin_copy = twin_of(carry, twin_return, copy)) {
        posting::reset_adj(*carry.twin, {DocumentKind::Return, twin_copy});
        carry.twin->exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {twin_copy});
        remove_copy_of_return(*carry.twin, old_return, twin_copy);
    }
    remove_copy_of_return(carry.to, old_return, copy);
}

/// The day that a carried copy bears. The year before counts a document dated after its last day on that day,
/// and its closing balances hold it, so the copy is dated there too and posts nothing in the new year.
QDate carried_day(const Carry& carry, QDate day) { return carry.from_settings.counted_on(day); }

// The returns of some kinds that still wait for settlement, with their lines, each tied to its original.
void carry_returns(Carry& carry, const std::string& kinds, bool by_credit) {
    const std::map<int, int> links = links_of(carry.to, "R1");
    const CodeMap accounts = carry.accounts();
    const CodeMap items = carry.items();
    // Returns to the companies have copies in the twin; those of customers do not.
    std::optional<TwinCodes> twin;
    if (carry.twin && !by_credit)
        twin = TwinCodes{carry.twin_accounts(), carry.twin_items()};
    const std::set<int> copies = keys_of(carry.to, "SELECT return_no FROM return1");
    ReturnLines lines{{}, links_of(carry.to, "R2"), keys_of(carry.to, "SELECT rt_rec_no FROM return2")};
    for (rows::Return2& line : carry.as_begun().all<rows::Return2>(
             "SELECT l.* FROM return2 l JOIN return1 r USING (return_no) WHERE r.salepur IN (" + kinds +
             ") ORDER BY l.rt_rec_no"))
        lines.of_return.emplace(line.return_no, std::move(line));
    std::set<int> still_there;
    int pending_count = 0;
    for (const rows::Return1& old : carry.as_begun().all<rows::Return1>(
             "SELECT * FROM return1 WHERE salepur IN (" + kinds + ") ORDER BY return_no")) {
        still_there.insert(old.return_no);
        const bool pending = by_credit ? old.credit_nt != 1 : old.status != '1';
        const auto link = links.find(old.return_no);
        const bool copied = link != links.end();
        if (!pending) {
            if (copied)
                remove_return(carry, old.return_no, link->second);
            continue;
        }
        if (!accounts.contains(old.ledcode)) {
            // One given to no account since it was carried (none, a code below 0 or one that no account has)
            // is no one's any more, and its copy goes, as a deleted one's does.
            if (copied && !carry.as_begun().exists("SELECT 1 FROM led_dbf WHERE ledcode = ?", {old.ledcode}))
                remove_return(carry, old.return_no, link->second);
            carry.left_out << name_of_return(old) + ": its party is not in the new year";
            continue;
        }
        ++pending_count;
        // What was set against the return, or by it, in the year before is in that year's items and in the
        // balance carried; the copy has used only what the receiving year sets against it or by it, which
        // is nothing when it is made and its own figure when it is brought up to date, as the correction of
        // that year's balances counts it.
        const db::Assignments values =
            db::copied_values(old, {.leave_out = {"adj_amt"}, .new_key = true, .without_tag = true},
                              {{"ledcode", accounts.at(old.ledcode)},
                               {"against", translated(accounts, old.against)},
                               {"date", carried_day(carry, old.date)},
                               {"cn_date", carried_day(carry, old.cn_date)}});
        int copy = 0;
        if (!copied) {
            copy = insert_return(carry, values, old.return_no);
        } else if (copies.contains(link->second)) {
            copy = link->second;
            carry.to.update("return1", values, "return_no = ?", {copy});
        } else {
            continue;
        }
        const int twin_copy = twin ? mirror(carry, twin_return, old.return_no, copy, values, *twin) : 0;
        carry_return_lines(carry, old, copy, items, accounts, lines, twin ? &*twin : nullptr, twin_copy);
    }
    // A return deleted in the year before since it was carried is pending no more.
    const std::set<int> of_kinds =
        keys_of(carry.to, "SELECT return_no FROM return1 WHERE salepur IN (" + kinds + ")");
    for (const auto& [old_return, copy] : links)
        if (!still_there.contains(old_return) && of_kinds.contains(copy))
            remove_return(carry, old_return, copy);
}

/// The part of each document of a kind that the year before set against no bill, by the document: the first
/// where there are several. A cancelled note keeps its advance for a resume, and a debit note's advance is
/// only the note itself standing open, which the open items bring: neither is pending.
std::map<int, rows::RctDet> advances_of(db::Connection& db, char vrec_type) {
    std::map<int, rows::RctDet> advances;
    for (rows::RctDet& split : db.all<rows::RctDet>(
             "SELECT * FROM rct_det WHERE vrec_type = ? AND sorc_type = 'A' AND sorc_rec = 0 AND " +
                 posting::takes_from_item("rct_det") + " ORDER BY rct_rec_no",
             {vrec_type}))
        advances.emplace(split.v_rec_no, std::move(split));
    return advances;
}

const rows::RctDet* find(const std::map<int, rows::RctDet>& advances, int key) {
    const auto found = advances.find(key);
    return found == advances.end() ? nullptr : &found->second;
}

struct KeyedSum {
    int key = 0;
    Decimal amount;
};
DB_ROW(KeyedSum, key, amount)

/// A sum for each key, as a query of key and amount gives it.
std::map<int, Decimal> sums_of(db::Connection& db, const std::string& sql, const db::Values& values = {}) {
    std::map<int, Decimal> sums;
    for (const KeyedSum& row : db.all<KeyedSum>(sql, values))
        sums[row.key] = row.amount;
    return sums;
}

/// Gives a copy one split of its advance in place of those it has.
void replace_splits(db::Connection& db, DocumentKind kind, int copy, const rows::RctDet& advance) {
    const char letter = static_cast<char>(kind);
    posting::reset_adj(db, {kind, copy});
    db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {letter, copy});
    db::copy_row(db, advance, {.leave_out = {"old_sorc"}, .new_key = true}, {{"v_rec_no", copy}});
}

/// Keeps a copy's splits while they add up to its advance, and gives it one split of the advance otherwise.
void keep_splits_at(Carry& carry, DocumentKind kind, int copy, const rows::RctDet& advance,
                    const std::map<int, Decimal>& sums) {
    const auto sum = sums.find(copy);
    if ((sum == sums.end() ? Decimal() : sum->second) != advance.amount)
        replace_splits(carry.to, kind, copy, advance);
}

// The twin's copy of a note or payment, with its splits kept at the advance as the copy's are.
void mirror_with_advance(Carry& carry, const TwinKind& twin_kind, DocumentKind kind, int old_key, int copy,
                         const db::Assignments& values, const TwinCodes& codes, const rows::RctDet& advance) {
    if (const int earlier = twin_of(carry, twin_kind, copy)) {
        const Decimal sum = carry.twin->value<Decimal>(
            "SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?",
            {static_cast<char>(kind), earlier});
        if (sum != advance.amount)
            replace_splits(*carry.twin, kind, earlier, advance);
        mirror(carry, twin_kind, old_key, copy, values, codes);
        return;
    }
    const int made = mirror(carry, twin_kind, old_key, copy, values, codes);
    db::copy_row(*carry.twin, advance, {.leave_out = {"old_sorc"}, .new_key = true}, {{"v_rec_no", made}});
}

/// What the receiving year's splits of each document of a kind add up to.
std::map<int, Decimal> split_sums(db::Connection& db, DocumentKind kind) {
    return sums_of(db,
                   "SELECT v_rec_no AS `key`, SUM(amount) AS amount FROM rct_det WHERE vrec_type = ?"
                   " GROUP BY v_rec_no",
                   {static_cast<char>(kind)});
}

/// The lines of the notes from companies, summed by note, each with the columns that its value counts.
struct NoteLines {
    std::map<int, Decimal> gst;   ///< value, SGST, CGST and IGST
    std::map<int, Decimal> plain; ///< value and tax
};

/// What a note from a company is worth, its IGST counted.
Decimal value_of_note(const NoteLines& lines, const rows::Return1& note) {
    const std::map<int, Decimal>& sums = note.is_gst == 'Y' ? lines.gst : lines.plain;
    const auto found = sums.find(note.return_no);
    if (note.is_gst == 'Y')
        return (found != sums.end() ? found->second : note.amount) + note.add_less;
    if (found != sums.end())
        return found->second;
    return (note.eff_amount == 'Y' ? note.amount : Decimal()) +
           (note.eff_tax_ac == 'Y' ? note.tax_amt : Decimal()) + note.add_less;
}

NoteLines lines_of_notes(db::Connection& db) {
    const std::string of_notes =
        " FROM return2 l JOIN return1 r USING (return_no) WHERE r.salepur = 'L' GROUP BY l.return_no";
    return {
        sums_of(db, "SELECT l.return_no AS `key`, SUM(CAST(l.prd_amt AS DECIMAL(18, 2)) + l.vat_amt +"
                    " CAST(l.cst_amt AS DECIMAL(18, 2)) + l.igst_amt) AS amount" +
                        of_notes),
        sums_of(db,
                "SELECT l.return_no AS `key`, SUM(CAST(l.prd_amt AS DECIMAL(18, 2)) + l.vat_amt) AS amount" +
                    of_notes)};
}

/// Whether the advance left of a note from a company goes into the receiving year as a document.
bool note_is_pending(const NoteLines& lines, const rows::Return1& note, const rows::RctDet* advance) {
    return advance && advance->amount <= value_of_note(lines, note);
}

void carry_notes(Carry& carry) {
    const std::map<int, int> links = links_of(carry.to, "R1");
    const CodeMap accounts = carry.accounts();
    const std::map<int, rows::RctDet> advances = advances_of(carry.as_begun(), 'R');
    const NoteLines lines = lines_of_notes(carry.as_begun());
    const std::set<int> copies = keys_of(carry.to, "SELECT return_no FROM return1");
    const std::map<int, Decimal> sums = split_sums(carry.to, DocumentKind::Return);
    std::optional<TwinCodes> twin;
    if (carry.twin)
        twin = TwinCodes{carry.twin_accounts(), carry.twin_items()};
    // A note deleted in the year before since it was carried is found by no note of it, and so left to be
    // taken out with those that are no longer pending.
    std::vector<rows::Return1> notes =
        carry.as_begun().all<rows::Return1>("SELECT * FROM return1 WHERE salepur = 'L' ORDER BY return_no");
    const std::set<int> note_copies = keys_of(carry.to, "SELECT return_no FROM return1 WHERE salepur = 'L'");
    std::set<int> still_there;
    for (const rows::Return1& note : notes)
        still_there.insert(note.return_no);
    for (const auto& [old_note, copy] : links)
        if (!still_there.contains(old_note) && note_copies.contains(copy)) {
            posting::reset_adj(carry.to, {DocumentKind::Return, copy});
            carry.to.exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {copy});
            remove_return(carry, old_note, copy);
        }
    for (const rows::Return1& note : notes) {
        const rows::RctDet* advance = find(advances, note.return_no);
        const bool pending = note_is_pending(lines, note, advance);
        const auto link = links.find(note.return_no);
        const bool copied = link != links.end();
        const bool copy_exists = copied && copies.contains(link->second);
        if (!pending) {
            if (copied) {
                if (copy_exists)
                    posting::reset_adj(carry.to, {DocumentKind::Return, link->second});
                carry.to.exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {link->second});
                remove_return(carry, note.return_no, link->second);
            }
            continue;
        }
        if (!accounts.contains(note.ledcode)) {
            carry.left_out << name_of_return(note) + ": its party is not in the new year";
            continue;
        }
        // A credit note counts its own splits, the advance among them, as used; a debit note does not. The
        // advance is what is left of the whole note, its add/less and TCS within it, so the copy is worth
        // the advance alone.
        const Decimal used = note.credit_nt == 1 ? advance->amount : Decimal();
        const db::Assignments values = db::copied_values(
            note,
            {.leave_out = {"adj_amt", "amount", "add_less", "tcs_amt"}, .new_key = true, .without_tag = true},
            {{"ledcode", accounts.at(note.ledcode)},
             {"against", translated(accounts, note.against)},
             {"adj_amt", used},
             {"amount", advance->amount},
             {"add_less", 0},
             {"tcs_amt", 0},
             {"date", carried_day(carry, note.date)},
             {"cn_date", carried_day(carry, note.cn_date)}});
        int copy = 0;
        if (!copied) {
            copy = insert_return(carry, values, note.return_no);
            db::copy_row(carry.to, *advance, {.leave_out = {"old_sorc"}, .new_key = true},
                         {{"v_rec_no", copy}});
        } else if (copy_exists) {
            copy = link->second;
            keep_splits_at(carry, DocumentKind::Return, copy, *advance, sums);
            carry.to.update("return1", values, "return_no = ?", {copy});
        }
        if (twin && copy)
            mirror_with_advance(carry, twin_return, DocumentKind::Return, note.return_no, copy, values, *twin,
                                *advance);
    }
}

QString name_of_payment(const rows::Draft& payment) {
    return QString("Payment No. %1 of %2").arg(payment.d_rec_no).arg(payment.date.toString("dd/MM/yyyy"));
}

void carry_payments(Carry& carry) {
    const std::map<int, int> links = links_of(carry.to, "DR");
    const CodeMap accounts = carry.accounts();
    const std::map<int, rows::RctDet> advances = advances_of(carry.as_begun(), 'D');
    const std::set<int> copies = keys_of(carry.to, "SELECT d_rec_no FROM draft");
    const std::map<int, Decimal> sums = split_sums(carry.to, DocumentKind::Draft);
    std::optional<TwinCodes> twin;
    if (carry.twin)
        twin = TwinCodes{carry.twin_accounts(), carry.twin_items()};
    // A payment with nothing left over, or no longer in the year before, loses its copy.
    const auto remove_copy = [&](int old_payment, int copy, bool copy_exists) {
        const auto remove = [&](db::Connection& db, int key, bool exists) {
            // Its splits go before it, once undone, so that its delete takes nothing off their items again.
            if (exists)
                posting::reset_adj(db, {DocumentKind::Draft, key});
            db.exec("DELETE FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {key});
            db.exec("DELETE FROM draft WHERE d_rec_no = ?", {key});
            db.exec("DELETE FROM l_y_file WHERE ent_type = 'DR' AND l_y_code = ?", {old_payment});
        };
        if (const int twin_copy = twin_of(carry, twin_payment, copy))
            remove(*carry.twin, twin_copy, true);
        remove(carry.to, copy, copy_exists);
    };
    const std::vector<rows::Draft> payments =
        carry.as_begun().all<rows::Draft>("SELECT * FROM draft WHERE dd_nature = 'O' ORDER BY d_rec_no");
    std::set<int> still_there;
    for (const rows::Draft& payment : payments)
        still_there.insert(payment.d_rec_no);
    for (const auto& [old_payment, copy] : links)
        if (!still_there.contains(old_payment))
            remove_copy(old_payment, copy, copies.contains(copy));
    for (const rows::Draft& payment : payments) {
        const rows::RctDet* advance = find(advances, payment.d_rec_no);
        const auto link = links.find(payment.d_rec_no);
        const bool copied = link != links.end();
        const bool copy_exists = copied && copies.contains(link->second);
        if (!advance) {
            if (copied)
                remove_copy(payment.d_rec_no, link->second, copy_exists);
            continue;
        }
        if (!accounts.contains(payment.paid_by) || !accounts.contains(payment.paid_to)) {
            carry.left_out << name_of_payment(payment) + ": its accounts are not in the new year";
            continue;
        }
        const db::Assignments values = db::copied_values(payment, {.new_key = true, .without_tag = true},
                                                         {{"paid_by", accounts.at(payment.paid_by)},
                                                          {"paid_to", accounts.at(payment.paid_to)},
                                                          {"amount", advance->amount},
                                                          {"adj_amt", advance->amount},
                                                          {"date", carried_day(carry, payment.date)}});
        int copy = 0;
        if (!copied) {
            // A payment posts when its amounts change, so it goes in without them, and the link to its
            // original comes before them, so that they post as a carried copy's do.
            copy = carry.to.insert("draft", without(values, twin_payment.amounts));
            carry.to.insert("l_y_file",
                            {{"ent_type", "DR"}, {"l_y_code", payment.d_rec_no}, {"curr_rec", copy}});
            carry.to.update("draft", only(values, twin_payment.amounts), "d_rec_no = ?", {copy});
            db::copy_row(carry.to, *advance, {.leave_out = {"old_sorc"}, .new_key = true},
                         {{"v_rec_no", copy}});
        } else if (copy_exists) {
            copy = link->second;
            keep_splits_at(carry, DocumentKind::Draft, copy, *advance, sums);
            carry.to.update("draft", values, "d_rec_no = ?", {copy});
        }
        if (twin && copy)
            mirror_with_advance(carry, twin_payment, DocumentKind::Draft, payment.d_rec_no, copy, values,
                                *twin, *advance);
    }
}

} // namespace

CarriedDocuments carried_as_documents(Carry& carry, const CarryOptions& options) {
    CarriedDocuments documents;
    std::map<int, Decimal>& carried = documents.by_party;
    const CodeMap accounts = carry.accounts();
    const std::set<int> copies = keys_of(carry.to, "SELECT return_no FROM return1");
    // A copy deleted in the receiving year is not made again while its link stays.
    const auto kept = [](const std::map<int, int>& links, const std::set<int>& copies, int key) {
        const auto link = links.find(key);
        return link == links.end() || copies.contains(link->second);
    };
    const std::map<int, int> note_links = links_of(carry.to, "R1");
    // A return to a company that stands credited comes as itself, and the supplier's outstanding reads it.
    std::string sent_back;
    if (options.purchase_returns)
        sent_back = "'P'";
    if (options.breakage_returns)
        sent_back += sent_back.empty() ? "'M'" : ", 'M'";
    if (!sent_back.empty()) {
        const Year year = carry.from_year();
        for (const posting::ReturnDocument& sent :
             posting::read_returns(year, {"r.salepur IN (" + sent_back +
                                              ") AND r.status <> '1' AND r.credit_nt = 1 AND r.cn_date <> ''",
                                          {}})) {
            if (!accounts.contains(sent.ledcode) || !kept(note_links, copies, sent.return_no))
                continue;
            carried[sent.ledcode] += posting::party_amount(sent, year);
            documents.returns.insert(sent.return_no);
        }
    }
    if (!options.supplier_notes)
        return documents;
    const std::map<int, rows::RctDet> note_advances = advances_of(carry.from, 'R');
    const NoteLines lines = lines_of_notes(carry.from);
    for (const rows::Return1& note :
         carry.from.all<rows::Return1>("SELECT * FROM return1 WHERE salepur = 'L' ORDER BY return_no")) {
        const rows::RctDet* advance = find(note_advances, note.return_no);
        if (note_is_pending(lines, note, advance) && accounts.contains(note.ledcode) &&
            kept(note_links, copies, note.return_no))
            carried[note.ledcode] += note.credit_nt == 1 ? advance->amount : -advance->amount;
    }
    const std::map<int, int> payment_links = links_of(carry.to, "DR");
    const std::set<int> payment_copies = keys_of(carry.to, "SELECT d_rec_no FROM draft");
    const std::map<int, rows::RctDet> payment_advances = advances_of(carry.from, 'D');
    for (const rows::Draft& payment :
         carry.from.all<rows::Draft>("SELECT * FROM draft WHERE dd_nature = 'O' ORDER BY d_rec_no")) {
        const rows::RctDet* advance = find(payment_advances, payment.d_rec_no);
        // The copy stands on both its accounts in the receiving year's readers, as a payment posts: the
        // party paid on the debit side, the account it came out of on the credit side, which another
        // program may have made a party's.
        if (advance && accounts.contains(payment.paid_by) && accounts.contains(payment.paid_to) &&
            kept(payment_links, payment_copies, payment.d_rec_no)) {
            carried[payment.paid_to] += advance->amount;
            carried[payment.paid_by] -= advance->amount;
        }
    }
    return documents;
}

// Purchase returns ('P') or damage sent to companies ('M') that the company has not settled.
void cary_pr_pcn(Carry& carry, char salepur) { carry_returns(carry, salepur == 'P' ? "'P'" : "'M'", false); }

// Sales returns and breakage taken back from customers that have had no credit yet.
void cary_sl_pcn(Carry& carry) { carry_returns(carry, "'S', 'C'", true); }

// The advances left of notes from companies and of payments to suppliers, as documents of that amount.
void cary_sup_cn(Carry& carry) {
    carry_notes(carry);
    carry_payments(carry);
}

} // namespace admin
