/*
 * Holds the rules of a note: how an amount is taxed, which rate rows count as its lines, what it
 * comes to, and which parties, rates and numbers can be offered for it. Typing in the grid runs
 * through amount_entered and amount_left, which both take their figures from taxes_at. value,
 * taxes and total rest on Note::lines(), so a lump amount shuts the rate rows out of the figures.
 * duplicate_reference and allocations_fit test a typed note and change nothing.
 */
#include "notes/note.h"

#include "core/failure.h"
#include "core/text.h"
#include "db/connection.h"
#include "session/year.h"

#include <set>

namespace notes {

Taxes taxes_at(Decimal rate, Decimal amount, bool is_gst, bool out_state) {
    const Decimal whole = amount * rate / 100;
    if (!is_gst)
        return {whole.round(2), {}, {}};
    if (out_state)
        return {{}, {}, whole.round(2)};
    // Rounding the halves apart can differ from rounding the whole: 10.25 at 18 bears 1.845, which
    // gives 0.92 and 0.92 here, but 1.85 as IGST.
    const Decimal half = (whole / 2).round(2);
    return {half, half, {}};
}

void amount_entered(RateRow& row, bool is_gst, bool out_state) {
    const Taxes due = taxes_at(row.tax_per, row.amount, is_gst, out_state);
    if (!is_gst) {
        // A tax typed by hand is not zero and so survives; the other two columns are not touched
        // for VAT.
        if (row.sgst_amt.is_zero())
            row.sgst_amt = due.sgst_amt;
        return;
    }
    if (out_state) {
        // The side that does not apply is emptied, since RateRow::taxes() adds the three columns
        // together.
        row.sgst_amt = row.cgst_amt = {};
        if (row.igst_amt.is_zero())
            row.igst_amt = due.igst_amt;
        return;
    }
    row.igst_amt = {};
    if (row.sgst_amt.is_zero())
        row.sgst_amt = due.sgst_amt;
    if (row.cgst_amt.is_zero())
        row.cgst_amt = due.cgst_amt;
}

void amount_left(RateRow& row, bool is_gst, bool out_state) {
    if (!is_gst) {
        if (row.sgst_amt.is_zero())
            row.sgst_amt = taxes_at(row.tax_per, row.amount, false, out_state).sgst_amt;
    } else if (row.amount != row.old_amt) {
        // Unlike amount_entered, this overwrites typed taxes. An in-state row at 18 that goes from
        // 100 to 200 has its halves set from 9 to 18; the unused side comes back from taxes_at as
        // zero.
        const Taxes due = taxes_at(row.tax_per, row.amount, true, out_state);
        row.sgst_amt = due.sgst_amt;
        row.cgst_amt = due.cgst_amt;
        row.igst_amt = due.igst_amt;
    }
    row.old_amt = row.amount;
}

// The pointers lead into `rates`, so they hold until that vector is changed or the note is gone.
std::vector<const RateRow*> Note::lines() const {
    std::vector<const RateRow*> kept;
    if (!amount.is_zero())
        return kept;
    for (const RateRow& row : rates)
        if (!row.is_empty())
            kept.push_back(&row);
    return kept;
}

Decimal value(const Note& note) {
    if (!note.amount.is_zero())
        return note.amount;
    Decimal sum;
    for (const RateRow* row : note.lines())
        sum += row->amount;
    return sum;
}

Decimal taxes(const Note& note) {
    Decimal sum;
    // A lump amount has no lines and therefore bears no tax.
    for (const RateRow* row : note.lines())
        sum += row->taxes();
    return sum;
}

Decimal total(const Note& note) { return value(note) + taxes(note) + note.add_less + note.tcs_amt; }

DB_ROW(PartyPlace, org_group, balmthd, out_state)
DB_ROW(Narration, user_code, narration)
DB_ROW(BillSeries, ser_code, ser_name)

namespace {

bool numbers_by_series(db::Connection& db) {
    return db.value<QString>("SELECT COALESCE(MAX(refno_in_series), '') FROM ac_dbf") == "Y";
}

} // namespace

PartyPlace party_place(db::Connection& db, int ledcode) {
    // A party whose city is not found, or whose city has no flag, counts as inside the state.
    return db.value<PartyPlace>(
        "SELECT TRIM(p.org_group) AS org_group, p.balmthd, COALESCE(c.out_state = 'Y', 0) AS out_state "
        "FROM led_dbf p "
        "LEFT JOIN city c ON c.city_code = p.city_code WHERE p.ledcode = ?",
        {ledcode});
}

namespace {

/// The accounts that meet the condition, by name and alias, an alias that repeats the name listed once.
std::vector<lookups::VoucherAccount> accounts_where(db::Connection& db, const std::string& condition) {
    const std::vector<int> codes = db.all<int>("SELECT ledcode FROM led_dbf WHERE " + condition);
    const std::set<int> kept(codes.begin(), codes.end());
    std::vector<lookups::VoucherAccount> accounts = lookups::create_party_vch(db);
    std::erase_if(accounts,
                  [&](const lookups::VoucherAccount& account) { return !kept.contains(account.ledcode); });
    return accounts;
}

} // namespace

std::vector<lookups::VoucherAccount> note_parties(db::Connection& db, Mode mode,
                                                  const YearSettings& settings) {
    if (mode == Mode::ToParty)
        return accounts_where(db, "TRIM(org_group) IN ('31', '32', '14') AND hidden <> 'Y'");
    // A company's notes may come from a supplier that is hidden from new documents.
    return accounts_where(db, settings.ask.pur_party_list == 1 ? "TRIM(org_group) IN ('31', '32', '14')"
                                                               : "TRIM(org_group) = '31'");
}

std::vector<lookups::VoucherAccount> against_accounts(db::Connection& db) {
    return accounts_where(db, "TRIM(group_code) NOT IN ('', '14')");
}

std::vector<BillSeries> bill_series(db::Connection& db, const YearSettings& settings) {
    if (settings.ask.maintain_bill_series != 'Y')
        return {};
    return db.all<BillSeries>("SELECT ser_code, ser_name FROM sl_type ORDER BY ser_code");
}

int newest_against(db::Connection& db) {
    return db.value<int>(
        "SELECT COALESCE((SELECT against FROM return1 WHERE salepur = 'L' ORDER BY date DESC, "
        "return_no DESC LIMIT 1), 0)");
}

std::vector<Decimal> tax_rates(db::Connection& db, bool is_gst) {
    return db.all<Decimal>("SELECT DISTINCT tax_per FROM tax_slab WHERE (is_gst = 'Y') = ? ORDER BY tax_per",
                           {is_gst ? 1 : 0});
}

std::vector<Narration> narrations(db::Connection& db) {
    return db.all<Narration>("SELECT user_code, narration FROM narr_set ORDER BY user_code");
}

QString proposed_reference(db::Connection& db, bool credit, int ser_code) {
    const bool by_series = numbers_by_series(db);
    // The first placeholder of the last condition is 1 when numbers run across the series, which
    // makes it true for any row. With a highest number of 41 the proposal is 42, padded with
    // blanks to ten characters; with no note yet it is 1.
    const int highest = db.value<int>("SELECT COALESCE(MAX(cn_no), 0) FROM return1 WHERE salepur IN "
                                      "('C', 'X', 'S') AND credit_nt = ? AND (? OR ser_code = ?)",
                                      {credit ? 1 : 0, by_series ? 0 : 1, ser_code});
    return QString::number(highest + 1).leftJustified(10);
}

int reference_serial(const QString& ref_no) {
    // The next note is numbered one above, in a column of the server's INT.
    constexpr int highest = 999'999'999;
    const Decimal serial = leading_number(ref_no).trunc();
    // Tested before to_int, so that the conversion gets a number it can hold.
    if (serial > highest || serial < -highest)
        throw Failure("The Ref.No. is too large");
    return serial.to_int();
}

QString duplicate_reference(db::Connection& db, const Note& note) {
    bool found = false;
    if (note.mode == Mode::ToParty) {
        // Our own notes are compared by serial, so two references that begin with the same number
        // clash even if the rest differs. Without a series the whole range of numbers is searched.
        const bool by_series = note.ser_code != 0 && numbers_by_series(db);
        found = db.value<int>("SELECT COUNT(*) FROM return1 WHERE salepur = 'X' AND credit_nt = ? AND "
                              "cn_no = ? AND return_no <> ? AND (? OR ser_code = ?)",
                              {note.credit ? 1 : 0, reference_serial(note.ref_no), note.return_no,
                               by_series ? 0 : 1, note.ser_code}) > 0;
    } else {
        // A company's numbers are its own, so the full reference is compared, and just among the
        // notes of that account. The return_no test keeps a stored note from clashing with itself.
        found = db.value<int>("SELECT COUNT(*) FROM return1 WHERE salepur = 'L' AND ledcode = ? AND "
                              "ref_no = ? AND return_no <> ?",
                              {note.ledcode, note.ref_no, note.return_no}) > 0;
    }
    if (!found)
        return {};
    return QString("Duplicate ") + (note.credit ? "C.N." : "D.N.");
}

bool allocations_fit(const Note& note, const posting::AdjustmentTable& tadj) {
    Decimal given;
    for (const posting::AdjustmentRow& row : tadj) {
        if (row.document != note.listed || row.ledcode != note.ledcode || row.amount.is_zero())
            continue;
        if (row.amount < 0 || row.is_overpaid())
            return false;
        given += row.amount;
    }
    // Equality passes: against a note of 118, allocations of 100 and 18 fit, while 100 and 19 do
    // not.
    return given <= total(note);
}

} // namespace notes
