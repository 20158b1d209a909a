#include "core/failure.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "notes/note.h"
#include "session/document_save.h"
#include "session/year.h"

#include <set>

namespace notes {

namespace {

/// A note's header as it is stored.
struct StoredNote {
    int return_no = 0;
    char salepur = ' ';
    QString status;
    int ledcode = 0;
    int against = 0;
    QString reg_unreg;
    QDate date;
};
DB_ROW(StoredNote, return_no, salepur, status, ledcode, against, reg_unreg, date)

struct Registration {
    QString gstin;
    QString gstn_type;
};
DB_ROW(Registration, gstin, gstn_type)

std::optional<StoredNote> stored_note(db::Connection& db, int return_no) {
    const std::vector<StoredNote> found = db.all<StoredNote>(
        "SELECT return_no, salepur, status, ledcode, against, reg_unreg, date FROM return1 "
        "WHERE return_no = ? AND salepur IN ('L', 'X') FOR UPDATE",
        {return_no});
    if (found.empty())
        return std::nullopt;
    return found.front();
}

/// The party's class: unregistered without a GSTIN, composition, UIN, or regular.
QString registration_of(db::Connection& db, int ledcode) {
    const std::vector<Registration> found = db.all<Registration>(
        "SELECT TRIM(gstin) AS gstin, TRIM(gstn_type) AS gstn_type FROM led_dbf WHERE ledcode = ?",
        {ledcode});
    if (found.empty() || found.front().gstin.isEmpty())
        return "U";
    const QString& type = found.front().gstn_type;
    return type == "C" || type == "N" ? type : "R";
}

/// A line's amount as it is stored: two decimals, however large.
QString stored_amount(Decimal amount) { return amount.round(2).text(2); }

db::Assignments line_columns(const Note& note, const RateRow& row) {
    return {{"quantity", 1},
            {"rate", stored_amount(row.amount)},
            {"prd_amt", stored_amount(row.amount)},
            {note.is_gst ? "gst" : "ic", row.tax_per},
            {"vat_amt", row.sgst_amt},
            {"cst_amt", stored_amount(row.cgst_amt)},
            {"igst_amt", row.igst_amt}};
}

/// Makes the note's lines exactly its rows: a stored line that no row stands for goes.
void write_lines(db::Connection& db, const Note& note, int return_no) {
    const std::vector<const RateRow*> lines = note.lines();
    std::set<int> kept;
    for (const RateRow* row : lines)
        kept.insert(row->rt_rec_no);
    for (const int stored : db.all<int>("SELECT rt_rec_no FROM return2 WHERE return_no = ?", {return_no}))
        if (!kept.contains(stored))
            db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {stored});
    for (const RateRow* row : lines) {
        db::Assignments columns = line_columns(note, *row);
        const bool stored =
            row->rt_rec_no != 0 && db.value<int>("SELECT COUNT(*) FROM return2 WHERE rt_rec_no = ? AND "
                                                 "return_no = ?",
                                                 {row->rt_rec_no, return_no}) > 0;
        if (stored) {
            db.update("return2", columns, "rt_rec_no = ?", {row->rt_rec_no});
        } else {
            columns.push_back({"return_no", return_no});
            columns.push_back({"salepur", static_cast<char>(note.mode)});
            db.insert("return2", columns);
        }
    }
}

void write_remark(db::Connection& db, const Note& note, int return_no) {
    db.exec("DELETE FROM narration WHERE s_no = ? AND ent_type = 'CN'", {return_no});
    const QString remark = note.remark.trimmed();
    if (!remark.isEmpty())
        db.insert("narration", {{"s_no", return_no}, {"ent_type", "CN"}, {"narration", remark}});
}

} // namespace

void release_settlements(db::Connection& db, int return_no) {
    // Only the splits that took from the note raised its paid figure: a debit note's beside it took nothing,
    // and nothing took from a note while it stood cancelled.
    const Decimal settled = db.value<Decimal>("SELECT COALESCE(SUM(s.amount), 0) FROM rct_det s WHERE "
                                              "s.sorc_type = 'R' AND s.sorc_rec = ? AND " +
                                                  posting::takes_from_item("s") + " AND NOT " +
                                                  posting::against_an_item_off_the_books("s"),
                                              {return_no});
    posting::release_splits_against(db, posting::ItemKind::note, {return_no});
    if (!settled.is_zero())
        db.exec("UPDATE return1 SET adj_amt = adj_amt - ? WHERE return_no = ?", {settled, return_no});
}

