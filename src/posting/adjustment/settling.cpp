#include "core/failure.h"
#include "db/bulk_insert.h"
#include "db/groups.h"
#include "db/transaction.h"
#include "posting/adjustment/adjustment.h"
#include "posting/adjustment/items.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "session/document_key.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace posting {

namespace {

struct Settlement {
    ItemKind sorc_type{};
    int sorc_rec = 0;
    Decimal amount;
    bool joins = true; ///< the split's item is of its document's own party (`joins_own_party`)
    bool takes = true; ///< the split takes from its item by the kinds alone (`takes_from_item`)
};
DB_ROW(Settlement, sorc_type, sorc_rec, amount, joins, takes)

/// Where each kind of item keeps what is paid on it. The server adds, so two users' saves lose nothing. A
/// sale's and a purchase's paid figure stands on both sides of the books. A cancelled note, return, purchase
/// or bill, or a return that reaches no account, takes nothing of what is set against it until its resume or
/// its credit counts it. Made on first use, since it reads the rule of returns that reach no account.
const std::vector<std::pair<ItemKind, std::string>>& paid_figures() {
    static const std::vector<std::pair<ItemKind, std::string>> figures{
        {ItemKind::note,
         "UPDATE return1 SET adj_amt = adj_amt + ? WHERE return_no = ? AND NOT status <=> 'X' AND NOT " +
             returns_off_the_books("return1")},
        {ItemKind::purchase,
         "UPDATE purchase SET paid_amt = paid_amt + ? WHERE pno = ? AND NOT inv_stat <=> 'X'"},
        {ItemKind::purchase,
         "UPDATE bpurchase SET paid_amt = paid_amt + ? WHERE pno = ? AND NOT EXISTS (SELECT 1 FROM purchase "
         "cancelled WHERE cancelled.pno = bpurchase.pno AND cancelled.inv_stat = 'X')"},
        {ItemKind::opening_bill,
         "UPDATE led_dbf SET ob_paid = ob_paid + ? WHERE ledcode = (SELECT ledcode FROM "
         "op_date WHERE o_rec_no = ?)"},
        {ItemKind::opening_balance, "UPDATE led_dbf SET ob_paid = ob_paid + ? WHERE ledcode = ?"},
    };
    return figures;
}

/// A sale's paid figure, on both sides of the books.
constexpr const char* paid_sales[] = {
    "UPDATE c_order SET paid_amt = paid_amt + ? WHERE order_no = ? AND NOT bil_status <=> 'X'",
    "UPDATE bsales SET paid_amt = paid_amt + ? WHERE order_no = ? AND NOT EXISTS (SELECT 1 FROM c_order "
    "cancelled WHERE cancelled.order_no = bsales.order_no AND cancelled.bil_status = 'X')",
};

/// Where a settling document keeps how much of it is set against items: a draft, a credit note or return,
/// and a purchase, which is paid by what it settles.
constexpr std::pair<DocumentKind, const char*> used_figures[] = {
    {DocumentKind::Draft, "UPDATE draft SET adj_amt = adj_amt + ? WHERE d_rec_no = ?"},
    {DocumentKind::Return, "UPDATE return1 SET adj_amt = adj_amt + ? WHERE return_no = ? AND credit_nt = 1"},
    {DocumentKind::Purchase, "UPDATE purchase SET paid_amt = paid_amt + ? WHERE pno = ?"},
    {DocumentKind::Purchase, "UPDATE bpurchase SET paid_amt = paid_amt + ? WHERE pno = ?"},
};

/// Whether the document is a cancelled note, whose splits stand but take nothing and use nothing of it.
bool is_cancelled_note(db::Connection& db, DocumentKey document) {
    return document.kind == DocumentKind::Return && document.number != 0 &&
           db.exists("SELECT 1 FROM return1 WHERE return_no = ? AND status = 'X'", {document.number});
}

/// Raises what is paid on the item by a split that takes from it.
void raise_paid(db::Connection& db, ItemKey item, Decimal amount) {
    for (const auto& [kind, statement] : paid_figures())
        if (kind == item.kind)
            db.exec(statement, {amount, item.number});
    if (item.kind == ItemKind::sale)
        for (const char* statement : paid_sales)
            db.exec(statement, {amount, item.number});
}

/// Raises what is paid on each item by the amount given: on the purchases and the sales in one statement for
/// each table that holds their paid figure, on the other items one by one.
void raise_paid(db::Connection& db, const std::map<ItemKey, Decimal>& raised) {
    struct Figure {
        ItemKind kind;
        const char* table;
        const char* key;
        const char* standing; ///< that the item does not stand cancelled, over the table's row
    };
    static constexpr Figure at_once[] = {
        {ItemKind::purchase, "purchase", "pno", "NOT inv_stat <=> 'X'"},
        {ItemKind::purchase, "bpurchase", "pno",
         "NOT EXISTS (SELECT 1 FROM purchase cancelled WHERE cancelled.pno = bpurchase.pno AND "
         "cancelled.inv_stat = 'X')"},
        {ItemKind::sale, "c_order", "order_no", "NOT bil_status <=> 'X'"},
        {ItemKind::sale, "bsales", "order_no",
         "NOT EXISTS (SELECT 1 FROM c_order cancelled WHERE cancelled.order_no = bsales.order_no AND "
         "cancelled.bil_status = 'X')"}};
    for (const Figure& figure : at_once) {
        std::string cases;
        db::Values values;
        std::vector<int> numbers;
        for (const auto& [item, amount] : raised)
            if (item.kind == figure.kind) {
                cases += " WHEN ? THEN ?";
                values.insert(values.end(), {item.number, amount});
                numbers.push_back(item.number);
            }
        if (numbers.empty())
            continue;
        values.push_back(db::list(numbers));
        // A cancelled one takes nothing of what is set against it until its resume counts it.
        db.exec(std::string("UPDATE ") + figure.table + " SET paid_amt = paid_amt + CASE " + figure.key +
                    cases + " END WHERE " + figure.key + " IN (?) AND " + figure.standing,
                values);
    }
    for (const auto& [item, amount] : raised)
        if (item.kind != ItemKind::purchase && item.kind != ItemKind::sale)
            raise_paid(db, item, amount);
}

/// Raises what is paid on the item by a split of `document`, if it takes from it.
/// Whether the document's own figure counts only the splits that take from their items: a purchase is paid
/// by what it settles, and by nothing that it set where it takes nothing. A draft and a credit note have used
/// all that they set, on items or on account beside them.
bool used_only_where_it_takes(DocumentKey document) { return document.kind == DocumentKind::Purchase; }

/// Raises what the document has set against items by the sum of some of its splits, in one statement.
void raise_used(db::Connection& db, DocumentKey document, Decimal amount) {
    if (amount.is_zero())
        return;
    for (const auto& [kind, statement] : used_figures)
        if (kind == document.kind)
            db.exec(statement, {amount, document.number});
}

void insert_split(db::Connection& db, DocumentKey document, const AdjustmentRow& row) {
    db.insert("rct_det", {{"sorc_type", row.item.kind},
                          {"sorc_rec", row.item.number},
                          {"vrec_type", document.kind},
                          {"v_rec_no", document.number},
                          {"amount", row.amount}});
}

/// What an item comes to and what is paid on it, as the last commit left them.
struct Standing {
    int number = 0;
    Decimal bill;
    Decimal paid;
    /// The splits against it are paid on it too, beside `paid`: its stored figure may stand behind them.
    bool by_splits = false;
};
DB_ROW(Standing, number, bill, paid, by_splits)

/// Each kind of item's standing, its rows locked until the save ends: of all the items of the kind named at
/// once, but a note's, whose amount is the one that the listing worked out from its lines, bound as the first
/// value. A sale's and a purchase's paid figures stay behind where another program deletes or cancels a
/// document that settled them while no trigger could write them, a debit note's where another program's work
/// on a note set against it does, and an opening's where another program deletes an opening bill: what is
/// paid on those is what the splits take, as the listing reads it, a sale's cards beside its cash. A credit
/// note's figure holds what it used of itself too. Made on first use, since it reads the listing's own terms.
const std::vector<std::pair<ItemKind, std::string>>& standings() {
    static const std::vector<std::pair<ItemKind, std::string>> statements{
        {ItemKind::purchase, "SELECT pno AS number, invval AS bill, " + paid_beside_settlements("purchase") +
                                 " AS paid, TRUE AS by_splits FROM purchase WHERE pno IN (?) FOR UPDATE"},
        {ItemKind::sale,
         "SELECT order_no AS number, total AS bill, cash + " + sale_cards +
             " AS paid, TRUE AS by_splits FROM c_order item WHERE order_no IN (?) FOR UPDATE"},
        {ItemKind::opening_balance,
         "SELECT ledcode AS number, opbal AS bill, COALESCE((SELECT SUM(s.amount) FROM rct_det s JOIN op_date bill"
         " ON bill.o_rec_no = s.sorc_rec WHERE s.sorc_type = 'O' AND bill.ledcode = led_dbf.ledcode AND " +
             takes_from_item("s") +
             "), 0) AS paid, TRUE AS by_splits FROM led_dbf WHERE ledcode IN (?) FOR UPDATE"},
        {ItemKind::opening_bill,
         "SELECT o_rec_no AS number, amount AS bill, 0 AS paid, TRUE AS by_splits FROM "
         "op_date WHERE o_rec_no IN (?) FOR UPDATE"},
        {ItemKind::voucher_line,
         "SELECT v_rec_no AS number, amount AS bill, 0 AS paid, TRUE AS by_splits FROM "
         "vouchar WHERE v_rec_no IN (?) FOR UPDATE"},
        {ItemKind::note,
         "SELECT return_no AS number, ? AS bill, IF(salepur = 'X' OR credit_nt <> 1, 0, adj_amt) AS paid,"
         " salepur = 'X' OR credit_nt <> 1 AS by_splits FROM return1 WHERE return_no = ? FOR UPDATE"},
    };
    return statements;
}

/// The standings of the rows' items, by item; an advance, or an item that is gone, has none. Locks the
/// items' rows.
std::map<ItemKey, Standing> standings_of(db::Connection& db, const std::vector<const AdjustmentRow*>& rows) {
    std::map<ItemKey, Standing> found;
    for (const auto& [kind, statement] : standings()) {
        if (kind == ItemKind::note) {
            for (const AdjustmentRow* row : rows)
                if (row->item.kind == kind)
                    if (std::optional<Standing> note =
                            db.first<Standing>(statement, {row->bill_amt, row->item.number})) {
                        note->paid += db.value<Decimal>("SELECT " + used_by_debit_note("n") +
                                                            " FROM return1 n WHERE n.return_no = ?",
                                                        {row->item.number});
                        found[row->item] = *note;
                    }
            continue;
        }
        std::vector<int> numbers;
        for (const AdjustmentRow* row : rows)
            if (row->item.kind == kind)
                numbers.push_back(row->item.number);
        if (!numbers.empty())
            db.each<Standing>(statement, {db::list(numbers)}, [&](const Standing& item) {
                found[{kind, item.number}] = item;
            });
    }
    return found;
}

struct PaidBySplits {
    ItemKind kind{};
    int number = 0;
    Decimal amount;
};
DB_ROW(PaidBySplits, kind, number, amount)

/// What the splits pay on each of the items, read in one statement: those against it that take from it, and
/// what a purchase or a voucher line set against its party's items itself, as the listing counts them (a
/// purchase only what takes from its items, `settled_by_purchases`).
std::map<ItemKey, Decimal> paid_by_splits(db::Connection& db, const std::vector<ItemKey>& items) {
    std::map<ItemKey, Decimal> paid;
    if (items.empty())
        return paid;
    std::vector<int> numbers, settlers;
    for (const ItemKey& item : items) {
        numbers.push_back(item.number);
        if (item.kind == ItemKind::purchase || item.kind == ItemKind::voucher_line)
            settlers.push_back(item.number);
    }
    std::string sql =
        "SELECT s.sorc_type AS kind, s.sorc_rec AS number, SUM(s.amount) AS amount FROM rct_det s "
        "WHERE s.sorc_rec IN (?) AND " +
        takes_from_item("s") + " GROUP BY s.sorc_type, s.sorc_rec";
    db::Values values{db::list(numbers)};
    // The server weighs every clause of a statement each time it runs, whichever rows it finds, so what a
    // purchase or voucher line set itself is asked only when one of them is among the items.
    if (!settlers.empty()) {
        sql += " UNION ALL SELECT own.vrec_type, own.v_rec_no, SUM(own.amount) FROM rct_det own WHERE "
               "own.vrec_type IN ('P', 'V') AND own.v_rec_no IN (?) AND (own.vrec_type <> 'P' OR " +
               takes_from_item("own") + ") GROUP BY own.vrec_type, own.v_rec_no";
        values.push_back(db::list(settlers));
    }
    db.each<PaidBySplits>(sql, values, [&](const PaidBySplits& row) {
        const ItemKey item{row.kind, row.number};
        if (std::ranges::find(items, item) != items.end())
            paid[item] += row.amount;
    });
    return paid;
}

/// Refuses a split that would pay an item beyond its amount. The window tested the rest that it listed, but
/// another copy may have settled the same item since; what counts is what is paid now. The items' rows are
/// locked first, those of one kind in one statement; the splits of them all are read after. A split that
/// takes nothing from its item
/// (`takes_from_item`, which `takes` holds for each row) may name it whatever is left on it.
void check_rests(const Year& year, const std::vector<const AdjustmentRow*>& rows,
                 const std::vector<bool>& takes, int ledcode) {
    db::Connection& db = year.db;
    std::vector<const AdjustmentRow*> checked;
    for (std::size_t place = 0; place < rows.size(); ++place)
        if (const AdjustmentRow* row = rows[place]; !row->is_advance() && row->amount > 0 && takes[place])
            checked.push_back(row);
    std::map<ItemKey, Standing> standing = standings_of(db, checked);
    std::vector<ItemKey> by_splits;
    for (const auto& [item, found] : standing)
        if (found.by_splits)
            by_splits.push_back(item);
    // The locks on the items keep other settling saves out, and they take the lock of the numbers first, so
    // this read sees the splits that they committed.
    for (const auto& [item, amount] : paid_by_splits(db, by_splits))
        standing[item].paid += amount;
    // Goods that the party returned on a bill but that were credited apart pay it, as they did in the list.
    std::vector<int> sales;
    for (const auto& [item, found] : standing)
        if (item.kind == ItemKind::sale)
            sales.push_back(item.number);
    if (!sales.empty())
        for (const ReturnApart& back : returns_apart_from_bills(
                 year, {"r.ledcode = ? AND r.order_no IN (?)", {ledcode, db::list(sales)}}))
            standing[{ItemKind::sale, back.order_no}].paid += back.credited;
    // Rows of the document that name the same item take from it in turn, each from what those before left.
    for (const AdjustmentRow* row : checked) {
        const auto found = standing.find(row->item);
        if (found == standing.end())
            continue;
        const Decimal rest = found->second.bill - found->second.paid;
        if (row->amount > rest)
            throw Failure(QString("Paid More Than Dues !\n%1: %2 is left to settle.")
                              .arg(row->dues_natur.trimmed(), std::max(rest, Decimal()).text(2)));
        found->second.paid += row->amount;
    }
}

/// `rule` with each # standing for the name of the row of `rct_det`.
std::string with_split(const std::string& rule, const std::string& split) {
    std::string sql;
    for (const char c : rule)
        if (c == '#')
            sql += split;
        else
            sql += c;
    return sql;
}

std::string item_side(const std::string& split);
std::string against_a_return_paying_no_purchase(const std::string& split);

/// The clauses of `takes_by_kinds`, one for each kind of settling document that may take nothing from its
/// item; each holds at once for a split of any other kind.
struct KindsClauses {
    std::string purchase, sale, opening, draft, line, note;
};

} // namespace

