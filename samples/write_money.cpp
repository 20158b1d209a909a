#include "samples/writer.h"

#include "posting/adjustment/adjustment.h"

namespace samples {

DB_ROW(Split, item_type, item, amount)

namespace {

/// A voucher's TRANSACT.
char transact_letter(Nature nature) {
    switch (nature) {
    case Nature::Contra: return 'N';
    case Nature::Payment: return 'P';
    case Nature::Receipt: return 'R';
    case Nature::CreditNote: return 'C';
    case Nature::DebitNote: return 'D';
    case Nature::Journal: break;
    }
    return 'J';
}

/// Moves the figure that says how much of an open item is paid, and the one that says how much of the
/// settling document is set against items: a draft's, a credit note's or return's, or a purchase's, which is
/// paid by what it sets against the supplier's items. A debit note pays nothing on its own side of the
/// party's account, a cancelled note's splits move nothing (`posting::takes_from_item`), and one set against
/// another party's bill or purchase or one of no account, or a payment's, receipt's or voucher line's on its
/// item's own side, pays nothing there.
void raise_paid(Store& store, char vrec_type, int key, bool is_credit, const Split& split, Decimal amount) {
    if (vrec_type == 'R' &&
        store.db().exists("SELECT 1 FROM return1 WHERE return_no = ? AND status = 'X'", {key}))
        return;
    const bool by_debit_note = vrec_type == 'R' && !is_credit;
    if (by_debit_note && !posting::takes_from_item(store.db(), {DocumentKind::Return, key},
                                                   {posting::ItemKind{split.item_type}, split.item}))
        return;
    // A split against another party's bill or purchase, or one of no account, which is no one's, stands as
    // the document's advance and pays nothing there (`posting::joins_own_party`), nor does a payment's,
    // receipt's, credit note's or voucher line's on its item's own side of the party's account, though the
    // document has set it. A purchase's there pays nothing of the purchase either.
    const bool joins = posting::joins_own_party(store.db(), {DocumentKind{vrec_type}, key},
                                                {posting::ItemKind{split.item_type}, split.item}) &&
                       ((vrec_type != 'D' && vrec_type != 'V' && vrec_type != 'R' && vrec_type != 'P') ||
                        posting::takes_from_item(store.db(), {DocumentKind{vrec_type}, key},
                                                 {posting::ItemKind{split.item_type}, split.item}));
    // A cancelled bill or purchase takes nothing of what is set against it until it is live again.
    switch (joins ? split.item_type : 'A') {
    case 'S':
        if (!store.db().exists("SELECT 1 FROM c_order WHERE order_no = ? AND bil_status = 'X'", {split.item}))
            store.raise(tables::sales, split.item, "paid_amt", amount);
        break;
    case 'P':
        if (!store.db().exists("SELECT 1 FROM purchase WHERE pno = ? AND inv_stat = 'X'", {split.item}))
            store.raise(tables::purchases, split.item, "paid_amt", amount);
        break;
    case 'L': store.raise(tables::accounts, split.item, "ob_paid", amount); break;
    case 'O':
        store.raise(tables::accounts,
                    store.db().value<int>("SELECT ledcode FROM op_date WHERE o_rec_no = ?", {split.item}),
                    "ob_paid", amount);
        break;
    case 'R':
        // A cancelled note or return, or a return that reaches no account, takes nothing of what is set
        // against it until it is live again or reaches the account.
        if (!store.db().exists("SELECT 1 FROM return1 n WHERE return_no = ? AND (status = 'X' OR " +
                                   posting::returns_off_the_books("n") + ")",
                               {split.item}))
            store.raise(tables::returns, split.item, "adj_amt", amount);
        break;
    }
    if (vrec_type == 'D')
        store.raise(tables::drafts, key, "adj_amt", amount);
    else if (vrec_type == 'R' && is_credit)
        store.raise(tables::returns, key, "adj_amt", amount);
    else if (vrec_type == 'P' && joins)
        store.raise(tables::purchases, key, "paid_amt", amount);
}

} // namespace

void undo_splits(Store& store, char vrec_type, int key) {
    const std::string rows = "FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?";
    const bool is_credit =
        vrec_type == 'R' &&
        store.db().exists("SELECT 1 FROM return1 WHERE return_no = ? AND credit_nt = 1", {key});
    for (const Split& split : store.db().all<Split>(
             "SELECT UPPER(sorc_type) AS item_type, sorc_rec AS item, amount " + rows, {vrec_type, key}))
        raise_paid(store, vrec_type, key, is_credit, split, -split.amount);
    store.db().exec("DELETE " + rows, {vrec_type, key});
}

void Writer::write_splits(char vrec_type, int key, const std::vector<Split>& splits, bool is_credit) {
    for (const Split& split : splits) {
        raise_paid(store_, vrec_type, key, is_credit, split, split.amount);
        store_.add(tables::splits, {{"vrec_type", vrec_type},
                                    {"v_rec_no", key},
                                    {"sorc_type", split.item_type},
                                    {"sorc_rec", split.item},
                                    {"amount", split.amount}});
    }
}

Saved Writer::draft() {
    const bool payment = document_.kind == Kind::Payment;
    const bool by_cheque = document_.other != 0;
    const int own_account = by_cheque ? document_.other : store_.control_account("cash_ac");
    saved_.total = document_.amount;
    Fields header{{"dd_nature", payment ? 'O' : 'I'},
                  {"dd_status", ""},
                  {"date", document_.date},
                  {"paid_by", payment ? own_account : document_.party},
                  {"paid_to", payment ? document_.party : own_account},
                  {"amount", document_.amount},
                  {"commission", document_.commission},
                  {"cash_bank", by_cheque ? 'Q' : 'C'},
                  {payment ? "cheque" : "dd_no", document_.cheque}};
    if (!payment)
        header.set_all({{"cash_bank1", by_cheque ? '1' : '2'},
                        {"dd_date", by_cheque ? document_.date : QDate()},
                        {"mr_code", document_.salesman}});
    if (old_)
        undo_splits(store_, 'D', old_->key);
    else
        header.set("sno", store_.next_number("sno", payment ? "draft WHERE dd_nature = 'O'"
                                                            : "draft WHERE dd_nature = 'I'"));
    write_header(tables::drafts, header);
    // As the window does, what the stored row was left setting is undone before the splits are written.
    undo_splits(store_, 'D', saved_.key);
    write_narration("DR");

    Decimal rest = document_.amount;
    for (const Split& split : document_.splits)
        rest -= split.amount;
    if (party_.balmthd == 'B' && rest > 0)
        document_.splits.push_back({.amount = rest});
    write_splits('D', saved_.key, document_.splits);
    return saved_;
}

Saved Writer::voucher() {
    const int nature = static_cast<int>(document_.nature);
    saved_.key = old_ ? old_->key : store_.next_number("vno", "vouchar");
    Fields shared{
        {"vno", saved_.key},
        {"date", document_.date},
        {"nature", nature},
        {"transact", transact_letter(document_.nature)},
        {"br_code", document_.branch},
        {"s_no", old_ ? store_.db().value<int>("SELECT s_no FROM vouchar WHERE vno = ?", {old_->key})
                      : store_.next_number("s_no", "vouchar WHERE nature = " + std::to_string(nature))}};
    shared.set_all(document_.overrides);
    if (old_) {
        for (const int line : old_->lines)
            undo_splits(store_, 'V', line);
    }
    for (const Posting& posting : document_.postings) {
        Fields row = shared;
        row.set_all({{"ledcode", posting.account}, {"cr_dr", posting.side}, {"amount", posting.amount}});
        saved_.lines.push_back(write_line(tables::voucher_lines, row.set_all(posting.overrides)));
        write_splits('V', saved_.lines.back(), posting.splits);
        if (posting.side == 'D')
            saved_.total += posting.amount;
    }
    drop_leftover_lines(tables::voucher_lines);
    write_narration("VO");
    return saved_;
}

} // namespace samples
