#pragma once

#include "core/decimal.h"
#include "session/document_key.h"
#include "session/year.h"

#include <QDate>

#include <functional>
#include <string>
#include <vector>

namespace db {
class Connection;
}

namespace posting {

/// What an amount can be set against.
enum class ItemKind : char {
    purchase = 'P',
    sale = 'S',
    note = 'R',
    opening_bill = 'O',
    opening_balance = 'L',
    voucher_line = 'V',
    advance = 'A',
};

struct ItemKey {
    ItemKind kind = ItemKind::advance;
    int number = 0;

    friend auto operator<=>(const ItemKey&, const ItemKey&) = default;
};

/// One open item of a party, and what one document sets against it.
struct AdjustmentRow {
    ItemKey item;
    QString dues_natur = {}; ///< the reference that the user knows it by
    QDate date = {};
    QDate invsedt = {}; ///< the supplier's invoice date
    QDate lr_date = {}; ///< the date of the lorry receipt
    QDate due_date = {};
    Decimal bill_amt = {};
    Decimal paid_amt = {}; ///< settled by other documents
    Decimal amount = {};   ///< set against it by this document
    QString bill_val = {}; ///< orders the sale bills of one day
    DocumentKey document = {};
    int ledcode = 0;
    int rct_rec_no = 0; ///< the saved split; 0 for none