std::string owes_nothing_by_itself(const std::string& purchase) {
    // As the server's `purchase_owes_nothing_by_itself`.
    return "(COALESCE(" + purchase + ".inv_type, '') IN ('G', 'R') OR " + purchase + ".pur_type <=> 'A')";
}

namespace {

const KindsClauses& takes_by_kinds_clauses() {
    // A cancelled note's splits take nothing, nor a cancelled payment's, receipt's or purchase's, which
    // another program may have given splits while it stood cancelled: the ledger holds it at nothing. A note
    // set against an item on its own side of the party's account takes nothing from it: a debit note stands
    // on the credit side when it is a company's and on the debit side when it is ours, a credit note the
    // other way round; each kind of item stands where the books post it (`item_side`: a return where it posts
    // its party, an opening of neither nature beside its party's bills), and an item of no side stands on
    // neither, so every note takes from it. A return that another program set against an item takes nothing
    // from it while the return reaches no account or its credit note has no day yet, as the books hold
    // nothing of it (the balance correction counts a return's split against a bill only once it is a credit
    // note), nor from one on its own side, where it posts its party.
    // The advance of a debit note to a supplier stands on account against what we owe him. A receipt set
    // against a purchase or a payment against a bill, and likewise a voucher line, stands on the item's own
    // side of the party's account, where no window offers it, and takes nothing; so does a purchase, which
    // credits its party, set against another purchase or an opening, voucher line, note or return in his
    // credit (`purchase_split_on_items_side`): the ledger holds both whole; nor against a voucher line of
    // neither side, a note or return of neither side of his account, a cancelled one or a return that
    // reaches no account, which post nothing on him. A sale, which no window sets
    // against anything, takes nothing from any item, as no reader counts it paid by what it set; nor does an
    // opening bill, which no window sets against anything either, from an item on its own side of its party's
    // account (a sale in his debit, a purchase in his credit, any other item where `item_side` puts it), as
    // the ledger holds both whole, nor a voucher line of neither side (not one a purchase made for itself),
    // which posts nothing. Any other document's split takes what it sets, which its letter tells without a
    // look at the notes.
    static const KindsClauses clauses{
        .purchase = "(#.vrec_type <> 'P' OR NOT (#.sorc_type = 'P' OR #.sorc_type IN ('O', 'L', 'V') AND " +
                    item_side("#") + " <=> 'C' OR " + against_a_return_paying_no_purchase("#") + " OR " +
                    against_an_item_off_the_books("#") +
                    ") AND NOT EXISTS (SELECT 1 FROM purchase settling_purchase WHERE"
                    " settling_purchase.pno = #.v_rec_no AND (settling_purchase.inv_stat = 'X' OR " +
                    owes_nothing_by_itself("settling_purchase") + ")))",
        .sale = "#.vrec_type <> 'S'",
        .opening =
            "(#.vrec_type <> 'O' OR NOT COALESCE((SELECT " +
            opening_side_of("COALESCE(NULLIF(TRIM(settling_bill.nature), ''), settling_owner.opbalnat)",
                            "settling_owner") +
            " FROM op_date settling_bill JOIN led_dbf settling_owner ON settling_owner.ledcode ="
            " settling_bill.ledcode WHERE settling_bill.o_rec_no = #.v_rec_no) = CASE #.sorc_type WHEN"
            " 'S' THEN 'D' WHEN 'P' THEN 'C' ELSE " +
            item_side("#") + " END, FALSE))",
        .draft = "(#.vrec_type <> 'D' OR NOT EXISTS (SELECT 1 FROM draft settling_draft WHERE"
                 " settling_draft.d_rec_no = #.v_rec_no AND (settling_draft.dd_status = 'X' OR " +
                 draft_on_items_side("settling_draft", "#") + ")))",
        .line =
            "(#.vrec_type IN ('R', 'B', 'C', 'P', 'S', 'D', 'O') OR NOT EXISTS (SELECT 1 FROM vouchar"
            " settling_line WHERE settling_line.v_rec_no = #.v_rec_no AND (NOT settling_line.from_other <=> 'P'"
            " AND NOT COALESCE(settling_line.cr_dr, '') IN ('C', 'D') OR " +
            line_on_items_side("settling_line", "#") + ")))",
        .note =
            "(#.vrec_type NOT IN ('R', 'B', 'C') OR NOT EXISTS (SELECT 1 FROM return1 settling_note WHERE"
            " settling_note.return_no = #.v_rec_no AND (settling_note.status = 'X' OR settling_note.salepur IN"
            " ('S', 'C', 'P', 'M') AND " +
            return_side("settling_note") +
            " IS NULL OR settling_note.salepur IN ('S', 'C', 'P', 'M') AND settling_note.cn_date = '' OR"
            " settling_note.salepur NOT IN ('L', 'X') AND (#.sorc_type = 'P' AND " +
            return_side("settling_note") + " = 'C' OR #.sorc_type = 'S' AND " + return_side("settling_note") +
            " = 'D' OR #.sorc_type IN ('O', 'L', 'V', 'R') AND " + item_side("#") + " = " +
            return_side("settling_note") +
            ") OR settling_note.salepur IN"
            " ('L', 'X') AND IF(settling_note.credit_nt = 1, #.sorc_type = 'P' AND settling_note.salepur = 'X'"
            " OR #.sorc_type = 'S' AND settling_note.salepur = 'L' OR #.sorc_type IN ('O', 'L', 'V', 'R') AND " +
            item_side("#") +
            " = IF(settling_note.salepur = 'X', 'C', 'D'), #.sorc_type = 'P' AND settling_note.salepur = 'L'"
            " OR #.sorc_type = 'S' AND settling_note.salepur = 'X' OR #.sorc_type IN ('O', 'L', 'V', 'R') AND " +
            item_side("#") +
            " = IF(settling_note.salepur = 'X', 'D', 'C') OR #.sorc_type = 'A' AND (settling_note.salepur = 'L')"
            " = (settling_note.salepur = 'L' OR (SELECT TRIM(note_party.org_group) = '31'"
            " FROM led_dbf note_party WHERE note_party.ledcode = settling_note.ledcode))))))"};
    return clauses;
}

/// Whether a split takes from its item by the kind of its settling document and of the item alone.
std::string takes_by_kinds(const std::string& split) {
    const KindsClauses& clauses = takes_by_kinds_clauses();
    static const std::string rule = clauses.purchase + " AND " + clauses.sale + " AND " + clauses.opening +
                                    " AND " + clauses.draft + " AND " + clauses.line + " AND " + clauses.note;
    return with_split(rule, split);
}

} // namespace

