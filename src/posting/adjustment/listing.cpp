#include "core/text.h"
#include "db/transaction.h"
#include "db/where.h"
#include "posting/adjustment/items.h"
#include "posting/purchases.h"
#include "posting/returns.h"
#include "session/codes.h"
#include "session/document_key.h"

#include <algorithm>
#include <set>

namespace posting {

namespace {

constexpr int reference_width = 16;

/// Adds rows for one document and party, each item once.
class Listing {
public:
    Listing(AdjustmentTable& tadj, int ledcode, DocumentKey document)
        : tadj_(tadj), ledcode_(ledcode), document_(document) {
        for (const AdjustmentRow& row : tadj)
            if (row.document == document)
                listed_.insert(row.item);
        // A note or return that is opened again, or a voucher's saved line, is never offered to be set
        // against itself.
        if (document.kind == DocumentKind::Return && document.number != 0)
            listed_.insert({ItemKind::note, document.number});
        if (document.kind == DocumentKind::Voucher && document.number > 0)
            listed_.insert({ItemKind::voucher_line, document.number});
    }

    void add(AdjustmentRow row) {
        if (!listed_.insert(row.item).second)
            return;
        row.document = document_;
        row.ledcode = ledcode_;
        row.dues_natur = cut(row.dues_natur, reference_width);
        tadj_.push_back(std::move(row));
    }

    void add_if_due(AdjustmentRow row) {
        if (row.rest_amt() > 0)
            add(std::move(row));
    }

private:
    AdjustmentTable& tadj_;
    int ledcode_;
    DocumentKey document_;
    std::set<ItemKey> listed_;
};

/// Begins the list of a party's open items: what was listed for another party goes, and the advance comes.
Listing begin_listing(AdjustmentTable& tadj, int ledcode, DocumentKey document, const QString& advance_text) {
    if (document.is_blank() && !tadj.empty() && tadj.front().ledcode != ledcode)
        tadj.clear();
    std::erase_if(
        tadj, [&](const AdjustmentRow& row) { return row.document == document && row.ledcode != ledcode; });
    Listing listing(tadj, ledcode, document);
    listing.add({.dues_natur = advance_text});
    return listing;
}

AdjustmentRow called(AdjustmentRow row, const QString& reference) {
    row.dues_natur = reference;
    return row;
}

QString debit_note_number(const PartyItems::Note& note) { return "DN/" + QString::number(note.cn_no); }

/// The side of its party's account that an opening bill of `nature` stands on, as the rule of what is set
/// against it weighs it (`opening_side_of`): its own nature, or else its party's opening nature, and where
/// that names neither side the side of its party's bills, a supplier's credit and any other party's debit.
char opening_bill_side(char nature, const PartyItems::Opening& opening) {
    const std::optional<char> side = opening_side(nature == ' ' ? opening.nature : nature);
    return side ? *side : opening.is_supplier ? credit_side : debit_side;
}

void list_payable_openings(Listing& listing, const PartyItems& items, const PartyItems::Opening& opening) {
    bool has_bills = false;
    // A bill stands where the rule weighs it, as the receivable list takes it; money set against it from its
    // own side would take nothing.
    for (const auto& [row, nature] : items.opening_bills()) {
        if (opening_bill_side(nature, opening) != debit_side) {
            has_bills = true;
            listing.add_if_due(called(row, "O.B." + row.dues_natur));
        }
    }
    if (!has_bills && opening.nature == credit_side)
        listing.add_if_due(opening.row);
}

void list_payable_notes(Listing& listing, const PartyItems& items, bool is_supplier) {
    // A company's debit note credits its supplier and is his to be paid. Our debit note to any other party
    // debits him, as a payment to him does: he owes it, its list is of what he is to pay us (`rcpt_adj`),
    // and a payment set against it would take from both.
    if (!is_supplier)
        return;
    const auto notes =
        items.notes({"credit_nt <> 1 AND status <> 'X' AND salepur = ?", {ReturnKind::CompanyNote}});
    for (const PartyItems::Note& note : notes)
        listing.add_if_due(called(note.row, "DN/" + note.row.dues_natur));
}

void list_receivable_openings(Listing& listing, const PartyItems& items) {
    const PartyItems::Opening opening = items.opening();
    const auto bills = items.opening_bills();
    for (auto [row, nature] : bills) {
        row.invsedt = row.lr_date = {};
        if (opening_bill_side(nature, opening) == debit_side)
            listing.add_if_due(called(row, "OB-" + row.dues_natur.trimmed()));
    }
    if (bills.empty() && opening.nature == debit_side)
        listing.add_if_due(opening.row);
}

/// One saved row of `rct_det`.
struct Split {
    int rct_rec_no = 0;
    ItemKind sorc_type{};
    int sorc_rec = 0;
    Decimal amount;

