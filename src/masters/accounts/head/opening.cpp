#include "masters/accounts/head/opening.h"

#include "core/text.h"
#include "db/connection.h"
#include "lookups/master_lists.h"
#include "posting/adjustment/adjustment.h"
#include "posting/adjustment/items.h"
#include "session/codes.h"

#include <algorithm>
#include <iterator>

namespace masters {

DB_ROW(OpeningTotals, cldr, clcr)
DB_ROW(OpeningBill, o_rec_no, ref_no, rdate, ddate, nature, amount)

namespace {

/// A bill number begins with the name of its series.
int series_of(const QString& number, const std::vector<Choice>& all_series) {
    constexpr int name_length = 4;
    const QString name =
        trim_right(number.contains('/') ? number.section('/', 0, 0) : number.left(name_length));
    const auto found = std::ranges::find_if(all_series, [&](const Choice& series) {
        return series.text.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == all_series.end() ? 0 : found->code();
}

/// Deletes the opening bills that `where` picks. What the year's money and notes set against them is theirs
/// on account, as when any bill goes, and what a bill set against other items comes off them.
void drop_opening_bills(db::Connection& db, const std::string& where, int key) {
    const std::vector<int> going = db.all<int>("SELECT o_rec_no FROM op_date WHERE " + where, {key});
    if (going.empty())
        return;
    posting::let_splits_go(db, posting::ItemKind::opening_bill, going);
    db.exec("DELETE FROM op_date WHERE o_rec_no IN (?)", {db::list(going)});
}

struct ItemSettled {
    int number = 0;
    Decimal settled;
};
DB_ROW(ItemSettled, number, settled)

/// Sets the stored paid figure `column` of the rows of each of `tables` keyed `key` in `numbers` to what
/// `settled` counts over the row (as `item`) of the first of them, which holds the document's cancel mark
/// for its copy on side B too, as the balance correction reads it. The figures are read first: the triggers
/// of a bill's row post to the accounts that the count reads.
void settle_items(db::Connection& db, std::initializer_list<const char*> tables, const char* key,
                  const char* column, const std::string& settled, const std::vector<int>& numbers) {
    if (numbers.empty())
        return;
    const std::vector<ItemSettled> figures =
        db.all<ItemSettled>("SELECT item." + std::string(key) + " AS number, " + settled +
                                " AS settled FROM " + *tables.begin() + " item WHERE item." + key + " IN (?)",
                            {db::list(numbers)});
    for (const std::string table : tables)
        for (const ItemSettled& item : figures)
            db.exec("UPDATE " + table + " SET " + column + " = ? WHERE " + key + " = ? AND " + column +
                        " <> ?",
                    {item.settled, item.number, item.settled});
}

/// What is paid on the party's opening, worked out afresh from the splits against it: a debit note's split
/// takes from a bill or balance by the side it stands on, which the save may have turned. So does a
/// purchase's own split, which pays the purchase only while it takes, and an opening bill's own split, which
/// takes from an item only on the other side of the party's account (another program's; no window sets an
/// opening bill against anything): what is paid on each purchase that set anything against the opening, and
/// on each item that an opening bill was set against, is worked out afresh too, on both sides of the books.
void settle_opening(db::Connection& db, int ledcode) {
    const std::vector<Decimal> settled = db.all<Decimal>(
        "SELECT " + posting::opening_settled + " FROM led_dbf item WHERE item.ledcode = ?", {ledcode});
    if (!settled.empty())
        db.exec("UPDATE led_dbf SET ob_paid = ? WHERE ledcode = ? AND ob_paid <> ?",
                {settled.front(), ledcode, settled.front()});
    const auto items_of = [&](const std::string& kinds) {
        return db.all<int>("SELECT DISTINCT sorc_rec FROM rct_det WHERE vrec_type = 'O' AND sorc_type IN (" +
                               kinds + ") AND v_rec_no IN (SELECT o_rec_no FROM op_date WHERE ledcode = ?)",
                           {ledcode});
    };
    std::vector<int> purchases = db.all<int>(
        "SELECT DISTINCT v_rec_no FROM rct_det WHERE vrec_type = 'P' AND (sorc_type = 'L' AND sorc_rec = ? OR"
        " sorc_type = 'O' AND sorc_rec IN (SELECT o_rec_no FROM op_date WHERE ledcode = ?))",
        {ledcode, ledcode});
    std::ranges::copy(items_of("'P'"), std::back_inserter(purchases));
    settle_items(db, {"purchase", "bpurchase"}, "pno", "paid_amt", posting::purchase_settled, purchases);
    settle_items(db, {"c_order", "bsales"}, "order_no", "paid_amt", posting::sale_settled, items_of("'S'"));
    settle_items(db, {"return1"}, "return_no", "adj_amt", posting::note_settled, items_of("'R'"));
    // What an opening bill sets against an opening counts in the party's own paid figure above: against
    // another party's it takes nothing.
}

} // namespace

OpeningTotals OpeningTotals::with(Decimal amount, char side) const {
    if (!opening_side(side))
        return *this;
    return side == debit_side ? OpeningTotals{cldr + amount, clcr} : OpeningTotals{cldr, clcr + amount};
}

QString OpeningTotals::larger_side() const {
    if (cldr == clcr)
        return "Dr./Cr.";
    return cldr > clcr ? "Dr." : "Cr.";
}

OpeningTotals calculate_drcr(db::Connection& db) {
    return db.value<OpeningTotals>("SELECT SUM(IF(opbalnat = ?, opbal, 0)) AS cldr, "
                                   "SUM(IF(opbalnat = ?, opbal, 0)) AS clcr FROM led_dbf",
                                   {debit_side, credit_side});
}

Decimal bills_total(const std::vector<OpeningBill>& bills, char side) {
    Decimal debits;
    for (const OpeningBill& bill : bills) {
        if (bill.nature == debit_side)
            debits += bill.amount;
        if (bill.nature == credit_side)
            debits -= bill.amount;
    }
    return side == debit_side ? debits : -debits;
}

std::vector<OpeningBill> read_opening_bills(db::Connection& db, int ledcode) {
    return db.all<OpeningBill>(
        "SELECT o_rec_no, bill_no AS ref_no, inv_date AS rdate, due_date AS ddate, nature, "
        "amount FROM op_date WHERE ledcode = ? ORDER BY o_rec_no",
        {ledcode});
}

void store_opening_bills(db::Connection& db, int ledcode, int rep_code,
                         const std::vector<OpeningBill>& bills) {
    const auto all_series = lookups::bill_series(db);
    for (const OpeningBill& bill : bills) {
        const db::Assignments columns{
            {"ledcode", ledcode},     {"bill_no", bill.ref_no},
            {"amount", bill.amount},  {"inv_date", bill.rdate},
            {"due_date", bill.ddate}, {"nature", bill.nature},
            {"rep_code", rep_code},   {"ser_code", series_of(bill.ref_no, all_series)}};
        const bool is_stored = bill.o_rec_no != 0;
        // A bill set to nothing is dropped. One stored at nothing, the year's carry's bill on account of a
        // party that opens by the documents it brought over, is left as it stands: without it the party
        // would open at its whole balance beside those documents.
        if (is_stored && bill.amount.is_zero()) {
            drop_opening_bills(db, "o_rec_no = ? AND amount <> 0", bill.o_rec_no);
        } else if (is_stored) {
            // A new nature turns what the bill set against other items.
            const std::vector<int> settling = db.all<int>(
                "SELECT DISTINCT v_rec_no FROM rct_det WHERE vrec_type = 'O' AND v_rec_no = ? AND sorc_type <> 'A'",
                {bill.o_rec_no});
            move_opening_bills_splits(db, settling, -1);
            db.update("op_date", columns, "o_rec_no = ?", {bill.o_rec_no});
            move_opening_bills_splits(db, settling, 1);
        } else if (!bill.amount.is_zero())
            db.insert("op_date", columns);
    }
    // Once bills stand for the opening, or it is set to nothing, the balance itself is an item no more: what
    // the year's money and notes set against it is theirs on account, as against a bill that goes.
    posting::release_openings_that_are_no_items(db, {ledcode});
    settle_opening(db, ledcode);
    // The payments and receipts saved while the party was kept by its balance alone set nothing against
    // its items: kept bill by bill again, they stand on its account.
    posting::put_unsplit_money_on_account(db, {ledcode});
}

void settle_purchases(db::Connection& db, const std::vector<int>& purchases) {
    settle_items(db, {"purchase", "bpurchase"}, "pno", "paid_amt", posting::purchase_settled, purchases);
}

void delete_opening_bills(db::Connection& db, int ledcode) {
    drop_opening_bills(db, "ledcode = ?", ledcode);
    posting::release_openings_that_are_no_items(db, {ledcode});
    settle_opening(db, ledcode);
}

std::vector<int> settling_opening_bills(db::Connection& db, int ledcode) {
    return db.all<int>("SELECT DISTINCT s.v_rec_no FROM rct_det s JOIN op_date o ON o.o_rec_no = s.v_rec_no"
                       " WHERE s.vrec_type = 'O' AND s.sorc_type <> 'A' AND o.ledcode = ?",
                       {ledcode});
}

void move_opening_bills_splits(db::Connection& db, const std::vector<int>& bills, int direction) {
    for (const int bill : bills)
        db.exec("CALL move_splits_on_items('O', ?, ?)", {bill, direction});
}

} // namespace masters