std::string joins_own_party(const std::string& split) {
    // A payment's party is the account it pays, a receipt's the one it comes from, a note's its own (not the
    // one it is raised against, which it posts on the other side), a purchase's or an opening bill's its
    // account; a sale's split takes nothing anyway. A live bill or purchase of no account (a walk-in
    // customer's, a cash bill) is no one's (0): it stands in no party's ledger, so a party's split against it
    // takes nothing there and stands as the document's advance, as against another party's. An item or a
    // document no longer stored, a cancelled item, a note, opening bill or line of no account and a document
    // that names no party are left to the other rules.
    static const std::string owner =
        "(CASE #.sorc_type WHEN 'S' THEN (SELECT IF(item_sale.ledcode > 0, item_sale.ledcode, 0) FROM c_order"
        " item_sale WHERE item_sale.order_no = #.sorc_rec AND NOT item_sale.bil_status <=> 'X')"
        " WHEN 'P' THEN (SELECT IF(item_purchase.ledcode > 0, item_purchase.ledcode, 0) FROM purchase"
        " item_purchase WHERE item_purchase.pno = #.sorc_rec AND NOT item_purchase.inv_stat <=> 'X')"
        " WHEN 'O' THEN (SELECT item_bill.ledcode FROM op_date item_bill WHERE item_bill.o_rec_no = #.sorc_rec"
        " AND item_bill.ledcode > 0)"
        " WHEN 'R' THEN (SELECT item_note.ledcode FROM return1 item_note WHERE item_note.return_no = #.sorc_rec"
        " AND item_note.ledcode > 0 AND NOT item_note.status <=> 'X')"
        " WHEN 'V' THEN (SELECT item_line.ledcode FROM vouchar item_line WHERE item_line.v_rec_no = #.sorc_rec"
        " AND item_line.ledcode > 0)"
        " ELSE (SELECT item_owner.ledcode FROM led_dbf item_owner WHERE item_owner.ledcode = #.sorc_rec) END)";
    static const std::string party =
        "NULLIF(CASE WHEN #.vrec_type = 'D' THEN (SELECT IF(own_draft.dd_nature = 'O', own_draft.paid_to,"
        " own_draft.paid_by) FROM draft own_draft WHERE own_draft.d_rec_no = #.v_rec_no)"
        " WHEN #.vrec_type IN ('R', 'B', 'C') THEN (SELECT own_note.ledcode FROM return1 own_note"
        " WHERE own_note.return_no = #.v_rec_no)"
        " WHEN #.vrec_type = 'O' THEN (SELECT own_bill.ledcode FROM op_date own_bill"
        " WHERE own_bill.o_rec_no = #.v_rec_no)"
        " WHEN #.vrec_type = 'P' THEN (SELECT own_purchase.ledcode FROM purchase own_purchase"
        " WHERE own_purchase.pno = #.v_rec_no)"
        " ELSE (SELECT own_line.ledcode FROM vouchar own_line WHERE own_line.v_rec_no = #.v_rec_no) END, 0)";
    static const std::string rule =
        "(#.sorc_type NOT IN ('S', 'P', 'O', 'L', 'R', 'V') OR #.vrec_type = 'S' OR " + owner +
        " IS NULL OR " + party + " IS NULL OR " + owner + " = " + party + ")";
    return with_split(rule, split);
}