    Decimal rest_amt() const { return bill_amt - paid_amt; }
    /// The advance takes whatever is not set against an item.
    bool is_advance() const { return item == ItemKey{}; }
    bool is_overpaid() const { return !is_advance() && amount > rest_amt(); }
};

/// An entry window's work table (TADJ): the open items of the documents that it is entering.
using AdjustmentTable = std::vector<AdjustmentRow>;

// To list a party's items, call chk_adj and then pymt_adj or rcpt_adj, with the year of the document. Rows
// that the table has stay as they are. Each item shows what the outstanding leaves on it: a sale bill is
// also paid by the returns kept apart from it, valued as that year's books credit them.

/// Adds the splits that a saved document has. Its own amounts count as still open.
void chk_adj(const Year& year, AdjustmentTable& tadj, int ledcode, DocumentKey document);

/// Adds the advance row and what we owe the party; drops the rows listed for another party.
void pymt_adj(const Year& year, AdjustmentTable& tadj, int ledcode, DocumentKey document);

/// The same for what the party owes us. With a `series`, only that series' sale bills are listed.
void rcpt_adj(const Year& year, AdjustmentTable& tadj, int ledcode, DocumentKey document,
              const QString& series = {});

/// Lists a document's items again, as `list` does, once a save has found that other documents settled some
/// of them meanwhile: each item shows what is paid on it now, and keeps the amount typed against it where
/// that still fits what is left on it. An item settled in full is listed no more; the advance keeps its
/// amount.
void list_again(AdjustmentTable& tadj, DocumentKey document, const std::function<void()>& list);

/// A document's rows as they are shown: the opening balance, the advance, then the items by date.
std::vector<AdjustmentRow*> rows_in_date_order(AdjustmentTable& tadj, DocumentKey document);

/// What the rows set against their items and the advance together.
Decimal allocated(const std::vector<AdjustmentRow*>& rows);

/// Whether a document may go on with its rows: they set exactly `amount` aside, and `left`, the row just left
/// if any, is not overpaid.
bool can_continue(const std::vector<AdjustmentRow*>& rows, Decimal amount,
                  const AdjustmentRow* left = nullptr);

/// Whether a split takes from its item what it sets against it, in SQL over a row of `rct_det` named
/// `split`. Every split does but a cancelled note's, which keeps its splits until it is resumed, and a debit
/// note's against an item on the side of the party's account where the note stands itself: a debit note from
/// a company against what we owe, one to a customer against what he owes, and the advance of either. Such a
/// split tells which bill the note goes with and moves no figure, so that the note and the bill stay open by
/// what the books charge for them. A debit note to a supplier, set against what we owe him, settles it as a
/// payment does. Nor does a split whose settling document is no longer stored (`settler_stands`): the money
/// that made it is in no ledger, so it settles nothing.
/// With `of_any_party`, whoever the parties of the document and the item: for a bill moved to another party,
/// whose former party's splits raised what is paid on it.
std::string takes_from_item(const std::string& split, bool of_any_party = false);

/// `takes_from_item` for a purchase's own split, a row of `rct_det` named `split` whose settling document is
/// the row of `purchase` named `purchase`: it takes unless the purchase is cancelled or the split stands
/// against an opening, voucher line, note or return in the supplier's credit, or a voucher line of neither
/// side (`against_a_line_of_no_side`). The same rule in fewer words,
/// which the server weighs for every purchase of a list.
std::string own_purchase_split_takes(const std::string& split, const std::string& purchase);

/// Whether a split joins its document to an item of the document's own party, in SQL over a row of `rct_det`
/// named `split`. A payment, a receipt, a note, a voucher line, a purchase or an opening bill settles only
/// its own party's bills, purchases, opening bills, opening balance, notes and returns and voucher lines (a
/// note not those of the party it is raised against, which it posts on the other side, nor that party's money
/// the note; a voucher line is raised against no one, and is its account's alone): what another program set
/// against another party's takes nothing from that item and stands as its document's advance (a purchase or
/// an opening bill, which keeps no advance, stands whole and is paid or has used nothing by it), as each
/// party's ledger holds the document and the item whole. So too against a live bill or purchase of no
/// account (a cash bill, a walk-in customer's), which is no one's and stands in no party's ledger. Any other
/// split, and one whose item or document is no longer stored, joins.
std::string joins_own_party(const std::string& split);

/// The same for one split of `document` against `item`, as they are stored.
bool joins_own_party(db::Connection& db, DocumentKey document, ItemKey item);

/// Whether a payment's or receipt's split stands on its item's own side of the party's account, in SQL over a
/// row of `draft` named `draft` and one of `rct_det` named `split`: a receipt against a purchase or an
/// opening bill or balance, a voucher line, a note or a return in the party's credit, a payment against a
/// bill or such an item in its debit (a note crediting its party is ours to him or a company's debit note; a
/// return stands where it posts its party, `return_side`). Neither window offers such an item, and the
/// party's ledger holds the money and the item on one side, so what another program set so takes nothing from
/// the item (`takes_from_item`).
std::string draft_on_items_side(const std::string& draft, const std::string& split);

/// The side of its party's account that a note or return whose header is `note` posts its party on, 'D' or
/// 'C', in SQL: ours to him and a company's debit note crediting him, ours of debit and a company's credit
/// note debiting him, goods back from a customer crediting her and goods sent back to a supplier debiting
/// him, as far as they reach the accounts. NULL for any other.
std::string return_side(const std::string& note);

/// The side of its party's account that an opening of `nature` stands on, in SQL, with `party` the row of
/// `led_dbf` of its account: that nature where it is 'D' or 'C'; an opening of neither, which counts in no
/// book, on the side of its party's bills, where every report lists it and what is set against it (a
/// supplier's credit, any other party's debit).
std::string opening_side_of(const std::string& nature, const std::string& party);

/// Whether the return whose header is `note` reaches no account, in SQL: goods back from a customer that are
/// not credited to her account, goods sent back to a supplier without the credit note that posts them, as
/// `post_return` and `return_status` post them; a cancelled one, a note and any other kind never.
std::string returns_off_the_books(const std::string& note);

/// Whether a split, over a row of `rct_det` named `split`, is set against an item that reaches no account,
/// in SQL: a return (`returns_off_the_books`), a voucher line of neither side, which posts nothing, a
/// cancelled bill, purchase, note or return, or a stock issue or a replacement, which post nothing either.
/// The reports take it on account, or a debit note whole, as on no day does the item stand; a purchase is
/// paid nothing by it.
std::string against_an_item_off_the_books(const std::string& split);

/// Whether a split, over a row of `rct_det` named `split`, is set against a bill or purchase that owes
/// nothing, in SQL: a cancelled one, a stock issue or a replacement, or goods taken back, a stock receipt or
/// a purchase of type A, which post nothing on the party.
std::string against_a_bill_owing_nothing(const std::string& split);

/// Whether the row of `purchase` named so owes its supplier nothing by itself, in SQL, as the books post it
/// on no side of his account: goods taken back, a stock receipt or a purchase of type A. Such a purchase pays
/// nothing by what it sets against his items, as a cancelled one pays nothing.
std::string owes_nothing_by_itself(const std::string& purchase);

/// Whether a split, over a row of `rct_det` named `split`, is set against a stored voucher line of neither
/// side of its account (a `cr_dr` other than 'C' or 'D'), which posts nothing, in SQL.
std::string against_a_line_of_no_side(const std::string& split);

/// The same for a voucher line's split, over a row of `vouchar` named `line`: a credit line set against a
/// purchase or an opening item, a voucher line, a note or a return in the party's credit, a debit line
/// against a bill or such an item in its debit. A line that a purchase made for itself is left to the other
/// rules.
std::string line_on_items_side(const std::string& line, const std::string& split);

/// Whether the document that made a split is still stored, in SQL over a row of `rct_det` named `split`. An
/// earlier version's delete of a payment, note, voucher line or purchase could leave its splits behind.
std::string settler_stands(const std::string& split);

/// The same for one split of `document` against `item`.
bool takes_from_item(db::Connection& db, DocumentKey document, ItemKey item);
/// The same for splits of `document` against each of `items`, in one statement, in their order.
std::vector<bool> takes_from_items(db::Connection& db, DocumentKey document,
                                   const std::vector<ItemKey>& items);

/// What a debit note has used of itself, in SQL over a row of `return1` named `note`: the splits that it set
/// against items and that take from them (another program may set one against a credit note of the other
/// side), but against an item that reaches no account (`against_an_item_off_the_books`). A debit note's
/// stored `adj_amt` holds only what was set against it; a credit note's holds both.
std::string used_by_debit_note(const std::string& note);

/// Whether an opening bill's own split has used the bill, in SQL over a row of `rct_det` named `split` whose
/// settling document is an opening bill: it takes from its item (`takes_from_item`), and the item reaches an
/// account (`against_an_item_off_the_books`). What it set against a cancelled bill or purchase, a stock issue
/// or a return off the books still stands in the bill, which keeps no advance of it, until the item owes.
std::string opening_bill_split_uses(const std::string& split);

/// Whether a note stands on account beside its party's bills, in SQL over a row of `return1` named `note`: a
/// credit note on the side of its party's account where the party's bills stand, ours to a supplier, which
/// raises what we owe him, or a company's to a customer (where the company buys from customers), which
/// raises what he owes. The note window sets it against the party's items on the other side, and no list
/// offers a credit note as an item (only debit notes are offered), so what it has neither set against them
/// nor kept as its advance is the party's on account.
std::string stands_beside_bills(const std::string& note);

/// Saves a row as one split of `document`, and raises what is paid on its item.
void add_adj(db::Connection& db, DocumentKey document, const AdjustmentRow& row);

/// Takes a document's saved splits off their items again. The caller then deletes the splits, or keeps them
/// while a note is cancelled.
void reset_adj(db::Connection& db, DocumentKey document);

/// Turns what other documents set against these items of one kind into their advances, once the items can
/// take it no more. A purchase bill keeps no advance: what it set against such an item comes off its paid
/// figure and is owed on the bill again.
void release_splits_against(db::Connection& db, ItemKind kind, const std::vector<int>& numbers);

/// Lets these items of one kind go, where no trigger of their table does it: what their own splits raised
/// comes off the items they were set against, and what other documents set against them is theirs on account,
/// as `release_splits_against` leaves it.
void let_splits_go(db::Connection& db, ItemKind kind, const std::vector<int>& numbers);

/// Of these accounts, those whose opening balance is no item to set against any more, at nothing or with
/// opening bills standing for it, have what was set against the balance released (`release_splits_against`):
/// no list offers such a balance, so the money stands on account, as against a bill that goes. An opening in
/// the party's credit beside bills in his debit alone is still offered by the payment list, and keeps it.
void release_openings_that_are_no_items(db::Connection& db, const std::vector<int>& ledcodes);

/// Of these parties, those kept bill by bill have each payment and receipt of the year whose splits do not
/// make up its amount (saved while the party was kept by its balance alone, which asks for no total) keep
/// what they leave, or the whole, as its advance, as the save of a bill-wise party's payment or receipt
/// writes it.
void put_unsplit_money_on_account(db::Connection& db, const std::vector<int>& ledcodes);

/// Puts the splits that a note kept while it was cancelled back on their items, once it is resumed.
void restore_adj(db::Connection& db, DocumentKey document);

/// Which rows of the work table a save takes for one document.
struct SplitSource {
    /// The key under which the rows were listed, which a new line holds until it is saved.
    DocumentKey listed;
    /// Only the rows of this party count: those of a party that the line named before stay behind.
    int ledcode = 0;
};

/// Inside a save: takes the saved splits of `saved` off their items, deletes them, and saves each row of the
/// source that has an amount as a split of `saved`. Payments, receipts, notes and voucher lines save so.
/// A row that sets more against its item than is left on it now, with what other documents have settled
/// since it was listed, throws a `Failure`; the save's transaction must have begun with `lock_numbers`.
void replace_splits(const Year& year, DocumentKey saved, const AdjustmentTable& tadj, SplitSource source);

} // namespace posting