namespace {

void take_own_splits_back(db::Connection& db, int return_no) {
    const DocumentKey key{DocumentKind::Return, return_no};
    posting::reset_adj(db, key);
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {return_no});
}

DocumentChange change_of(const Year& year, int return_no, std::initializer_list<int> accounts, bool deleted) {
    std::set<int> touched;
    for (const int account : accounts)
        if (account != 0)
            touched.insert(account);
    if (year.settings.ac.vat_ac != 0)
        touched.insert(year.settings.ac.vat_ac);
    if (year.settings.ac.pur_dis_ac != 0)
        touched.insert(year.settings.ac.pur_dis_ac);
    return {'R', return_no, {touched.begin(), touched.end()}, deleted};
}

void check_note(const Year& year, const Note& note, const posting::AdjustmentTable& tadj) {
    if (total(note).is_zero() || !note.date.isValid())
        throw Failure("");
    if (is_locked(year.settings, note.date))
        throw Failure(not_allowed);
    if (note.ledcode == 0 || note.against == 0)
        throw Failure("Empty..");
    if (!allocations_fit(note, tadj))
        throw Failure("");
}

} // namespace

SavedNote save_note(const Year& year, const Note& note, const posting::AdjustmentTable& tadj) {
    check_note(year, note, tadj);
    db::Connection& db = year.db;
    db::Transaction transaction(db);
    lock_numbers(db);
    const bool is_new = note.return_no == 0;
    std::optional<StoredNote> before;
    if (!is_new) {
        before = stored_note(db, note.return_no);
        if (!before)
            throw Failure(deleted_meanwhile);
        if (!before->status.trimmed().isEmpty())
            throw Failure("");
        if (is_locked(year.settings, before->date))
            throw Failure(not_allowed);
    }
    if (!note.previous_year) {
        if (const QString duplicate = duplicate_reference(db, note); !duplicate.isEmpty())
            throw Failure(duplicate);
    }

    const int cn_no = note.mode == Mode::ToParty ? reference_serial(note.ref_no) : 0;
    int return_no = note.return_no;
    if (is_new) {
        db.exec("UPDATE compinfo SET no_of_tran = no_of_tran + 1");
        if (note.mode == Mode::ToParty)
            db.exec("UPDATE compinfo SET crn_no = ? + 1 WHERE crn_no + 1 <= ?", {cn_no, cn_no});
        return_no = db.insert("return1", {{"date", ""}});
        if (return_no == 0)
            throw Failure("The note could not be numbered");
    }

    // The note's own splits come off their items, and what others set against it becomes their advance, by
    // the rule of the note as it stood: a credit note turned into a debit note raised what a debit note would
    // not, and a debit note set against a debit note took nothing that it takes from a credit note.
    if (!is_new) {
        take_own_splits_back(db, return_no);
        release_settlements(db, return_no);
    }
    if (!note.previous_year) {
        const bool same_party = before && before->ledcode == note.ledcode;
        const QString reg_unreg = same_party ? before->reg_unreg : registration_of(db, note.ledcode);
        db.update("return1",
                  {{"date", note.date},
                   {"doc_date", note.doc_date},
                   {"ledcode", note.ledcode},
                   {"ref_no", note.ref_no},
                   {"cn_no", cn_no},
                   {"amount", note.amount},
                   {"against", note.against},
                   {"eff_amount", "Y"},
                   {"eff_tax_ac", "Y"},
                   {"add_less", note.add_less},
                   {"salepur", static_cast<char>(note.mode)},
                   {"credit_nt", note.credit ? 1 : 0},
                   {"ser_code", note.ser_code},
                   {"is_gst", note.is_gst},
                   {"out_state", note.out_state},
                   {"reg_unreg", reg_unreg},
                   {"tcs_amt", note.tcs_amt}},
                  "return_no = ?", {return_no});
        if (note.mode == Mode::ToParty)
            db.update("return1", {{"doc_no", note.doc_no}}, "return_no = ?", {return_no});
        write_remark(db, note, return_no);
        write_lines(db, note, return_no);
    }

    const DocumentKey key{DocumentKind::Return, return_no};
    posting::replace_splits(year, key, tadj, {note.listed, note.ledcode});
    transaction.commit();
    return {return_no, change_of(year, return_no,
                                 {before ? before->ledcode : 0, before ? before->against : 0, note.ledcode,
                                  note.against},
                                 false)};
}