std::string return_side(const std::string& note) {
    // As `post_return` posts the party.
    static const std::string side =
        "CASE WHEN #.salepur IN ('L', 'X') THEN IF((#.salepur = 'X') = (#.credit_nt = 1), 'C', 'D')"
        " WHEN #.salepur = 'J' AND #.with_bill <> 'Y' OR #.salepur IN ('S', 'C') AND #.credit_nt = 1"
        " AND #.eff_ac = 'Y' THEN 'C' WHEN #.salepur = 'K' OR #.salepur IN ('P', 'M') AND #.credit_nt = 1"
        " THEN 'D' END";
    return with_split(side, note);
}

std::string opening_side_of(const std::string& nature, const std::string& party) {
    // As the server's `opening_of_no_side`.
    return "IF(" + nature + " IN ('D', 'C'), " + nature + ", IF(TRIM(" + party + ".org_group) = '" +
           db::group::suppliers + "', 'C', 'D'))";
}

std::string returns_off_the_books(const std::string& note) {
    static const std::string off =
        "(#.status <> 'X' AND (#.salepur IN ('S', 'C') AND NOT (#.credit_nt = 1 AND #.eff_ac = 'Y' AND"
        " #.cn_date <> '') OR #.salepur IN ('P', 'M') AND NOT (#.credit_nt = 1 AND #.cn_date <> '')))";
    return with_split(off, note);
}

