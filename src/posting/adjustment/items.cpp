#include "posting/adjustment/items.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/groups.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/returns.h"
#include "session/codes.h"
#include "session/sale_due.h"

#include <map>

namespace posting {

namespace {

/// The columns that the queries for the several kinds of item have in common.
struct Stored {
    int number = 0;
    QString reference;
    QDate date, invsedt, lr_date, due_date;
    Decimal bill_amt, paid_amt;
    char salepur = ' '; ///< a note's kind
    char nature = ' ';  ///< an opening bill's side, read as every side is
    int serial = 0;
    QString challan_no;
    Decimal add_less, rnd_amt, tcs_amt;

    AdjustmentRow row(ItemKind kind) const {
        return {{kind, number}, reference, date, invsedt, lr_date, due_date, bill_amt, paid_amt};
    }
};
DB_ROW(Stored, number, reference, date, invsedt, lr_date, due_date, bill_amt, paid_amt, salepur, nature,
       serial, challan_no, add_less, rnd_amt, tcs_amt)

struct Ledger {
    Decimal opbal, ob_paid;
    char opbalnat = ' ';
    bool is_supplier = false;
};
DB_ROW(Ledger, opbal, ob_paid, opbalnat, is_supplier)

/// The sum of every document's splits against an item that keeps no paid figure of its own. A cancelled
/// bill, purchase or note takes nothing of what is set against it until it is live again, nor does a return
/// that reaches no account until it does.
std::string splits_against(ItemKind kind, const std::string& key_column) {
    const char* cancel_mark = kind == ItemKind::sale       ? "item.bil_status"
                              : kind == ItemKind::purchase ? "item.inv_stat"
                              : kind == ItemKind::note     ? "item.status"
                                                           : nullptr;
    return std::string("(SELECT SUM(s.amount) FROM rct_det s WHERE s.sorc_type = '") +
           static_cast<char>(kind) + "' AND s.sorc_rec = item." + key_column + " AND " +
           takes_from_item("s") + (cancel_mark ? std::string(" AND NOT ") + cancel_mark + " <=> 'X'" : "") +
           (kind == ItemKind::note ? " AND NOT " + returns_off_the_books("item") : "") + ')';
}

} // namespace

const std::string sale_cards =
    "COALESCE((SELECT SUM(m.amount) FROM pymt_mode m WHERE m.order_no = item.order_no), 0)";

const std::string sale_settled = "COALESCE(" + splits_against(ItemKind::sale, "order_no") + ", 0)";

const std::string purchase_settled =
    "(COALESCE(" + splits_against(ItemKind::purchase, "pno") +
    ", 0) + COALESCE((SELECT SUM(own.amount) FROM rct_det own WHERE own.vrec_type = 'P' AND own.v_rec_no = "
    "item.pno AND " +
    own_purchase_split_takes("own", "item") + "), 0))";

const std::string note_settled =
    "(COALESCE(" + splits_against(ItemKind::note, "return_no") +
    ", 0) + IF(item.credit_nt = 1 AND NOT item.status <=> 'X', COALESCE((SELECT SUM(own.amount) FROM rct_det own"
    " WHERE own.vrec_type IN ('R', 'C') AND own.v_rec_no = item.return_no), 0), 0))";

const std::string opening_settled =
    "(COALESCE(" + splits_against(ItemKind::opening_balance, "ledcode") +
    ", 0) + COALESCE((SELECT SUM(s.amount) FROM rct_det s JOIN op_date bill ON bill.o_rec_no = s.sorc_rec"
    " WHERE s.sorc_type = 'O' AND bill.ledcode = item.ledcode AND " +
    takes_from_item("s") + "), 0))";

namespace {

QString voucher_reference(int nature) {
    static const std::map<int, QString> names{{4, "Pymt"}, {6, "C.N."}, {7, "D.N."}, {8, "Jrnl"}};
    return names.contains(nature) ? names.at(nature) : QString();
}

/// A sale goes by its bill number, else by its challan number, else by its serial.
void name_sale(AdjustmentRow& row, const Stored& sale) {
    constexpr int same_width = 10000;
    Decimal number = sale.serial;
    if (!is_blank(sale.reference)) {
        number = leading_number(sale.reference.section('/', -1));
    } else if (!is_blank(sale.challan_no)) {
        row.dues_natur = sale.challan_no.trimmed();
        number = leading_number(sale.challan_no);
    } else {
        row.dues_natur = "S.No." + QString::number(sale.serial);
    }
    row.bill_val = (same_width + number).text(0);
}

std::vector<Stored> read_items(db::Connection& db, int ledcode, const std::string& select, db::Where where) {
    where.add("item.ledcode = ?", {ledcode});
    return db.all<Stored>(select + " WHERE " + where.sql + " ORDER BY date, number", where.values);
}

/// What the lines of each note add up to.
std::map<int, Decimal> line_totals(db::Connection& db, const std::vector<Stored>& notes) {
    std::vector<int> numbers;
    std::ranges::transform(notes, std::back_inserter(numbers), &Stored::number);
    return note_line_totals(db, db::Where().add("l.return_no IN (?)", {db::list(numbers)}));
}

} // namespace

PartyItems::Opening PartyItems::opening() const {
    // What is paid on the opening is what the splits against it and against its opening bills take, as
    // the balance correction works it out: another program that deletes an opening bill leaves what was set
    // against it in the stored figure (no trigger follows it) until that correction.
    const auto ledger =
        db_.value<Ledger>("SELECT opbal, " + opening_settled +
                              " AS ob_paid, opbalnat, org_group = ? AS is_supplier FROM led_dbf "
                              "item WHERE ledcode = ?",
                          {db::group::suppliers, ledcode_});
    return {{.item = {ItemKind::opening_balance, ledcode_},
             .dues_natur = "O.B.",
             .bill_amt = ledger.opbal,
             .paid_amt = ledger.ob_paid},
            ledger.opbalnat,
            ledger.is_supplier};
}

namespace {

/// What the opening bill `item` set against other items itself, where it takes from them and they reach an
/// account (another program's splits; no window sets an opening bill against anything): it has used that
/// much, as the outstanding counts it (`opening_bill_split_uses`).
const std::string used_by_opening_bill =
    "COALESCE((SELECT SUM(own.amount) FROM rct_det own WHERE own.vrec_type = 'O' AND own.v_rec_no = item.o_rec_no"
    " AND " +
    opening_bill_split_uses("own") + "), 0)";

} // namespace

std::vector<PartyItems::OpeningBill> PartyItems::opening_bills() const {
    const std::string select =
        "SELECT o_rec_no AS number, bill_no AS reference, inv_date AS date, inv_date AS invsedt, lr_date, due_date,"
        " nature, amount AS bill_amt, COALESCE(" +
        splits_against(ItemKind::opening_bill, "o_rec_no") + ", 0) + " + used_by_opening_bill +
        " AS paid_amt FROM op_date item";
    std::vector<OpeningBill> bills;
    for (const Stored& bill : read_items(db_, ledcode_, select, {}))
        bills.push_back({bill.row(ItemKind::opening_bill), bill.nature});
    return bills;
}

std::vector<AdjustmentRow> PartyItems::purchases(const db::Where& where) const {
    const std::string select =
        "SELECT pno AS number, invno AS reference, invrcvdt AS date, invsedt, lr_date, due_date,"
        " invval AS bill_amt, " +
        purchase_settled + " + " + paid_beside_settlements("item") + " AS paid_amt FROM purchase item";
    std::vector<AdjustmentRow> rows;
    for (const Stored& purchase : read_items(db_, ledcode_, select, where))
        rows.push_back(purchase.row(ItemKind::purchase));
    return rows;
}

std::vector<PartyItems::Sale> PartyItems::sales(const db::Where& where) const {
    // What was paid on the bill by card is paid as its cash is, as the books and the outstanding have it.
    const std::string select =
        "SELECT order_no AS number, bill_no AS reference, challan_no, s_no AS serial, date,"
        " due_on AS due_date, total AS bill_amt, " +
        sale_settled + " + cash + " + sale_cards + " AS paid_amt FROM c_order item";
    std::vector<Sale> sales;
    std::vector<int> numbers;
    // A bill shows the day it falls due as its print, its dues slip and the dues lists give it: a stored due
    // date of its own day stands for none, and the bill falls due after its party's credit days.
    const int credit_days =
        db_.value<int>("SELECT COALESCE(MAX(cr_days), 0) FROM led_dbf WHERE ledcode = ?", {ledcode_});
    for (const Stored& sale : read_items(db_, ledcode_, select, where)) {
        sales.push_back({sale.row(ItemKind::sale), sale.reference, sale.serial});
        sales.back().row.due_date = printed_due_date(sale.date, sale.due_date, credit_days);
        name_sale(sales.back().row, sale);
        numbers.push_back(sale.number);
    }
    if (numbers.empty())
        return sales;
    // Goods returned on a bill but credited apart settle it, whenever they came back, as the outstanding has
    // it; a return of another party beside the bill stands on that party's account instead.
    std::map<int, Decimal> returned;
    for (const ReturnApart& back : returns_apart_from_bills(
             year_, {"r.ledcode = ? AND r.order_no IN (?)", {ledcode_, db::list(numbers)}}))
        returned[back.order_no] += back.credited;
    for (Sale& sale : sales)
        if (const auto back = returned.find(sale.row.item.number); back != returned.end())
            sale.row.paid_amt += back->second;
    return sales;
}

std::vector<PartyItems::Note> PartyItems::notes(const db::Where& where) const {
    // A note to a party keeps no paid figure, and a debit note is paid by the splits against it, as the
    // outstanding counts them: another program that cancels, resumes or deletes a note set against it leaves
    // its stored figure as it was until the balance correction (a note's trigger can write no other note). A
    // debit note has also used what it set against items itself.
    const std::string select =
        "SELECT return_no AS number, ref_no AS reference, cn_no AS serial, salepur, date, date AS invsedt,"
        " date AS lr_date, amount AS bill_amt, add_less, rnd_amt, tcs_amt, IF(salepur = 'X' OR credit_nt <> 1,"
        " COALESCE(" +
        splits_against(ItemKind::note, "return_no") + ", 0), adj_amt) + " + used_by_debit_note("item") +
        " AS paid_amt FROM return1 item";
    std::vector<Note> notes;
    const std::vector<Stored> headers = read_items(db_, ledcode_, select, where);
    const std::map<int, Decimal> totals = line_totals(db_, headers);
    for (const Stored& note : headers) {
        const bool is_to_party = note.salepur == static_cast<char>(ReturnKind::PartyNote);
        notes.push_back({note.row(ItemKind::note), is_to_party, note.serial, note.bill_amt});
        notes.back().row.bill_amt =
            paise(note_value_by_lines(totals, note.number, note.bill_amt, note.add_less, note.rnd_amt) +
                  note.tcs_amt);
    }
    return notes;
}

std::vector<AdjustmentRow> PartyItems::voucher_lines(const db::Where& where) const {
    // A line that the voucher window handed over to the party's items has used what it set there and what it
    // kept as its advance, as the outstanding counts it: only the rest is left to settle. Its second date is
    // its due date only where its type makes it one, as the dues lists read it.
    const std::string select =
        "SELECT v_rec_no AS number, nature AS serial, date, " + line_due_date("item") +
        " AS due_date, amount AS bill_amt, COALESCE(" + splits_against(ItemKind::voucher_line, "v_rec_no") +
        ", 0) + COALESCE((SELECT SUM(own.amount) FROM rct_det own WHERE own.vrec_type = 'V' AND own.v_rec_no = "
        "item.v_rec_no), 0) AS paid_amt FROM vouchar item";
    std::vector<AdjustmentRow> rows;
    for (const Stored& line : read_items(db_, ledcode_, select, where)) {
        rows.push_back(line.row(ItemKind::voucher_line));
        rows.back().dues_natur = voucher_reference(line.serial);
    }
    return rows;
}

} // namespace posting
