#include "admin/carry.h"
#include "core/text.h"
#include "db/row_copy.h"
#include "db/rows/draft.h"
#include "db/rows/rct_det.h"
#include "db/rows/return1.h"
#include "db/rows/return2.h"
#include "posting/adjustment/adjustment.h"
#include "session/document_key.h"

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
const std::vector<std::string> return_amounts = {"amount", "tax_amt", "add_less"};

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

/// Writes a return's or note's copy, and gives its key: inserted without its amounts, which then post.
int insert_return(Carry& carry, const db::Assignments& values) {
    db::Assignments header = without(values, return_amounts);
    const int return_no = carry.to.insert("return1", header);
    carry.to.update("return1", only(values, return_amounts), "return_no = ?", {return_no});
    return return_no;
}

QString name_of_return(const rows::Return1& row) {
    return QString("%1 No. %2 of %3")
        .arg(row.salepur == 'L' ? "Note" : "Return")
        .arg(row.return_no)
        .arg(row.date.toString("dd/MM/yyyy"));
}

void carry_return_lines(Carry& carry, const rows::Return1& old, int copy, const CodeMap& items,
                        const CodeMap& accounts) {
    std::map<int, int> line_links = links_of(carry.to, "R2");
    for (const rows::Return2& line : carry.from.all<rows::Return2>(
             "SELECT * FROM return2 WHERE return_no = ? ORDER BY rt_rec_no", {old.return_no})) {
        // The batch and sale lines that it names are of the year before; none of this year may be taken.
        const db::Assignments values = db::copied_values(line, {.new_key = true, .without_tag = true},
                                                         {{"return_no", copy},
                                                          {"sp_rec_no", 0},
                                                          {"p_rec_no", 0},
                                                          {"item_code", translated(items, line.item_code)},
                                                          {"ledcode", translated(accounts, line.ledcode)}});
        const auto link = line_links.find(line.rt_rec_no);
        if (link == line_links.end()) {
            const int key = carry.to.insert("return2", values);
            carry.to.insert("l_y_file",
                            {{"ent_type", "R2"}, {"l_y_code", line.rt_rec_no}, {"curr_rec", key}});
        } else if (carry.to.exists("SELECT 1 FROM return2 WHERE rt_rec_no = ?", {link->second})) {
            carry.to.update("return2", values, "rt_rec_no = ?", {link->second});
        }
    }
}

void remove_return(Carry& carry, int old_return, int copy) {
    carry.to.exec("DELETE FROM l_y_file WHERE ent_type = 'R2' AND (curr_rec IN (SELECT rt_rec_no FROM return2"
                  " WHERE return_no = ?))",
                  {copy});
    carry.to.exec("DELETE FROM return1 WHERE return_no = ?", {copy});
    carry.to.exec("DELETE FROM l_y_file WHERE ent_type = 'R1' AND l_y_code = ?", {old_return});
}

// The returns of some kinds that still wait for settlement, with their lines, each tied to its original.
void carry_returns(Carry& carry, const std::string& kinds, bool by_credit) {
    const std::map<int, int> links = links_of(carry.to, "R1");
    const CodeMap accounts = carry.accounts();
    const CodeMap items = carry.items();
    for (const rows::Return1& old : carry.from.all<rows::Return1>("SELECT * FROM return1 WHERE salepur IN (" +
                                                                  kinds + ") ORDER BY return_no")) {
        const bool pending = by_credit ? old.credit_nt != 1 : old.status != '1';
        const auto link = links.find(old.return_no);
        const bool copied = link != links.end();
        if (!pending) {
            if (copied)
                remove_return(carry, old.return_no, link->second);
            continue;
        }
        if (!accounts.contains(old.ledcode)) {
            carry.left_out << name_of_return(old) + ": its party is not in the new year";
            continue;
        }
        const db::Assignments values = db::copied_values(
            old, {.new_key = true, .without_tag = true},
            {{"ledcode", accounts.at(old.ledcode)}, {"against", translated(accounts, old.against)}});
        int copy = 0;
        if (!copied) {
            copy = insert_return(carry, values);
            carry.to.insert("l_y_file",
                            {{"ent_type", "R1"}, {"l_y_code", old.return_no}, {"curr_rec", copy}});
        } else if (carry.to.exists("SELECT 1 FROM return1 WHERE return_no = ?", {link->second})) {
            copy = link->second;
            carry.to.update("return1", values, "return_no = ?", {copy});
        } else {
            continue;
        }
        carry_return_lines(carry, old, copy, items, accounts);
    }
}

/// The part of a document that the year before set against no bill, if any.
std::optional<rows::RctDet> advance_of(db::Connection& db, char vrec_type, int key) {
    return db.first<rows::RctDet>(
        "SELECT * FROM rct_det WHERE vrec_type = ? AND v_rec_no = ? AND sorc_type = 'A'"
        " AND sorc_rec = 0 ORDER BY rct_rec_no LIMIT 1",
        {vrec_type, key});
}

/// Gives a copy one split of its advance in place of those it has.
void replace_splits(Carry& carry, DocumentKind kind, int copy, const rows::RctDet& advance) {
    const char letter = static_cast<char>(kind);
    posting::reset_adj(carry.to, {kind, copy});
    carry.to.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {letter, copy});
    db::copy_row(carry.to, advance, {.leave_out = {"old_sorc"}, .new_key = true}, {{"v_rec_no", copy}});
}