std::string against_an_item_off_the_books(const std::string& split) {
    return "(" + split +
           ".sorc_type = 'R' AND EXISTS (SELECT 1 FROM return1 off_books WHERE off_books.return_no = " +
           split + ".sorc_rec AND (" + returns_off_the_books("off_books") +
           " OR off_books.status = 'X')) OR " + against_a_bill_owing_nothing(split) + " OR " +
           against_a_line_of_no_side(split) + ")";
}

std::string against_a_bill_owing_nothing(const std::string& split) {
    // A bill as the server's `bill_owing_nothing`; a purchase that owes its supplier nothing by itself, as
    // the books leave out of his account a cancelled one, goods taken back, a stock receipt and one of type
    // A.
    return "(" + split +
           ".sorc_type = 'S' AND EXISTS (SELECT 1 FROM c_order owing_nothing WHERE owing_nothing.order_no = " +
           split +
           ".sorc_rec AND (owing_nothing.bil_status = 'X' OR owing_nothing.sale_type IN ('I', 'P'))) OR " +
           split +
           ".sorc_type = 'P' AND EXISTS (SELECT 1 FROM purchase cancelled_bill WHERE cancelled_bill.pno = " +
           split + ".sorc_rec AND (cancelled_bill.inv_stat = 'X' OR " +
           owes_nothing_by_itself("cancelled_bill") + ")))";
}

