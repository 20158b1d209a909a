#include "posting/adjustment/settlements.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/where.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/purchases.h"
#include "posting/returns.h"
#include "session/codes.h"

#include <set>

namespace posting {

namespace {

/// The settling document of a split, joined by its letter: notes and returns by R, B and C, purchases by P,
/// sales by S, payments and receipts by D, opening items by O, voucher lines by any other letter.
constexpr const char* settling_joins =
    " LEFT JOIN return1 r ON s.vrec_type IN ('R', 'B', 'C') AND r.return_no = s.v_rec_no"
    " LEFT JOIN purchase p ON s.vrec_type = 'P' AND p.pno = s.v_rec_no"
    " LEFT JOIN c_order c ON s.vrec_type = 'S' AND c.order_no = s.v_rec_no"
    " LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no"
    " LEFT JOIN op_date o ON s.vrec_type = 'O' AND o.o_rec_no = s.v_rec_no"
    " LEFT JOIN vouchar v ON s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O') AND v.v_rec_no = s.v_rec_no";

/// The live bill or purchase of an account that a split names, whose party a payment, receipt, note or
/// voucher line settles.
constexpr const char* item_owners =
    " LEFT JOIN c_order item_sale ON s.sorc_type = 'S' AND item_sale.order_no = s.sorc_rec"
    " AND item_sale.ledcode > 0 AND NOT item_sale.bil_status <=> 'X'"
    " LEFT JOIN purchase item_purchase ON s.sorc_type = 'P' AND item_purchase.pno = s.sorc_rec"
    " AND item_purchase.ledcode > 0 AND NOT item_purchase.inv_stat <=> 'X'";

/// Whether a split of a payment, receipt, credit note or voucher line names a bill or purchase of another
/// party than its document's own (nor the one a note is raised against), over the joins of the settling
/// document and `item_owners`: it stands as that document's advance (`joins_own_party`). A debit note keeps
/// no such advance: it stands open by what it did not use, and a cancelled note's splits take nothing.
constexpr const char* crosses_parties =
    "(s.vrec_type NOT IN ('P', 'S', 'O') AND COALESCE(item_sale.ledcode, item_purchase.ledcode) <>"
    " NULLIF(COALESCE(r.ledcode, IF(d.dd_nature = 'O', d.paid_to, d.paid_by), v.ledcode), 0)"
    " AND NOT COALESCE(item_sale.ledcode, item_purchase.ledcode) <=> NULLIF(r.against, 0)"
    " AND NOT COALESCE(r.credit_nt <> 1 OR r.status = 'X', FALSE))";

constexpr const char* found_column =
    "COALESCE(r.return_no, p.pno, c.order_no, d.d_rec_no, o.o_rec_no, v.v_rec_no) IS NOT NULL AS found";

constexpr const char* cancelled_column =
    "COALESCE(r.status = 'X', p.inv_stat = 'X', c.bil_status = 'X', d.dd_status = 'X', FALSE) AS cancelled";

struct StoredSplit {
    int rct_rec_no = 0;
    char sorc_type = ' ';
    int sorc_rec = 0;
    char vrec_type = ' ';
    int v_rec_no = 0;
    Decimal amount;
    bool found = false;
    bool cancelled = false;
    bool takes = true;
    QDate date;
    int account = 0;
    int ser_code = 0;
    int cn_no = 0;
    QString ref_no, cheque, dd_no;
    Decimal ob_amount;
};
DB_ROW(StoredSplit, rct_rec_no, sorc_type, sorc_rec, vrec_type, v_rec_no, amount, found, cancelled, takes,
       date, account, ser_code, cn_no, ref_no, cheque, dd_no, ob_amount)

/// How the warning of a supplier's outstanding names a settling document of another account.
QString reference_of(const StoredSplit& split) {
    switch (split.vrec_type) {
    case 'R':
    case 'B':
        return "CN " + (split.cn_no != 0 ? "CN No." + QString::number(split.cn_no)
                                         : "Ref.No." + split.ref_no.trimmed());
    case 'D':
        return "Pymt " + (is_blank(split.cheque) ? "Ref.No." + split.dd_no.trimmed()
                                                 : "Cheque " + split.cheque.trimmed());
    case 'O': return "OB " + split.ob_amount.text(2);
    default: return {};
    }
}

struct StoredAdvance {
    char vrec_type = ' ';
    int v_rec_no = 0;
    Decimal amount;
    bool found = false;
    bool cancelled = false;
    char dd_nature = ' ';
    char cash_bank = ' ';
    char salepur = ' ';
    int ledcode = 0;
    QDate entry_date, dd_date, cn_date, due_date;
    int ser_code = 0;
    QString cheque, dd_no, ref_no;
    int cn_no = 0;
    Decimal doc_amt;
    bool credits_party = true;
};
DB_ROW(StoredAdvance, vrec_type, v_rec_no, amount, found, cancelled, dd_nature, cash_bank, salepur, ledcode,
       entry_date, dd_date, cn_date, due_date, ser_code, cheque, dd_no, ref_no, cn_no, doc_amt, credits_party)

/// Whether the document of an advance stands on the credit side of its party's account: a receipt, a
/// customer's return, a credit note to a party, a debit note from a company, a credit line or opening. Every
/// nature of a draft but a payment's is a receipt's, whose party is its payer.
constexpr const char* credits_party_column =
    "COALESCE(IF(r.return_no IS NULL, NULL, r.salepur IN ('S', 'C', 'J')"
    " OR r.salepur = 'X' AND r.credit_nt = 1 OR r.salepur = 'L' AND r.credit_nt <> 1),"
    " IF(d.d_rec_no IS NULL, NULL, d.dd_nature <> 'O'),"
    " IF(o.o_rec_no IS NULL, NULL, COALESCE(NULLIF(o.nature, ''),"
    " (SELECT l.opbalnat FROM led_dbf l WHERE l.ledcode = o.ledcode)) = 'C'),"
    " IF(v.v_rec_no IS NULL, NULL, v.cr_dr = 'C'), TRUE) AS credits_party";

QString receipt_type(char mode) {
    switch (mode) {
    case 'C': return "Cash Rcvd.";
    case 'D': return "Draft Rcvd.";
    case 'Q': return "Cheque Rcvd.";
    default: return {};
    }
}

QString note_type(char salepur) {
    switch (salepur) {
    case 'L': return "C/N Rcvd.";
    case 'X': return "C/N Issued";
    default: return "Sale Ret.";
    }
}

/// Fills in what a list of advances shows of the document.
AdvanceSplit described(const StoredAdvance& stored) {
    AdvanceSplit advance{.vrec_type = stored.vrec_type == 'B' ? 'R' : stored.vrec_type,
                         .v_rec_no = stored.v_rec_no,
                         .amount = stored.amount,
                         .found = stored.found,
                         .cancelled = stored.cancelled,
                         .ledcode = stored.ledcode,
                         .entry_date = stored.entry_date,
                         .shown_date = stored.entry_date,
                         .ser_code = stored.ser_code,
                         .doc_amt = stored.doc_amt,
                         .credits_party = stored.credits_party};
    switch (advance.vrec_type) {
    case 'D':
        if (stored.dd_nature != static_cast<char>(DraftNature::Payment)) {
            advance.shown_date = stored.dd_date;
            advance.doc_no = stored.dd_no.trimmed();
            advance.doc_type = receipt_type(stored.cash_bank);
        } else {
            const bool by_cheque = !is_blank(stored.cheque);
            advance.doc_no = (by_cheque ? stored.cheque : stored.dd_no).trimmed();
            advance.doc_type = by_cheque ? "Cheque Issued" : "Draft Issued";
        }
        break;
    case 'R':
    case 'C':
        advance.shown_date = stored.cn_date.isValid() ? stored.cn_date : stored.entry_date;
        advance.doc_no = stored.cn_no != 0 ? QString::number(stored.cn_no) : stored.ref_no.trimmed();
        advance.doc_type = note_type(stored.salepur);
        break;
    case 'O':
        advance.shown_date = stored.due_date;
        advance.doc_type = "Op.Bal.";
        advance.doc_amt = stored.doc_amt.abs();
        break;
    default: advance.doc_type = "Vouchar"; break;
    }
    return advance;
}

} // namespace

/// The items of each kind that the parties have; an opening balance is the party's own.
std::map<ItemKind, std::set<int>> items_of(db::Connection& db, const std::vector<int>& parties) {
    static const std::pair<ItemKind, const char*> owners[] = {
        {ItemKind::purchase, "SELECT pno FROM purchase WHERE ledcode IN (?)"},
        {ItemKind::sale, "SELECT order_no FROM c_order WHERE ledcode IN (?)"},
        {ItemKind::note, "SELECT return_no FROM return1 WHERE ledcode IN (?)"},
        {ItemKind::opening_bill, "SELECT o_rec_no FROM op_date WHERE ledcode IN (?)"},
        {ItemKind::voucher_line, "SELECT v_rec_no FROM vouchar WHERE ledcode IN (?)"},
    };
    std::map<ItemKind, std::set<int>> items{{ItemKind::opening_balance, {parties.begin(), parties.end()}}};
    for (const auto& [kind, numbers] : owners)
        for (const int number : db.all<int>(numbers, {db::list(parties)}))
            items[kind].insert(number);
    return items;
}

std::vector<SettlingSplit> settling_splits(db::Connection& db, const std::vector<ItemKind>& kinds,
                                           const std::vector<int>& parties) {
    std::vector<std::string> letters;
    for (const ItemKind kind : kinds)
        letters.emplace_back(1, static_cast<char>(kind));
    db::Where where{"s.sorc_type IN (?)", {db::list(letters)}};
    // A few parties' splits are found by their items' numbers, which the index of splits holds.
    std::map<ItemKind, std::set<int>> items;
    if (!parties.empty()) {
        items = items_of(db, parties);
        std::set<int> numbers;
        for (const auto& [kind, of_kind] : items)
            numbers.insert(of_kind.begin(), of_kind.end());
        where.add("s.sorc_rec IN (?)", {db::list(std::vector<int>(numbers.begin(), numbers.end()))});
    }
    const std::string lead =
        "SELECT s.rct_rec_no, s.sorc_type, s.sorc_rec, s.vrec_type, s.v_rec_no, s.amount, ";
    // Nearly every split is a payment's or a receipt's. One pass over the splits joins them to the drafts
    // alone, where a statement for all looked for each of them in every table of documents: these are the
    // columns of the full reading below as they come out for a split of the letter D, a split against
    // another party's bill or purchase taking nothing (`joins_own_party`), nor one on its item's own side of
    // the party's account (`draft_on_items_side`). The few others are then read by
    // their numbers with every table.
    const std::string of_drafts =
        lead +
        "d.d_rec_no IS NOT NULL AS found, COALESCE(d.dd_status = 'X', FALSE) AS cancelled,"
        " d.d_rec_no IS NOT NULL AND COALESCE(COALESCE(item_sale.ledcode, item_purchase.ledcode) ="
        " NULLIF(IF(d.dd_nature = 'O', d.paid_to, d.paid_by), 0), TRUE) AND NOT " +
        draft_on_items_side("d", "s") +
        " AS takes,"
        " COALESCE(d.date, '') AS date, COALESCE(d.paid_to, 0) AS account, COALESCE(d.ser_code, 0) AS ser_code,"
        " 0 AS cn_no, '' AS ref_no, COALESCE(d.cheque, '') AS cheque, COALESCE(d.dd_no, '') AS dd_no,"
        " 0 AS ob_amount FROM rct_det s LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no" +
        item_owners + " WHERE " + where.sql + " ORDER BY s.rct_rec_no";
    const std::string in_full =
        lead + found_column + ", " + cancelled_column + ", " + takes_from_item("s") + " AS takes" +
        ", IF(s.vrec_type = 'O', '', COALESCE(" + posted_on("r") +
        ", p.invrcvdt, c.date, d.date, v.date, '')) AS date,"
        " COALESCE(r.ledcode, d.paid_to, o.ledcode, p.ledcode, c.ledcode, v.ledcode, 0) AS account,"
        " COALESCE(r.ser_code, d.ser_code, o.ser_code, c.ser_code, v.ser_code, 0) AS ser_code,"
        " COALESCE(r.cn_no, 0) AS cn_no, COALESCE(r.ref_no, '') AS ref_no, COALESCE(d.cheque, '') AS cheque,"
        " COALESCE(d.dd_no, '') AS dd_no, COALESCE(o.amount, 0) AS ob_amount"
        " FROM rct_det s" +
        settling_joins + " WHERE s.rct_rec_no IN (?)";
    const auto split_of = [](const StoredSplit& stored) {
        return SettlingSplit{.item = {ItemKind{stored.sorc_type}, stored.sorc_rec},
                             .vrec_type = stored.vrec_type,
                             .v_rec_no = stored.v_rec_no,
                             .amount = stored.amount,
                             .found = stored.found,
                             .cancelled = stored.cancelled,
                             .takes = stored.takes,
                             .date = stored.found ? stored.date : QDate(),
                             .account = stored.account,
                             .ser_code = stored.ser_code,
                             .reference = reference_of(stored)};
    };
    std::vector<SettlingSplit> splits;
    std::map<int, std::size_t> others; // by split number, its place among the splits
    db.each<StoredSplit>(of_drafts, where.values, [&](const StoredSplit& stored) {
        if (!parties.empty() && !items[ItemKind{stored.sorc_type}].contains(stored.sorc_rec))
            return;
        if (stored.vrec_type != 'D')
            others.emplace(stored.rct_rec_no, splits.size());
        splits.push_back(split_of(stored));
    });
    if (!others.empty()) {
        std::vector<int> numbers;
        for (const auto& [number, place] : others)
            numbers.push_back(number);
        db.each<StoredSplit>(in_full, {db::list(numbers)}, [&](const StoredSplit& stored) {
            splits[others.at(stored.rct_rec_no)] = split_of(stored);
        });
    }
    return splits;
}

namespace {
struct SetByBill {
    int pno = 0;
    Decimal amount;
};
DB_ROW(SetByBill, pno, amount)
} // namespace

std::map<int, Decimal> settled_by_purchases(db::Connection& db, const std::vector<int>& parties) {
    db::Where where{"s.vrec_type = 'P'", {}};
    if (!parties.empty())
        where.add("p.ledcode IN (?)", {db::list(parties)});
    std::map<int, Decimal> set;
    db.each<SetByBill>("SELECT s.v_rec_no AS pno, SUM(s.amount) AS amount FROM rct_det s JOIN purchase p ON "
                       "p.pno = s.v_rec_no WHERE " +
                           where.sql + " GROUP BY s.v_rec_no",
                       where.values, [&](const SetByBill& row) { set[row.pno] = row.amount; });
    return set;
}

bool counts_on(const SettlingSplit& split, QDate as_on) {
    if (split.cancelled || !split.found)
        return false;
    return !split.date.isValid() || split.date <= as_on;
}

std::map<ItemKey, Decimal> settled_on(const std::vector<SettlingSplit>& splits, QDate as_on) {
    std::map<ItemKey, Decimal> settled;
    for (const SettlingSplit& split : splits)
        if (split.takes && counts_on(split, as_on))
            settled[split.item] += split.amount;
    return settled;
}

DocumentKey AdvanceSplit::document() const {
    switch (vrec_type) {
    case 'D': return {DocumentKind::Draft, v_rec_no};
    case 'R':
    case 'C': return {DocumentKind::Return, v_rec_no};
    case 'O': return {};
    case 'P': return {DocumentKind::Purchase, v_rec_no};
    default: return {DocumentKind::Voucher, v_rec_no};
    }
}

/// The condition that an advance was left by a document of one of the parties, with its values.
db::Where by_documents_of(const std::vector<int>& parties) {
    const db::Value codes = db::list(parties);
    return {
        "((s.vrec_type = 'D' AND s.v_rec_no IN (SELECT d_rec_no FROM draft WHERE paid_by IN (?) OR paid_to IN (?)))"
        " OR (s.vrec_type IN ('R', 'B', 'C') AND s.v_rec_no IN (SELECT return_no FROM return1 WHERE ledcode IN (?)))"
        " OR (s.vrec_type = 'O' AND s.v_rec_no IN (SELECT o_rec_no FROM op_date WHERE ledcode IN (?)))"
        " OR (s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O')"
        " AND s.v_rec_no IN (SELECT v_rec_no FROM vouchar WHERE ledcode IN (?))))",
        {codes, codes, codes, codes, codes}};
}

namespace {

/// The numbers of the payments, receipts, notes, opening bills and voucher lines of the parties.
std::vector<int> numbers_of_documents(db::Connection& db, const std::vector<int>& parties) {
    const db::Value codes = db::list(parties);
    const std::pair<const char*, db::Values> owners[] = {
        {"SELECT d_rec_no FROM draft WHERE paid_by IN (?) OR paid_to IN (?)", {codes, codes}},
        {"SELECT return_no FROM return1 WHERE ledcode IN (?)", {codes}},
        {"SELECT o_rec_no FROM op_date WHERE ledcode IN (?)", {codes}},
        {"SELECT v_rec_no FROM vouchar WHERE ledcode IN (?)", {codes}},
    };
    std::set<int> numbers;
    for (const auto& [owned, values] : owners)
        for (const int number : db.all<int>(owned, values))
            numbers.insert(number);
    return {numbers.begin(), numbers.end()};
}

} // namespace

std::vector<AdvanceSplit> advance_splits(db::Connection& db, const std::vector<int>& parties) {
    // A payment's, receipt's or voucher line's split on its item's own side of the party's account stands
    // on account too.
    db::Where where{"(s.sorc_type = 'A' AND s.sorc_rec = 0 AND " + takes_from_item("s") + " OR " +
                        crosses_parties + " OR d.d_rec_no IS NOT NULL AND " + draft_on_items_side("d", "s") +
                        " OR v.v_rec_no IS NOT NULL AND " + line_on_items_side("v", "s") + ")",
                    {}};
    if (!parties.empty()) {
        // The few parties' documents are found by their numbers first, which the index of splits holds; the
        // full condition then tells the letters apart.
        const std::vector<int> numbers = numbers_of_documents(db, parties);
        if (numbers.empty())
            return {};
        where.add("s.v_rec_no IN (?)", {db::list(numbers)});
        const db::Where owned = by_documents_of(parties);
        where.add(owned.sql, owned.values);
    }
    const std::string sql =
        std::string("SELECT s.vrec_type, s.v_rec_no, s.amount, ") + found_column + ", " + cancelled_column +
        ", COALESCE(d.dd_nature, '') AS dd_nature, COALESCE(d.cash_bank, '') AS cash_bank,"
        " COALESCE(r.salepur, '') AS salepur,"
        " COALESCE(r.ledcode, IF(d.dd_nature = 'O', d.paid_to, d.paid_by), o.ledcode, v.ledcode, 0) AS ledcode,"
        " COALESCE(" +
        posted_on("r") +
        ", d.date, o.inv_date, v.date, '') AS entry_date,"
        " COALESCE(d.dd_date, '') AS dd_date,"
        " COALESCE(r.cn_date, '') AS cn_date, COALESCE(o.due_date, '') AS due_date,"
        " COALESCE(r.ser_code, d.ser_code, o.ser_code, v.ser_code, 0) AS ser_code,"
        " COALESCE(d.cheque, '') AS cheque,"
        " COALESCE(d.dd_no, '') AS dd_no, COALESCE(r.ref_no, '') AS ref_no, COALESCE(r.cn_no, 0) AS cn_no,"
        " COALESCE(NULLIF(r.amount, 0), (SELECT SUM(CAST(l.prd_amt AS DECIMAL(14, 2))"
        " + CAST(l.vat_amt AS DECIMAL(14, 2)) + CAST(l.cst_amt AS DECIMAL(14, 2)) + l.igst_amt)"
        " FROM return2 l WHERE l.return_no = r.return_no) + r.add_less + r.rnd_amt, r.amount, d.amount, o.amount,"
        " v.amount, 0) AS doc_amt, " +
        credits_party_column + " FROM rct_det s" + settling_joins + item_owners + " WHERE " + where.sql +
        " ORDER BY s.rct_rec_no";
    std::vector<AdvanceSplit> advances;
    db.each<StoredAdvance>(sql, where.values,
                           [&](const StoredAdvance& stored) { advances.push_back(described(stored)); });
    return advances;
}

std::vector<AdvanceSplit> drafts_through(db::Connection& db, const std::vector<int>& parties, QDate as_on) {
    std::vector<AdvanceSplit> drafts;
    if (parties.empty())
        return drafts;
    // Every nature but a payment's is a receipt's, whose payer is its party.
    const std::string other = "IF(d.dd_nature = 'O', d.paid_by, d.paid_to)";
    // A copy that the carry brought over stands so too: the carry left it out of that party's opening bills.
    db::Where where{"d.dd_status <> 'X' AND " + other + " IN (?) AND d.date <> ''", {db::list(parties)}};
    if (as_on.isValid())
        where.add("(d.date <= ? OR " + carried_draft("d") + ")", {as_on});
    db.each<StoredAdvance>(
        "SELECT 'D' AS vrec_type, d.d_rec_no AS v_rec_no, d.amount, TRUE AS found, FALSE AS cancelled,"
        " d.dd_nature, d.cash_bank, '' AS salepur, " +
            other +
            " AS ledcode, d.date AS entry_date, d.dd_date, '' AS cn_date, '' AS due_date, d.ser_code, d.cheque,"
            " d.dd_no, '' AS ref_no, 0 AS cn_no, d.amount AS doc_amt, d.dd_nature = 'O' AS credits_party"
            " FROM draft d WHERE " +
            where.sql + " ORDER BY d.date, d.d_rec_no",
        where.values, [&](const StoredAdvance& stored) { drafts.push_back(described(stored)); });
    return drafts;
}

void drop_splits_of_purchases_off_side(db::Connection& db, Side side, std::vector<SettlingSplit>& splits) {
    // Another program may write the letter small.
    const auto of_purchase = [](const SettlingSplit& split) {
        return split.vrec_type == 'P' || split.vrec_type == 'p';
    };
    if (side == Side::A || std::ranges::none_of(splits, of_purchase))
        return;
    const std::vector<int> off = db.all<int>("SELECT p.pno FROM purchase p WHERE NOT " + held_on(side, "p"));
    const std::set<int> off_side(off.begin(), off.end());
    std::erase_if(splits, [&](const SettlingSplit& split) {
        return of_purchase(split) && off_side.contains(split.v_rec_no);
    });
}

} // namespace posting