    /// An advance may be stored without its letter.
    ItemKey item() const { return {sorc_type == ItemKind{' '} ? ItemKind::advance : sorc_type, sorc_rec}; }
};
DB_ROW(Split, rct_rec_no, sorc_type, sorc_rec, amount)

/// The party's items that the splits name, as a reopened document shows them. Only the kinds that they name
/// are read.
std::map<ItemKey, AdjustmentRow> settled_items(const PartyItems& items, const std::vector<Split>& splits) {
    std::map<ItemKind, std::vector<int>> named;
    for (const Split& split : splits)
        named[split.item().kind].push_back(split.sorc_rec);
    const auto names = [&](ItemKind kind) { return named.contains(kind); };
    const auto among = [&](ItemKind kind, const std::string& key_column) -> db::Where {
        return {key_column + " IN (?)", {db::list(named.at(kind))}};
    };
    std::map<ItemKey, AdjustmentRow> found;
    const auto keep = [&](AdjustmentRow row, QDate invsedt = {}, QDate lr_date = {}) {
        row.invsedt = invsedt;
        row.lr_date = lr_date;
        row.due_date = {};
        row.bill_val.clear();
        found[row.item] = row;
    };

    keep({.dues_natur = "ADVANCE"});
    if (names(ItemKind::opening_balance))
        keep(items.opening().row);
    if (names(ItemKind::opening_bill))
        for (const auto& [row, nature] : items.opening_bills())
            keep(called(row, "O.B." + row.dues_natur));
    if (names(ItemKind::purchase))
        for (const AdjustmentRow& row : items.purchases(among(ItemKind::purchase, "pno")))
            keep(row, row.invsedt, row.lr_date);
    if (names(ItemKind::sale))
        for (const auto& [row, bill_no, s_no] : items.sales(among(ItemKind::sale, "order_no")))
            keep(called(row, is_blank(bill_no) ? QString("S.No.%1").arg(s_no, 3) : bill_no), row.date);
    if (names(ItemKind::note))
        for (const PartyItems::Note& note : items.notes(among(ItemKind::note, "return_no")))
            keep(note.row, note.row.date);
    if (names(ItemKind::voucher_line))
        for (const AdjustmentRow& row : items.voucher_lines(among(ItemKind::voucher_line, "v_rec_no")))
            keep(row);
    return found;
}

} // namespace

void chk_adj(const Year& year, AdjustmentTable& tadj, int ledcode, DocumentKey document) {
    if (document.is_blank())
        return;
    db::Connection& db = year.db;
    const db::Snapshot snapshot(db);
    const auto splits = db.all<Split>("SELECT rct_rec_no, sorc_type, sorc_rec, amount FROM rct_det"
                                      " WHERE vrec_type = ? AND v_rec_no = ? ORDER BY rct_rec_no",
                                      {document.kind, document.number});
    const auto items = settled_items(PartyItems(year, ledcode), splits);

    // One item can bear several splits: those against a deleted note have all become advances.
    std::map<ItemKey, Decimal> amounts;
    for (const Split& split : splits)
        amounts[split.item()] += split.amount;

    // What the document's own splits raised on their items counts as still open; a debit note's split
    // against an item on its own side raised nothing.
    std::vector<AdjustmentRow> rows;
    std::vector<ItemKey> settled;
    for (const Split& split : splits) {
        if (!items.contains(split.item()))
            continue;
        AdjustmentRow& row = rows.emplace_back(items.at(split.item()));
        row.rct_rec_no = split.rct_rec_no;
        row.amount = amounts[split.item()];
        settled.push_back(row.item);
    }
    const std::vector<bool> takes = takes_from_items(db, document, settled);
    Listing listing(tadj, ledcode, document);
    for (std::size_t place = 0; place < rows.size(); ++place) {
        AdjustmentRow& row = rows[place];
        if (!row.is_advance() && takes[place])
            row.paid_amt -= row.amount;
        listing.add(std::move(row));
    }
}

void pymt_adj(const Year& year, AdjustmentTable& tadj, int ledcode, DocumentKey document) {
    const db::Snapshot snapshot(year.db);
    const PartyItems items(year, ledcode);
    const PartyItems::Opening opening = items.opening();

    Listing listing = begin_listing(tadj, ledcode, document, "ADVANCE");
    list_payable_openings(listing, items, opening);
    // A cancelled purchase or note is owed nothing, whatever it states, nor is a stock receipt or a purchase
    // that the books do not book by itself. What is paid on each is read once, and weighed here.
    const db::Where bought{"inv_type NOT IN ('G', 'R') AND pur_type <> 'A' AND inv_stat <> 'X'"};
    for (const AdjustmentRow& row : items.purchases(bought))
        if (row.bill_amt > row.paid_amt)
            listing.add(row);
    list_payable_notes(listing, items, opening.is_supplier);
    for (const AdjustmentRow& row :
         items.voucher_lines({"cr_dr = 'C' AND transact NOT IN ('S', 'H', 'I', 'E') AND from_other <> 'P'"}))
        listing.add_if_due(row);
}

void rcpt_adj(const Year& year, AdjustmentTable& tadj, int ledcode, DocumentKey document,
              const QString& series) {
    const db::Snapshot snapshot(year.db);
    const PartyItems items(year, ledcode);

    Listing listing = begin_listing(tadj, ledcode, document, "");
    list_receivable_openings(listing, items);
    // A stock issue or a replacement owes nothing, and a cancelled bill or note nothing either.
    for (const PartyItems::Sale& sale :
         items.sales({"bil_status <> 'X' AND sale_type NOT IN ('I', 'P') AND total > " + sale_settled +
                      " + cash + " + sale_cards}))
        if (is_blank(series) || sale.bill_no.startsWith(series.trimmed() + '/'))
            listing.add_if_due(sale.row);
    for (const AdjustmentRow& row :
         items.voucher_lines({"cr_dr = 'D' AND transact NOT IN ('S', 'H', 'I', 'E')"}))
        listing.add_if_due(row);
    for (const PartyItems::Note& note : items.notes({"credit_nt <> 1 AND status <> 'X' AND salepur = 'X'"}))
        listing.add_if_due(called(note.row, debit_note_number(note)));
}

void list_again(AdjustmentTable& tadj, DocumentKey document, const std::function<void()>& list) {
    AdjustmentTable typed;
    std::erase_if(tadj, [&](const AdjustmentRow& row) {
        if (row.document != document)
            return false;
        typed.push_back(row);
        return true;
    });
    list();
    for (AdjustmentRow& row : tadj) {
        if (row.document != document)
            continue;
        const auto was = std::ranges::find(typed, row.item, &AdjustmentRow::item);
        if (was != typed.end())
            row.amount = row.is_advance() || was->amount <= row.rest_amt() ? was->amount : Decimal();
    }
}

std::vector<AdjustmentRow*> rows_in_date_order(AdjustmentTable& tadj, DocumentKey document) {
    std::vector<AdjustmentRow*> rows;
    for (AdjustmentRow& row : tadj)
        if (row.document == document)
            rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, [](const AdjustmentRow* row) {
        return std::tuple(row->date.isValid(), row->is_advance(), row->date, row->bill_val);
    });
    return rows;
}

} // namespace posting