std::string against_a_line_of_no_side(const std::string& split) {
    // As the server's `line_of_no_side`.
    return "(" + split +
           ".sorc_type = 'V' AND EXISTS (SELECT 1 FROM vouchar no_side WHERE no_side.v_rec_no = " + split +
           ".sorc_rec AND NOT COALESCE(no_side.cr_dr, '') IN ('C', 'D')))";
}

namespace {

/// The side of the party's account that an item stands on, 'D' or 'C', in SQL over a row of `rct_det` named
/// `split`, as the server's `item_side` tells it: an opening bill's own nature, or else its party's opening
/// nature; an opening balance's nature; an opening of neither nature on the side of its party's bills
/// (`opening_side_of`); a voucher line's own side; a note's or a return's where it posts its party
/// (`return_side`). NULL for a bill or a purchase, which the other rules weigh.
std::string item_side(const std::string& split) {
    static const std::string side =
        "(CASE #.sorc_type WHEN 'O' THEN (SELECT " +
        opening_side_of("COALESCE(NULLIF(TRIM(side_bill.nature), ''), side_owner.opbalnat)", "side_owner") +
        " FROM op_date side_bill JOIN led_dbf side_owner"
        " ON side_owner.ledcode = side_bill.ledcode WHERE side_bill.o_rec_no = #.sorc_rec)"
        " WHEN 'L' THEN (SELECT " +
        opening_side_of("side_owner.opbalnat", "side_owner") +
        " FROM led_dbf side_owner WHERE side_owner.ledcode = #.sorc_rec)"
        " WHEN 'V' THEN (SELECT side_line.cr_dr FROM vouchar side_line WHERE side_line.v_rec_no = #.sorc_rec)"
        " WHEN 'R' THEN (SELECT " +
        return_side("side_note") + " FROM return1 side_note WHERE side_note.return_no = #.sorc_rec) END)";
    return with_split(side, split);
}

/// Whether a split, over a row of `rct_det` named `split`, is set against a note or return that pays no
/// purchase, in SQL, as the server's `purchase_split_on_items_side` tells it: one cancelled, or one not in
/// its party's debit (in his credit, on neither side, or no longer stored).
std::string against_a_return_paying_no_purchase(const std::string& split) {
    return "(" + split + ".sorc_type = 'R' AND (NOT " + item_side(split) +
           " <=> 'D' OR EXISTS (SELECT 1 FROM return1 cancelled_note WHERE cancelled_note.return_no = " +
           split + ".sorc_rec AND cancelled_note.status = 'X')))";
}

} // namespace

std::string draft_on_items_side(const std::string& draft, const std::string& split) {
    return "(" + split + ".sorc_type = 'P' AND NOT " + draft + ".dd_nature <=> 'O' OR " + split +
           ".sorc_type = 'S' AND " + draft + ".dd_nature <=> 'O' OR " + split +
           ".sorc_type IN ('O', 'L', 'V', 'R') AND " + item_side(split) + " = IF(" + draft +
           ".dd_nature <=> 'O', 'D', 'C'))";
}

std::string line_on_items_side(const std::string& line, const std::string& split) {
    return "(NOT " + line + ".from_other <=> 'P' AND (" + split + ".sorc_type = 'P' AND " + line +
           ".cr_dr = 'C' OR " + split + ".sorc_type = 'S' AND " + line + ".cr_dr = 'D' OR " + split +
           ".sorc_type IN ('O', 'L', 'V', 'R') AND " + item_side(split) + " = " + line + ".cr_dr))";
}

std::string takes_from_item(const std::string& split, bool of_any_party) {
    return "(" + takes_by_kinds(split) + " AND " + settler_stands(split) +
           (of_any_party ? "" : " AND " + joins_own_party(split)) + ")";
}

std::string own_purchase_split_takes(const std::string& split, const std::string& purchase) {
    // The clauses of `takes_from_item` for a split of a purchase that stands: that purchase is its settling
    // document, and no other clause weighs a purchase's split. Against another purchase, or an opening,
    // voucher line, note or return in its party's credit, it stands on the item's own side and takes nothing;
    // against a voucher line of neither side, a note or return of neither side of its party's account, a
    // cancelled one or a return that reaches no account, which post nothing on him, so too, and against
    // another party's item (`joins_own_party`).
    return "NOT COALESCE(" + purchase + ".inv_stat = 'X' OR " + owes_nothing_by_itself(purchase) + " OR " +
           split + ".sorc_type = 'P' OR " + split + ".sorc_type IN ('O', 'L', 'V') AND " + item_side(split) +
           " = 'C' OR " + against_a_return_paying_no_purchase(split) + " OR " +
           against_an_item_off_the_books(split) + " OR NOT " + joins_own_party(split) + ", FALSE)";
}

std::string settler_stands(const std::string& split) {
    // The letters as the reports join the settling documents: any letter not named is a voucher line's.
    static const std::string rule =
        "CASE WHEN #.vrec_type IN ('R', 'B', 'C') THEN EXISTS (SELECT 1 FROM return1 standing_note"
        " WHERE standing_note.return_no = #.v_rec_no)"
        " WHEN #.vrec_type = 'P' THEN EXISTS (SELECT 1 FROM purchase standing_purchase"
        " WHERE standing_purchase.pno = #.v_rec_no)"
        " WHEN #.vrec_type = 'S' THEN EXISTS (SELECT 1 FROM c_order standing_sale"
        " WHERE standing_sale.order_no = #.v_rec_no)"
        " WHEN #.vrec_type = 'D' THEN EXISTS (SELECT 1 FROM draft standing_draft"
        " WHERE standing_draft.d_rec_no = #.v_rec_no)"
        " WHEN #.vrec_type = 'O' THEN EXISTS (SELECT 1 FROM op_date standing_bill"
        " WHERE standing_bill.o_rec_no = #.v_rec_no)"
        " ELSE EXISTS (SELECT 1 FROM vouchar standing_line WHERE standing_line.v_rec_no = #.v_rec_no) END";
    return with_split(rule, split);
}