void keep_splits_at(Carry& carry, DocumentKind kind, int copy, const rows::RctDet& advance) {
    const Decimal sum = carry.to.value<Decimal>(
        "SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?",
        {static_cast<char>(kind), copy});
    if (sum != advance.amount)
        replace_splits(carry, kind, copy, advance);
}

/// What a note from a company is worth, its IGST counted.
Decimal value_of_note(db::Connection& db, const rows::Return1& note) {
    const auto lines = db.first<Decimal>(
        "SELECT SUM(CAST(prd_amt AS DECIMAL(18, 2)) + vat_amt" +
            std::string(note.is_gst == 'Y' ? " + CAST(cst_amt AS DECIMAL(18, 2)) + igst_amt" : "") +
            ") FROM return2 WHERE return_no = ? HAVING COUNT(*) > 0",
        {note.return_no});
    if (note.is_gst == 'Y')
        return (lines ? *lines : note.amount) + note.add_less;
    if (lines)
        return *lines;
    return (note.eff_amount == 'Y' ? note.amount : Decimal()) +
           (note.eff_tax_ac == 'Y' ? note.tax_amt : Decimal()) + note.add_less;
}

void carry_notes(Carry& carry) {
    const std::map<int, int> links = links_of(carry.to, "R1");
    const CodeMap accounts = carry.accounts();
    for (const rows::Return1& note :
         carry.from.all<rows::Return1>("SELECT * FROM return1 WHERE salepur = 'L' ORDER BY return_no")) {
        const auto advance = advance_of(carry.from, 'R', note.return_no);
        const bool pending = advance && advance->amount <= value_of_note(carry.from, note);
        const auto link = links.find(note.return_no);
        const bool copied = link != links.end();
        const bool copy_exists =
            copied && carry.to.exists("SELECT 1 FROM return1 WHERE return_no = ?", {link->second});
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
        // A credit note counts its own splits, the advance among them, as used; a debit note does not.
        const Decimal used = note.credit_nt == 1 ? advance->amount : Decimal();
        const db::Assignments values = db::copied_values(
            note, {.leave_out = {"adj_amt", "amount", "add_less"}, .new_key = true, .without_tag = true},
            {{"ledcode", accounts.at(note.ledcode)},
             {"against", translated(accounts, note.against)},
             {"adj_amt", used},
             {"amount", advance->amount},
             {"add_less", 0}});
        if (!copied) {
            const int copy = insert_return(carry, values);
            carry.to.insert("l_y_file",
                            {{"ent_type", "R1"}, {"l_y_code", note.return_no}, {"curr_rec", copy}});
            db::copy_row(carry.to, *advance, {.leave_out = {"old_sorc"}, .new_key = true},
                         {{"v_rec_no", copy}});
        } else if (copy_exists) {
            keep_splits_at(carry, DocumentKind::Return, link->second, *advance);
            carry.to.update("return1", values, "return_no = ?", {link->second});
        }
    }
}

QString name_of_payment(const rows::Draft& payment) {
    return QString("Payment No. %1 of %2").arg(payment.d_rec_no).arg(payment.date.toString("dd/MM/yyyy"));
}

void carry_payments(Carry& carry) {
    const std::map<int, int> links = links_of(carry.to, "DR");
    const CodeMap accounts = carry.accounts();
    for (const rows::Draft& payment :
         carry.from.all<rows::Draft>("SELECT * FROM draft WHERE dd_nature = 'O' ORDER BY d_rec_no")) {
        const auto advance = advance_of(carry.from, 'D', payment.d_rec_no);
        const auto link = links.find(payment.d_rec_no);
        const bool copied = link != links.end();
        const bool copy_exists =
            copied && carry.to.exists("SELECT 1 FROM draft WHERE d_rec_no = ?", {link->second});
        if (!advance) {
            if (copied) {
                if (copy_exists)
                    posting::reset_adj(carry.to, {DocumentKind::Draft, link->second});
                carry.to.exec("DELETE FROM draft WHERE d_rec_no = ?", {link->second});
                carry.to.exec("DELETE FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {link->second});
                carry.to.exec("DELETE FROM l_y_file WHERE ent_type = 'DR' AND l_y_code = ?",
                              {payment.d_rec_no});
            }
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
                                                          {"adj_amt", advance->amount}});
        if (!copied) {
            // A payment posts when its amounts change, so it goes in without them.
            const std::vector<std::string> amounts = {"amount", "commission"};
            const int copy = carry.to.insert("draft", without(values, amounts));
            carry.to.update("draft", only(values, amounts), "d_rec_no = ?", {copy});
            carry.to.insert("l_y_file",
                            {{"ent_type", "DR"}, {"l_y_code", payment.d_rec_no}, {"curr_rec", copy}});
            db::copy_row(carry.to, *advance, {.leave_out = {"old_sorc"}, .new_key = true},
                         {{"v_rec_no", copy}});
        } else if (copy_exists) {
            keep_splits_at(carry, DocumentKind::Draft, link->second, *advance);
            carry.to.update("draft", values, "d_rec_no = ?", {link->second});
        }
    }
}

} // namespace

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
