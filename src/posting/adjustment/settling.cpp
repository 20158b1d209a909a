#include "db/transaction.h"
#include "posting/adjustment/adjustment.h"
#include "session/document_key.h"

namespace posting {

namespace {

struct Settlement {
    ItemKind sorc_type{};
    int sorc_rec = 0;
    Decimal amount;
};
DB_ROW(Settlement, sorc_type, sorc_rec, amount)

/// Where each kind of item keeps what is paid on it. The server adds, so two users' saves lose nothing.
constexpr std::pair<ItemKind, const char*> paid_figures[] = {
    {ItemKind::note, "UPDATE return1 SET adj_amt = adj_amt + ? WHERE return_no = ?"},
    {ItemKind::purchase, "UPDATE purchase SET paid_amt = paid_amt + ? WHERE pno = ?"},
    {ItemKind::opening_bill,
     "UPDATE led_dbf SET ob_paid = ob_paid + ? WHERE ledcode = (SELECT ledcode FROM op_date WHERE o_rec_no = ?)"},
    {ItemKind::opening_balance, "UPDATE led_dbf SET ob_paid = ob_paid + ? WHERE ledcode = ?"},
};

/// A sale is paid by whatever settles it but a debit note, which asks for more instead.
constexpr const char* paid_sales[] = {
    "UPDATE c_order SET paid_amt = paid_amt + ? WHERE order_no = ?",
    "UPDATE bsales SET paid_amt = paid_amt + ? WHERE order_no = ?",
};

/// Where a settling document keeps how much of it is set against items: a draft, a credit note or return,
/// and a purchase, which is paid by what it settles.
constexpr std::pair<DocumentKind, const char*> used_figures[] = {
    {DocumentKind::Draft, "UPDATE draft SET adj_amt = adj_amt + ? WHERE d_rec_no = ?"},
    {DocumentKind::Return, "UPDATE return1 SET adj_amt = adj_amt + ? WHERE return_no = ? AND credit_nt = 1"},
    {DocumentKind::Purchase, "UPDATE purchase SET paid_amt = paid_amt + ? WHERE pno = ?"},
};

void raise_paid(db::Connection& db, DocumentKey document, ItemKey item, Decimal amount) {
    for (const auto& [kind, statement] : paid_figures)
        if (kind == item.kind)
            db.exec(statement, {amount, item.number});
    if (item.kind == ItemKind::sale && pays_sales(db, document))
        for (const char* statement : paid_sales)
            db.exec(statement, {amount, item.number});
    for (const auto& [kind, statement] : used_figures)
        if (kind == document.kind)
            db.exec(statement, {amount, document.number});
}

} // namespace

bool pays_sales(db::Connection& db, DocumentKey document) {
    return document.kind != DocumentKind::Return ||
           db.exists("SELECT 1 FROM return1 WHERE return_no = ? AND credit_nt = 1", {document.number});
}

void add_adj(db::Connection& db, DocumentKey document, const AdjustmentRow& row) {
    db::Transaction split(db);
    raise_paid(db, document, row.item, row.amount);
    db.insert("rct_det", {{"sorc_type", row.item.kind},
                          {"sorc_rec", row.item.number},
                          {"vrec_type", document.kind},
                          {"v_rec_no", document.number},
                          {"amount", row.amount}});
    split.commit();
}

void reset_adj(db::Connection& db, DocumentKey document) {
    db::Transaction reset(db);
    for (const Settlement& split : db.all<Settlement>(
             "SELECT sorc_type, sorc_rec, amount FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?",
             {document.kind, document.number}))
        raise_paid(db, document, {split.sorc_type, split.sorc_rec}, -split.amount);
    reset.commit();
}

void replace_splits(db::Connection& db, DocumentKey saved, const AdjustmentTable& tadj, SplitSource source) {
    db::Transaction replace(db);
    reset_adj(db, saved);
    db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {saved.kind, saved.number});
    for (const AdjustmentRow& row : tadj)
        if (row.document == source.listed && row.ledcode == source.ledcode && !row.amount.is_zero())
            add_adj(db, saved, row);
    replace.commit();
}

} // namespace posting