std::string used_by_debit_note(const std::string& note) {
    return "IF(" + note + ".credit_nt <> 1, COALESCE((SELECT SUM(own.amount) FROM rct_det own WHERE" +
           " own.vrec_type IN ('R', 'B', 'C') AND own.v_rec_no = " + note + ".return_no AND " +
           takes_from_item("own") + " AND NOT " + against_an_item_off_the_books("own") + "), 0), 0)";
}

std::string opening_bill_split_uses(const std::string& split) {
    return "(" + takes_from_item(split) + " AND NOT " + against_an_item_off_the_books(split) + ")";
}

std::string stands_beside_bills(const std::string& note) {
    // A supplier's bills stand on the credit side of his account, every other party's on the debit side.
    return "(" + note + ".salepur IN ('L', 'X') AND " + note + ".credit_nt = 1 AND (" + note +
           ".salepur = 'X') = EXISTS (SELECT 1 FROM led_dbf beside_party WHERE beside_party.ledcode = " +
           note + ".ledcode AND TRIM(beside_party.org_group) = '31'))";
}

void release_splits_against(db::Connection& db, ItemKind kind, const std::vector<int>& numbers) {
    // The server does it, as the delete of a voucher line does it for the line.
    db::Transaction releasing(db);
    for (const int number : numbers)
        db.exec("CALL release_splits_against(?, ?)", {static_cast<char>(kind), number});
    releasing.commit();
}

void let_splits_go(db::Connection& db, ItemKind kind, const std::vector<int>& numbers) {
    db::Transaction going(db);
    for (const int number : numbers)
        db.exec("CALL let_splits_go(?, ?)", {static_cast<char>(kind), number});
    going.commit();
}

void release_openings_that_are_no_items(db::Connection& db, const std::vector<int>& ledcodes) {
    if (ledcodes.empty())
        return;
    // The payment list still offers an opening in the party's credit that no bill in his credit stands for
    // (`list_payable_openings`), beside bills in his debit; what is set against it stays there.
    static const std::string offered_beside_bills =
        "l.opbalnat = 'C' AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = l.ledcode AND " +
        opening_side_of("COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat)", "l") + " <> 'D')";
    const std::vector<int> no_items = db.all<int>(
        "SELECT l.ledcode FROM led_dbf l WHERE l.ledcode IN (?)"
        " AND EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'L' AND s.sorc_rec = l.ledcode)"
        " AND (l.opbal = 0 OR EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = l.ledcode) AND NOT (" +
            offered_beside_bills + "))",
        {db::list(ledcodes)});
    if (!no_items.empty())
        release_splits_against(db, ItemKind::opening_balance, no_items);
}

namespace {

struct Unsplit {
    int d_rec_no = 0;
    Decimal amount;
};
DB_ROW(Unsplit, d_rec_no, amount)

} // namespace

void put_unsplit_money_on_account(db::Connection& db, const std::vector<int>& ledcodes) {
    if (ledcodes.empty())
        return;
    // A payment's party is the account it pays, a receipt's the one it comes from. What such money set
    // against items while the party was kept by its balance needs no total, so the rest of it, or the whole,
    // becomes its advance, by the server's rule (`rest_on_account`), which a move to another party follows
    // too.
    const std::vector<Unsplit> unsplit = db.all<Unsplit>(
        "SELECT d_rec_no, amount FROM (SELECT d.d_rec_no, rest_on_account(d.d_rec_no, party_of_draft("
        "d.dd_nature, d.paid_by, d.paid_to), d.dd_status, d.amount, d.date) AS amount FROM draft d WHERE "
        "(d.paid_to IN (?) OR d.paid_by IN (?)) AND party_of_draft(d.dd_nature, d.paid_by, d.paid_to) IN (?)) "
        "rests WHERE amount > 0",
        {db::list(ledcodes), db::list(ledcodes), db::list(ledcodes)});
    db::Transaction putting(db);
    for (const Unsplit& draft : unsplit)
        add_adj(db, {DocumentKind::Draft, draft.d_rec_no}, AdjustmentRow{.amount = draft.amount});
    putting.commit();
}

bool joins_own_party(db::Connection& db, DocumentKey document, ItemKey item) {
    if (item.kind != ItemKind::sale && item.kind != ItemKind::purchase &&
        item.kind != ItemKind::opening_bill && item.kind != ItemKind::opening_balance &&
        item.kind != ItemKind::note && item.kind != ItemKind::voucher_line)
        return true;
    return db.value<int>("SELECT " + joins_own_party("s") +
                             " FROM (SELECT ? AS vrec_type, ? AS v_rec_no, ? AS sorc_type, ? AS sorc_rec) s",
                         {document.kind, document.number, item.kind, item.number}) != 0;
}