DocumentChange delete_note(const Year& year, int return_no) {
    db::Connection& db = year.db;
    db::Transaction transaction(db);
    const std::optional<StoredNote> before = stored_note(db, return_no);
    if (!before)
        throw Failure(deleted_meanwhile);
    if (is_locked(year.settings, before->date))
        throw Failure(not_allowed);
    db.exec("DELETE FROM narration WHERE s_no = ? AND ent_type = 'CN'", {return_no});
    take_own_splits_back(db, return_no);
    posting::release_splits_against(db, posting::ItemKind::note, {return_no});
    db.exec("DELETE FROM return1 WHERE return_no = ?", {return_no});
    transaction.commit();
    return change_of(year, return_no, {before->ledcode, before->against}, true);
}

DocumentChange set_cancelled(const Year& year, int return_no, bool cancelled) {
    db::Connection& db = year.db;
    db::Transaction transaction(db);
    const std::optional<StoredNote> before = stored_note(db, return_no);
    if (!before)
        throw Failure(deleted_meanwhile);
    if (is_locked(year.settings, before->date))
        throw Failure(not_allowed);
    // A cancelled note keeps its allocations, so that a resume finds them, but they take nothing from their
    // items meanwhile: its splits count nowhere, as the note does not. What other documents set against it is
    // theirs on account again.
    const DocumentKey key{DocumentKind::Return, return_no};
    const bool was_cancelled = before->status.trimmed() == "X";
    // It moves them itself, one split at a time, as the settling raised them, and so keeps the triggers out.
    const db::SessionFlag moved(db, "splits_moved");
    if (cancelled && !was_cancelled)
        posting::reset_adj(db, key);
    // They are let go while the note still stands, so that each takes off what it paid as it paid it: a
    // purchase set against a cancelled note is paid nothing by it. A note found cancelled already (another
    // user or program cancelled it while the window showed it live) took nothing of what is set against it
    // since, and keeps it for its resume.
    if (cancelled && !was_cancelled)
        release_settlements(db, return_no);
    // What another program set against it meanwhile took nothing while it stood cancelled, and takes from it
    // once it is live again, as its triggers count it on a resume by its mark; weighed while the row still
    // reads cancelled, so that a purchase's split is left out of the first sum and counted by the second,
    // where the note stands in the supplier's debit and pays the live purchases set against it, which are
    // paid by it from now on.
    if (!cancelled && was_cancelled) {
        const bool pays_purchases =
            db.exists("SELECT 1 FROM return1 WHERE return_no = ? AND return_pays_purchases("
                      "salepur, credit_nt, eff_ac, with_bill, cn_date)",
                      {return_no});
        db.exec(
            "UPDATE return1 SET adj_amt = adj_amt + ? WHERE return_no = ?",
            {db.value<Decimal>(
                 "SELECT splits_taken_on_side(return_no, salepur, return_side(salepur, credit_nt, eff_ac,"
                 " with_bill), salepur IN ('S', 'C', 'P', 'M') AND cn_date = '',"
                 " settled_owner('', ledcode)) + IF(return_pays_purchases(salepur, credit_nt, eff_ac, with_bill,"
                 " cn_date), set_by_live_purchases('R', return_no, settled_owner('', ledcode)), 0)"
                 " FROM return1 WHERE return_no = ?",
                 {return_no}),
             return_no});
        if (pays_purchases)
            db.exec(
                "CALL turn_purchases_set_against('R', ?, 1, (SELECT settled_owner('', ledcode) FROM return1"
                " WHERE return_no = ?))",
                {return_no, return_no});
    }
    db.exec("UPDATE return1 SET status = ? WHERE return_no = ?", {cancelled ? "X" : "", return_no});
    if (!cancelled && was_cancelled)
        posting::restore_adj(db, key);
    transaction.commit();
    return change_of(year, return_no, {before->ledcode, before->against}, false);
}

} // namespace notes