namespace {

/// What `takes_from_item` tells of a split of `document` (which is the one being saved: its kinds alone
/// tell), in SQL over a row named `split` whose document is that one: of the rule only the clause of its own
/// kind, the others holding for it at once; TRUE for a kind of document whose splits always take, and for one
/// not saved.
std::string takes_by_own_kind(DocumentKey document, const std::string& split) {
    if ((document.kind != DocumentKind::Return && document.kind != DocumentKind::Draft &&
         document.kind != DocumentKind::Voucher && document.kind != DocumentKind::Purchase) ||
        document.number == 0)
        return "TRUE";
    const KindsClauses& clauses = takes_by_kinds_clauses();
    return with_split(document.kind == DocumentKind::Draft      ? clauses.draft
                      : document.kind == DocumentKind::Voucher  ? clauses.line
                      : document.kind == DocumentKind::Purchase ? clauses.purchase
                                                                : clauses.note,
                      split);
}

} // namespace

std::vector<bool> takes_from_items(db::Connection& db, DocumentKey document,
                                   const std::vector<ItemKey>& items) {
    std::vector<bool> takes(items.size(), true);
    const std::string clause = takes_by_own_kind(document, "s");
    if (clause == "TRUE" || items.empty())
        return takes;
    // The splits stand in one derived table, by their places.
    std::string splits = "SELECT ? AS place, ? AS vrec_type, ? AS v_rec_no, ? AS sorc_type, ? AS sorc_rec";
    db::Values values;
    for (std::size_t place = 0; place < items.size(); ++place) {
        if (place > 0)
            splits += " UNION ALL SELECT ?, ?, ?, ?, ?";
        values.insert(values.end(), {static_cast<int>(place), document.kind, document.number,
                                     items[place].kind, items[place].number});
    }
    takes.assign(items.size(), false);
    for (const int place : db.all<int>("SELECT s.place FROM (" + splits + ") s WHERE " + clause, values))
        takes[static_cast<std::size_t>(place)] = true;
    return takes;
}

bool takes_from_item(db::Connection& db, DocumentKey document, ItemKey item) {
    return takes_from_items(db, document, {item}).front();
}

void add_adj(db::Connection& db, DocumentKey document, const AdjustmentRow& row) {
    db::Transaction split(db);
    if (!is_cancelled_note(db, document)) {
        const bool takes = takes_from_item(db, document, row.item);
        if (takes)
            raise_paid(db, row.item, row.amount);
        if (takes || !used_only_where_it_takes(document))
            raise_used(db, document, row.amount);
    }
    insert_split(db, document, row);
    split.commit();
}

namespace {

/// Raises, or with -1 lowers, what the saved splits of a document take from their items, and what they use of
/// the document's own figure; or adds that to `used_apart` where it is given, for the caller to write.
void move_saved_splits(db::Connection& db, DocumentKey document, int sign, Decimal* used_apart = nullptr) {
    if (is_cancelled_note(db, document))
        return;
    // A document not saved before has no splits to weigh.
    if (!db.exists("SELECT 1 FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?",
                   {document.kind, document.number}))
        return;
    db::Transaction moving(db);
    Decimal used;
    // Another program's split against another party's item stands as the document's advance: it raised
    // nothing there to take off, nor is it put back there. Whether each split takes is read beside it.
    for (const Settlement& split :
         db.all<Settlement>("SELECT s.sorc_type, s.sorc_rec, s.amount, " + joins_own_party("s") +
                                " AS joins, " + takes_by_own_kind(document, "s") +
                                " AS takes FROM rct_det s WHERE s.vrec_type = ? AND s.v_rec_no = ?",
                            {document.kind, document.number})) {
        if (split.joins && split.takes)
            raise_paid(db, {split.sorc_type, split.sorc_rec}, split.amount * sign);
        if ((split.joins && split.takes) || !used_only_where_it_takes(document))
            used += split.amount * sign;
    }
    if (used_apart)
        *used_apart += used;
    else
        raise_used(db, document, used);
    moving.commit();
}

} // namespace

void reset_adj(db::Connection& db, DocumentKey document) { move_saved_splits(db, document, -1); }

void restore_adj(db::Connection& db, DocumentKey document) { move_saved_splits(db, document, 1); }

void replace_splits(const Year& year, DocumentKey saved, const AdjustmentTable& tadj, SplitSource source) {
    db::Connection& db = year.db;
    db::Transaction replace(db);
    // A payment's or receipt's own figure, which nothing here reads, falls by what the old splits used and
    // rises by what the new ones use in one write at the end, or none where the two are the same.
    Decimal released;
    move_saved_splits(db, saved, -1, saved.kind == DocumentKind::Draft ? &released : nullptr);
    db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {saved.kind, saved.number});
    std::vector<const AdjustmentRow*> rows;
    for (const AdjustmentRow& row : tadj)
        if (row.document == source.listed && row.ledcode == source.ledcode && !row.amount.is_zero())
            rows.push_back(&row);
    std::vector<ItemKey> items;
    for (const AdjustmentRow* row : rows)
        items.push_back(row->item);
    const std::vector<bool> takes = takes_from_items(db, saved, items);
    check_rests(year, rows, takes, source.ledcode);
    // The document's own figure rises once by all that its rows set, as it would row by row, and so does each
    // item's by all that the rows naming it set; the splits are written in one statement, in the rows' order.
    const bool cancelled = is_cancelled_note(db, saved);
    Decimal used;
    std::map<ItemKey, Decimal> raised;
    db::BulkInsert splits(db, "rct_det", {"sorc_type", "sorc_rec", "vrec_type", "v_rec_no", "amount"});
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const AdjustmentRow& row = *rows[place];
        if (!cancelled && takes[place])
            raised[row.item] += row.amount;
        splits.add({row.item.kind, row.item.number, saved.kind, saved.number, row.amount});
        if (takes[place] || !used_only_where_it_takes(saved))
            used += row.amount;
    }
    raise_paid(db, raised);
    splits.finish();
    raise_used(db, saved, (cancelled ? Decimal() : used) + released);
    replace.commit();
}

} // namespace posting
