#include "posting/adjustment/settlements.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/where.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/purchases.h"
#include "posting/returns.h"
#include "session/codes.h"

#include <cctype>
#include <memory>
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

/// A letter as the server compares it, which takes a small letter for its capital.
char upper(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }

/// A split as it is stored, before its document and item are looked up.
struct BareSplit {
    int rct_rec_no = 0;
    char sorc_type = ' ';
    int sorc_rec = 0;
    char vrec_type = ' ';
    int v_rec_no = 0;
    Decimal amount;
    bool on_account = false; ///< set against no item, and taking what it sets (`takes_from_item`)
};
DB_ROW(BareSplit, rct_rec_no, sorc_type, sorc_rec, vrec_type, v_rec_no, amount, on_account)

struct StoredDraft {
    int d_rec_no = 0;
    char dd_nature = ' ';
    int paid_by = 0;
    int paid_to = 0;
    char dd_status = ' ';
    QDate date;
    int ser_code = 0;
    QString cheque, dd_no;
};
DB_ROW(StoredDraft, d_rec_no, dd_nature, paid_by, paid_to, dd_status, date, ser_code, cheque, dd_no)

struct StoredNote {
    int return_no = 0;
    int ledcode = 0;
    int credit_nt = 0;
    char status = ' ';
    char salepur = ' ';
    char side = ' ';        ///< where it posts its party (`return_side`), blank where it does not
    bool off_books = false; ///< a return that reaches no account (`returns_off_the_books`)
};
DB_ROW(StoredNote, return_no, ledcode, credit_nt, status, salepur, side, off_books)

struct StoredLine {
    int v_rec_no = 0;
    int ledcode = 0;
    char cr_dr = ' ';
    char from_other = ' ';
};
DB_ROW(StoredLine, v_rec_no, ledcode, cr_dr, from_other)

struct Owner {
    int number = 0;
    int ledcode = 0;
};
DB_ROW(Owner, number, ledcode)

/// A bill or purchase that owes nothing, and whether it is cancelled.
struct OwingNothing {
    int number = 0;
    bool cancelled = false;
};
DB_ROW(OwingNothing, number, cancelled)

/// The side of the party's account, 'D' or 'C', that an opening bill or an account's opening balance stands
/// on.
struct OpeningSide {
    int number = 0;
    char side = ' ';
    int ledcode = 0; ///< the account whose opening it is
};
DB_ROW(OpeningSide, number, side, ledcode)

/// Which table holds the document of a split, by its letter as the reports join it: notes and returns by R, B
/// and C, payments and receipts by D, voucher lines by any letter but those and P, S and O.
enum class Settler { note, draft, line, other };

Settler settler_of(char vrec_type) {
    switch (upper(vrec_type)) {
    case 'R':
    case 'B':
    case 'C': return Settler::note;
    case 'D': return Settler::draft;
    case 'P':
    case 'S':
    case 'O': return Settler::other;
    default: return Settler::line;
    }
}

/// Rows by their numbers, in the order of their numbers, found at once where the numbers lie close together.
template <class Row>
struct Numbered {
    int Row::*number = nullptr;
    std::vector<Row> rows;
    int first = 0;
    std::vector<std::size_t> places; ///< for each number from `first`, its row's place plus one; 0 for none

    void index() {
        if (!std::ranges::is_sorted(rows, {}, number))
            std::ranges::sort(rows, {}, number);
        if (rows.empty())
            return;
        first = rows.front().*number;
        const std::int64_t span = std::int64_t{rows.back().*number} - first + 1;
        if (span > 4 * std::int64_t(rows.size()) + 1024)
            return;
        places.assign(static_cast<std::size_t>(span), 0);
        for (std::size_t place = 0; place < rows.size(); ++place)
            places[static_cast<std::size_t>(rows[place].*number - first)] = place + 1;
    }

    const Row* find(int wanted) const {
        if (!places.empty()) {
            const std::int64_t offset = std::int64_t{wanted} - first;
            if (offset < 0 || offset >= std::int64_t(places.size()) || places[offset] == 0)
                return nullptr;
            return &rows[places[offset] - 1];
        }
        const auto row = std::ranges::lower_bound(rows, wanted, {}, number);
        return row == rows.end() || (*row).*number != wanted ? nullptr : &*row;
    }
};

/// The rows of a table: all of them, or those of `numbers` (none when it is empty).
template <class Row>
Numbered<Row> rows_by_number(db::Connection& db, const std::string& select, const char* key,
                             const std::set<int>* numbers, int Row::*number) {
    Numbered<Row> found{.number = number, .rows = {}};
    const auto keep = [&](const Row& row) { found.rows.push_back(row); };
    if (!numbers)
        db.each<Row>(select, {}, keep, db::Transfer::Text);
    else if (!numbers->empty())
        db.each<Row>(select + (select.find(" WHERE ") == std::string::npos ? " WHERE " : " AND ") + key +
                         " IN (?)",
                     {db::list(std::vector<int>(numbers->begin(), numbers->end()))}, keep);
    found.index();
    return found;
}

/// The documents that splits of payments, receipts, notes and voucher lines name, and the live bills and
/// purchases of accounts that they are set against: what the rule of a split's party reads, looked up once
/// for many splits rather than joined to each. The rule is the one that `joins_own_party`,
/// `draft_on_items_side` and `line_on_items_side` give in SQL.
class SplitParties {
public:
    /// Every table whole, with what a settling split shows of its draft.
    explicit SplitParties(db::Connection& db) : SplitParties(db, {}, true, true, true) {}

    /// For `splits`: reading whole tables where `whole`, which suits the splits of every party; with
    /// `draft_details`, what a settling split shows of its draft too.
    SplitParties(db::Connection& db, const std::vector<BareSplit>& splits, bool whole, bool draft_details,
                 bool every_table = false) {
        // Of every party, whole tables: the empty set of a kind that no split names reads nothing.
        std::set<int> drafts, notes, lines, sales, purchases, opening_bills, opening_balances;
        bool any_draft = false, any_note = false, any_line = false, any_sale = false, any_purchase = false;
        bool any_opening_bill = false, any_opening_balance = false;
        for (const BareSplit& split : splits) {
            const Settler settler = settler_of(split.vrec_type);
            if (settler == Settler::other)
                continue;
            const char item = upper(split.sorc_type);
            (settler == Settler::draft ? any_draft : settler == Settler::note ? any_note : any_line) = true;
            any_sale = any_sale || item == 'S';
            any_purchase = any_purchase || item == 'P';
            any_opening_bill = any_opening_bill || item == 'O';
            any_opening_balance = any_opening_balance || item == 'L';
            // Notes and voucher lines settle few items, and are read by their numbers even for every party;
            // so are the few that stand as items, whose side the rule weighs.
            if (settler == Settler::note)
                notes.insert(split.v_rec_no);
            else if (settler == Settler::line)
                lines.insert(split.v_rec_no);
            if (item == 'R') {
                notes.insert(split.sorc_rec);
                any_note = true;
            } else if (item == 'V') {
                lines.insert(split.sorc_rec);
                any_line = true;
            }
            if (whole)
                continue;
            if (settler == Settler::draft)
                drafts.insert(split.v_rec_no);
            if (item == 'S')
                sales.insert(split.sorc_rec);
            else if (item == 'P')
                purchases.insert(split.sorc_rec);
            else if (item == 'O')
                opening_bills.insert(split.sorc_rec);
            else if (item == 'L')
                opening_balances.insert(split.sorc_rec);
        }
        const auto wanted = [&](const std::set<int>& numbers, bool any) {
            return whole && (any || every_table) ? nullptr : &numbers;
        };
        constexpr std::size_t few = 2'000;
        const auto wanted_few = [&](const std::set<int>& numbers, bool any) {
            return numbers.size() <= few && !every_table ? &numbers : wanted(numbers, any);
        };
        drafts_ =
            rows_by_number(db,
                           draft_details ? "SELECT d_rec_no, dd_nature, paid_by, paid_to, dd_status, date,"
                                           " ser_code, cheque, dd_no FROM draft"
                                         : "SELECT d_rec_no, dd_nature, paid_by, paid_to, dd_status,"
                                           " '' AS date, 0 AS ser_code, '' AS cheque, '' AS dd_no FROM draft",
                           "d_rec_no", wanted(drafts, any_draft), &StoredDraft::d_rec_no);
        drafts_whole_ = wanted(drafts, any_draft) == nullptr;
        notes_ = rows_by_number(db,
                                "SELECT return_no, ledcode, credit_nt, status, salepur, COALESCE(" +
                                    return_side("return1") + ", ' ') AS side, " +
                                    returns_off_the_books("return1") + " AS off_books FROM return1",
                                "return_no", wanted_few(notes, any_note), &StoredNote::return_no);
        lines_ = rows_by_number(db, "SELECT v_rec_no, ledcode, cr_dr, from_other FROM vouchar", "v_rec_no",
                                wanted_few(lines, any_line), &StoredLine::v_rec_no);
        // A live bill or purchase has an owner that the rule weighs, no one (0) for one of no account. Goods
        // taken back, a stock receipt and a purchase of type A owe their supplier nothing, as a stock issue
        // owes nothing.
        sale_owners_ = owners(db, "c_order", "order_no", "bil_status", "sale_type IN ('I', 'P')",
                              wanted(sales, any_sale), sales_owing_nothing_);
        purchase_owners_ = owners(db, "purchase", "pno", "inv_stat", owes_nothing_by_itself("purchase"),
                                  wanted(purchases, any_purchase), purchases_owing_nothing_);
        // An opening bill stands on its own nature, or else on its party's opening nature, and one of neither
        // beside its party's bills (`opening_side_of`); one of an account no longer stored is still that
        // account's, and stands on no side.
        opening_bills_ = rows_by_number(
            db,
            "SELECT o.o_rec_no AS number, IF(l.ledcode IS NULL, '', " +
                opening_side_of("COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat)", "l") +
                ") AS side, o.ledcode FROM op_date o LEFT JOIN led_dbf l ON l.ledcode = o.ledcode",
            "o.o_rec_no", wanted(opening_bills, any_opening_bill), &OpeningSide::number);
        opening_balances_ =
            rows_by_number(db,
                           "SELECT ledcode AS number, " + opening_side_of("l.opbalnat", "l") +
                               " AS side, ledcode FROM led_dbf l",
                           "ledcode", wanted(opening_balances, any_opening_balance), &OpeningSide::number);
    }

    const StoredDraft* draft(int number) const { return found(drafts_, number); }
    /// The payments and receipts, when every one of them was read.
    const std::vector<StoredDraft>* every_draft() const { return drafts_whole_ ? &drafts_.rows : nullptr; }

    /// Whether a split joins its document to an item of the document's own party (`joins_own_party`): a
    /// payment's party is the account it pays, a receipt's the one it comes from, a note's its own (not the
    /// one it is raised against), a voucher line's its account; an item's owner is its account, a voucher
    /// line's too; a live bill's or purchase's of no account is no one (0), which no party's split joins.
    bool joins_own_party(const BareSplit& split) const {
        const Settler settler = settler_of(split.vrec_type);
        const int* owner = owner_of(split);
        if (settler == Settler::other || !owner)
            return true;
        int party = 0;
        if (settler == Settler::draft) {
            if (const StoredDraft* draft = found(drafts_, split.v_rec_no))
                party = upper(draft->dd_nature) == 'O' ? draft->paid_to : draft->paid_by;
        } else if (settler == Settler::note) {
            if (const StoredNote* note = found(notes_, split.v_rec_no))
                party = note->ledcode;
        } else if (const StoredLine* line = found(lines_, split.v_rec_no)) {
            party = line->ledcode;
        }
        return party == 0 || *owner == party;
    }

    /// Whether a payment's, receipt's, live credit note's, return's or voucher line's split stands on its
    /// item's own side of the party's account (`draft_on_items_side`, `line_on_items_side`, and for a note
    /// the rule of `takes_from_item`). A debit note's stays open by its own amount, and keeps no advance of
    /// it.
    bool on_items_side(const BareSplit& split) const {
        const char item = upper(split.sorc_type);
        switch (settler_of(split.vrec_type)) {
        case Settler::note:
            if (const StoredNote* note = found(notes_, split.v_rec_no)) {
                const char kind = upper(note->salepur);
                const bool of_a_note = kind == 'L' || kind == 'X';
                if ((of_a_note && note->credit_nt != 1) || upper(note->status) == 'X' || note->off_books)
                    return false;
                // A return stands where it posts its party, one that reaches no account (or whose credit
                // note has no day yet, `off_books`) on neither side, and keeps no advance.
                const char side = !of_a_note ? upper(note->side) : kind == 'X' ? 'C' : 'D';
                if (side != 'C' && side != 'D')
                    return false;
                return (item == 'P' && side == 'C') || (item == 'S' && side == 'D') ||
                       (has_side(item) && item_side(split) == side);
            }
            return false;
        case Settler::draft:
            if (const StoredDraft* draft = found(drafts_, split.v_rec_no)) {
                const bool payment = upper(draft->dd_nature) == 'O';
                return (item == 'P' && !payment) || (item == 'S' && payment) ||
                       (has_side(item) && item_side(split) == (payment ? 'D' : 'C'));
            }
            return false;
        case Settler::line:
            if (const StoredLine* line = found(lines_, split.v_rec_no)) {
                const char side = upper(line->cr_dr);
                return upper(line->from_other) != 'P' &&
                       ((item == 'P' && side == 'C') || (item == 'S' && side == 'D') ||
                        (has_side(item) && item_side(split) == side));
            }
            return false;
        default: return false;
        }
    }

    /// Whether a split against an item stands as its document's advance: one of another party than its
    /// document's own, but a debit note's or a cancelled note's, which keeps no such advance, nor a return's
    /// that reaches no account, which the books hold nothing of, and one on its item's own side of the
    /// party's account; a cancelled payment's or receipt's stands nowhere, as the ledger holds it at nothing,
    /// nor does a voucher line's of neither side (not one a purchase made for itself), which posts nothing.
    bool stands_on_account(const BareSplit& split) const {
        if (settler_of(split.vrec_type) == Settler::draft)
            if (const StoredDraft* draft = found(drafts_, split.v_rec_no);
                draft && upper(draft->dd_status) == 'X')
                return false;
        if (settler_of(split.vrec_type) == Settler::line)
            if (const StoredLine* line = found(lines_, split.v_rec_no);
                line && upper(line->from_other) != 'P' && upper(line->cr_dr) != 'C' &&
                upper(line->cr_dr) != 'D')
                return false;
        if (!joins_own_party(split)) {
            const StoredNote* note =
                settler_of(split.vrec_type) == Settler::note ? found(notes_, split.v_rec_no) : nullptr;
            if (!note || (note->credit_nt == 1 && upper(note->status) != 'X' && !note->off_books))
                return true;
        }
        return on_items_side(split) || on_an_item_off_the_books(split);
    }

    /// Whether a payment's, receipt's, voucher line's, credit note's or return's split is set against an
    /// item that reaches no account: a return (`returns_off_the_books`), a voucher line of neither side,
    /// which posts nothing, a cancelled bill, purchase, note or return, or a stock issue or a replacement,
    /// which post nothing either. The books take the item on no day, while the ledger holds the money or the
    /// note, so what another program set so stands on account, as against a bill dated after the day. It
    /// takes from a return once the return reaches the account, from a cancelled item once it is live again
    /// and from a stock issue or a replacement once it is made an ordinary bill. A debit note keeps no
    /// advance, and stays open by what it set there (`posting::against_an_item_off_the_books`), nor does a
    /// return that reaches no account itself, which the books hold nothing of.
    bool on_an_item_off_the_books(const BareSplit& split) const {
        const Settler settler = settler_of(split.vrec_type);
        const char item = upper(split.sorc_type);
        if ((item != 'R' && item != 'V' && item != 'S' && item != 'P') || settler == Settler::other)
            return false;
        if (settler == Settler::note) {
            const StoredNote* note = found(notes_, split.v_rec_no);
            const char kind = note ? upper(note->salepur) : ' ';
            if (!note || upper(note->status) == 'X' ||
                ((kind == 'L' || kind == 'X') && note->credit_nt != 1) || note->off_books)
                return false;
        }
        if (item == 'V') {
            const StoredLine* line = found(lines_, split.sorc_rec);
            return line && upper(line->cr_dr) != 'C' && upper(line->cr_dr) != 'D';
        }
        if (item == 'S' || item == 'P')
            return std::ranges::binary_search(item == 'S' ? sales_owing_nothing_ : purchases_owing_nothing_,
                                              split.sorc_rec);
        const StoredNote* back = found(notes_, split.sorc_rec);
        return back && (back->off_books || upper(back->status) == 'X');
    }

private:
    /// The accounts of the live bills or purchases among `numbers`, or of all (0 for one of no account,
    /// which is no one's: `joins_own_party`), and in
    /// `owing_nothing` the numbers of those that owe nothing, in order: the cancelled ones, and those that
    /// `also_owing_nothing` names (a stock issue or a replacement, which stays its account's). All of them
    /// come from the index of their accounts, without reading the rows, and the few cancelled ones are then
    /// left out.
    static Numbered<Owner> owners(db::Connection& db, const std::string& table, const std::string& key,
                                  const std::string& status, const std::string& also_owing_nothing,
                                  const std::set<int>* numbers, std::vector<int>& owing_nothing) {
        const std::string select = "SELECT " + key +
                                   " AS number, IF(ledcode > 0, ledcode, 0) AS ledcode FROM " + table +
                                   " WHERE TRUE";
        const std::string nothing_owed = "SELECT " + key + " AS number, " + status +
                                         " <=> 'X' AS cancelled FROM " + table + " WHERE (" + status +
                                         " = 'X' OR " + also_owing_nothing + ")";
        std::vector<int> cancelled;
        const auto keep = [&](const OwingNothing& row) {
            owing_nothing.push_back(row.number);
            if (row.cancelled)
                cancelled.push_back(row.number);
        };
        if (numbers) {
            if (!numbers->empty())
                db.each<OwingNothing>(nothing_owed + " AND " + key + " IN (?) ORDER BY 1",
                                      {db::list(std::vector<int>(numbers->begin(), numbers->end()))}, keep);
            return rows_by_number(db, select + " AND NOT " + status + " <=> 'X'", key.c_str(), numbers,
                                  &Owner::number);
        }
        Numbered<Owner> found{.number = &Owner::number, .rows = {}};
        db.each<Owner>(
            select, {}, [&](const Owner& owner) { found.rows.push_back(owner); }, db::Transfer::Text);
        db.each<OwingNothing>(nothing_owed + " ORDER BY 1", {}, keep);
        std::erase_if(found.rows, [&](const Owner& owner) {
            return std::ranges::binary_search(cancelled, owner.number);
        });
        found.index();
        return found;
    }

    template <class Row>
    static const Row* found(const Numbered<Row>& rows, int number) {
        return rows.find(number);
    }

    const int* owner_of(const BareSplit& split) const {
        const char item = upper(split.sorc_type);
        if (item == 'O' || item == 'L') {
            const OpeningSide* opening =
                found(item == 'O' ? opening_bills_ : opening_balances_, split.sorc_rec);
            return opening && opening->ledcode > 0 ? &opening->ledcode : nullptr;
        }
        if (item == 'R') {
            // A note or return of an account, live.
            const StoredNote* note = found(notes_, split.sorc_rec);
            return note && note->ledcode > 0 && upper(note->status) != 'X' ? &note->ledcode : nullptr;
        }
        if (item == 'V') {
            // A voucher line of an account.
            const StoredLine* line = found(lines_, split.sorc_rec);
            return line && line->ledcode > 0 ? &line->ledcode : nullptr;
        }
        if (item != 'S' && item != 'P')
            return nullptr;
        const Owner* owner = found(item == 'S' ? sale_owners_ : purchase_owners_, split.sorc_rec);
        return owner ? &owner->ledcode : nullptr;
    }

    Numbered<StoredDraft> drafts_;
    bool drafts_whole_ = false;
    Numbered<StoredNote> notes_;
    Numbered<StoredLine> lines_;
    /// Whether an item of this letter stands on a side of its party's account that `item_side` tells.
    static bool has_side(char item) { return item == 'O' || item == 'L' || item == 'V' || item == 'R'; }

    /// The side of the party's account that the item a split is set against stands on, as the server's
    /// `item_side` tells it: an opening bill's or opening balance's, a voucher line's own, a note's where it
    /// posts its party (ours to him crediting him, as a company's debit note does), a return's where it would
    /// (goods back from a customer crediting her, goods sent back to a supplier debiting him); a blank where
    /// none is stored.
    char item_side(const BareSplit& split) const {
        switch (upper(split.sorc_type)) {
        case 'V':
            if (const StoredLine* line = found(lines_, split.sorc_rec))
                return upper(line->cr_dr);
            return ' ';
        case 'R':
            if (const StoredNote* note = found(notes_, split.sorc_rec))
                return upper(note->side);
            return ' ';
        default: {
            const OpeningSide* found_side =
                found(upper(split.sorc_type) == 'O' ? opening_bills_ : opening_balances_, split.sorc_rec);
            return found_side ? upper(found_side->side) : ' ';
        }
        }
    }

    Numbered<Owner> sale_owners_, purchase_owners_;
    /// The bills and purchases among those read that owe nothing (`owners`), in order.
    std::vector<int> sales_owing_nothing_, purchases_owing_nothing_;
    Numbered<OpeningSide> opening_bills_, opening_balances_;
};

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

SplitLookups::SplitLookups() = default;
SplitLookups::~SplitLookups() = default;

std::vector<SettlingSplit> settling_splits(db::Connection& db, const std::vector<ItemKind>& kinds,
                                           const std::vector<int>& parties, SplitLookups* kept,
                                           const OwnBillsOnly* own_bills) {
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
    if (own_bills) {
        // The bills billed to the parties on either side, cancelled ones too: the splits of most bills of
        // the kind, which are other parties', are not read at all.
        const bool sales = own_bills->kind == ItemKind::sale;
        const std::string key = sales ? "order_no" : "pno";
        const db::Value codes = db::list(own_bills->parties);
        const std::vector<int> own =
            own_bills->parties.empty()
                ? std::vector<int>{}
                : db.all<int>("SELECT " + key + " FROM " + (sales ? "c_order" : "purchase") +
                                  " WHERE ledcode IN (?) UNION SELECT " + key + " FROM " +
                                  (sales ? "bsales" : "bpurchase") + " WHERE ledcode IN (?)",
                              {codes, codes});
        const std::string letter(1, static_cast<char>(own_bills->kind));
        if (own.empty())
            where.add("s.sorc_type <> ?", {letter});
        else
            where.add("(s.sorc_type <> ? OR s.sorc_rec IN (?))", {letter, db::list(own)});
    }
    // Nearly every split is a payment's or a receipt's. The splits are read bare, and the drafts and the
    // owners of their items once beside them, where a join would look each of them up; the few others are
    // then read by their numbers with every table.
    std::vector<BareSplit> bare;
    std::vector<BareSplit> of_drafts;
    db.each<BareSplit>("SELECT s.rct_rec_no, s.sorc_type, s.sorc_rec, s.vrec_type, s.v_rec_no, s.amount,"
                       " FALSE AS on_account FROM rct_det s WHERE " +
                           where.sql + " ORDER BY s.rct_rec_no",
                       where.values, [&](const BareSplit& split) {
                           if (!parties.empty() && !items[ItemKind{split.sorc_type}].contains(split.sorc_rec))
                               return;
                           bare.push_back(split);
                           if (split.vrec_type == 'D')
                               of_drafts.push_back(split);
                       });
    std::shared_ptr<const SplitParties> looked_up;
    if (kept && parties.empty()) {
        looked_up = std::make_shared<const SplitParties>(db);
        kept->tables_ = looked_up;
    } else {
        looked_up = std::make_shared<const SplitParties>(db, of_drafts, parties.empty(), true);
    }
    const SplitParties& drafts = *looked_up;
    const std::string in_full =
        "SELECT s.rct_rec_no, s.sorc_type, s.sorc_rec, s.vrec_type, s.v_rec_no, s.amount, " +
        std::string(found_column) + ", " + cancelled_column + ", " + takes_from_item("s") + " AS takes" +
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
    splits.reserve(bare.size());
    std::map<int, std::size_t> others; // by split number, its place among the splits
    for (const BareSplit& split : bare) {
        StoredSplit stored{.rct_rec_no = split.rct_rec_no,
                           .sorc_type = split.sorc_type,
                           .sorc_rec = split.sorc_rec,
                           .vrec_type = split.vrec_type,
                           .v_rec_no = split.v_rec_no,
                           .amount = split.amount};
        if (split.vrec_type != 'D') {
            others.emplace(split.rct_rec_no, splits.size());
        } else if (const StoredDraft* draft = drafts.draft(split.v_rec_no)) {
            // What `takes_from_item` tells of a draft's split: a cancelled one's takes nothing, nor one
            // against another party's bill or purchase (`joins_own_party`), nor one on its item's own side of
            // the party's account.
            stored.found = true;
            stored.cancelled = upper(draft->dd_status) == 'X';
            stored.takes = !stored.cancelled && drafts.joins_own_party(split) && !drafts.on_items_side(split);
            stored.date = draft->date;
            stored.account = draft->paid_to;
            stored.ser_code = draft->ser_code;
            stored.cheque = draft->cheque;
            stored.dd_no = draft->dd_no;
        } else {
            stored.takes = false;
        }
        splits.push_back(split_of(stored));
    }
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
    // What a purchase set against an item that takes nothing of it pays nothing of the purchase either.
    db::Where where{"s.vrec_type = 'P' AND " + takes_from_item("s"), {}};
    if (!parties.empty())
        where.add("p.ledcode IN (?)", {db::list(parties)});
    std::map<int, Decimal> set;
    db.each<SetByBill>("SELECT s.v_rec_no AS pno, SUM(s.amount) AS amount FROM rct_det s JOIN purchase p ON "
                       "p.pno = s.v_rec_no WHERE " +
                           where.sql + " GROUP BY s.v_rec_no",
                       where.values, [&](const SetByBill& row) { set[row.pno] = row.amount; });
    return set;
}

std::map<int, Decimal> settled_by_openings(db::Connection& db, const std::vector<int>& parties,
                                           QDate taking_by, bool every_item_by_its_day, bool advances) {
    std::map<int, Decimal> used;
    // An opening bill has used only what takes from its items: what it set against an item on its own side of
    // the party's account still stands in it, and so does what it set against an item that reaches no account
    // (a cancelled bill, a stock issue, a return off the books), which keeps no advance of it as a purchase
    // keeps none, until the item owes again.
    std::string sql =
        "SELECT s.v_rec_no AS pno, SUM(s.amount) AS amount FROM rct_det s JOIN op_date o ON o.o_rec_no = s.v_rec_no"
        " WHERE s.vrec_type = 'O' AND o.ledcode IN (?) AND " +
        opening_bill_split_uses("s");
    db::Values values{db::list(parties)};
    if (!advances)
        sql += " AND s.sorc_type <> 'A'";
    if (taking_by.isValid()) {
        sql +=
            " AND NOT EXISTS (SELECT 1 FROM return1 item WHERE s.sorc_type = 'R' AND item.return_no = s.sorc_rec"
            " AND " +
            posted_on("item") + " > ?)";
        values.push_back(taking_by);
        if (every_item_by_its_day) {
            sql +=
                " AND NOT EXISTS (SELECT 1 FROM c_order item WHERE s.sorc_type = 'S' AND item.order_no ="
                " s.sorc_rec AND item.date > ?) AND NOT EXISTS (SELECT 1 FROM purchase item WHERE"
                " s.sorc_type = 'P' AND item.pno = s.sorc_rec AND item.invrcvdt > ?) AND NOT EXISTS (SELECT 1"
                " FROM vouchar item WHERE s.sorc_type = 'V' AND item.v_rec_no = s.sorc_rec AND item.date > ?)";
            for (int dated = 0; dated < 3; ++dated)
                values.push_back(taking_by);
        }
    }
    db.each<SetByBill>(sql + " GROUP BY s.v_rec_no", values,
                       [&](const SetByBill& row) { used[row.pno] = row.amount; });
    return used;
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

std::vector<AdvanceSplit> advance_splits(db::Connection& db, const std::vector<int>& parties,
                                         SplitLookups* kept) {
    // A split set against no item stands on account where it takes what it sets; so does a payment's,
    // receipt's, note's or voucher line's against a bill or purchase of another party, or on its item's own
    // side of the party's account (`SplitParties::stands_on_account`), which their documents and items tell.
    db::Where where{"(s.sorc_type = 'A' AND s.sorc_rec = 0 OR s.sorc_type IN ('S', 'P', 'O', 'L', 'V', 'R')"
                    " AND s.vrec_type NOT IN ('P', 'S', 'O'))",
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
    // What a candidate sets is read with its document below, for those that stand on account.
    std::vector<BareSplit> candidates;
    db.each<BareSplit>(
        "SELECT s.rct_rec_no, s.sorc_type, s.sorc_rec, s.vrec_type, s.v_rec_no, 0 AS amount,"
        " s.sorc_type = 'A' AND s.sorc_rec = 0 AND " +
            takes_from_item("s") + " AS on_account FROM rct_det s WHERE " + where.sql,
        where.values, [&](const BareSplit& split) { candidates.push_back(split); },
        where.values.empty() ? db::Transfer::Text : db::Transfer::Bound);
    std::vector<BareSplit> against_items;
    for (const BareSplit& split : candidates)
        if (upper(split.sorc_type) != 'A')
            against_items.push_back(split);
    std::shared_ptr<const SplitParties> looked_up;
    if (kept && parties.empty() && kept->tables_)
        looked_up = std::static_pointer_cast<const SplitParties>(kept->tables_);
    else
        looked_up = std::make_shared<const SplitParties>(db, against_items, parties.empty(), false);
    if (kept && parties.empty() && !kept->tables_)
        kept->tables_ = looked_up;
    const SplitParties& documents = *looked_up;
    std::vector<int> numbers;
    for (const BareSplit& split : candidates)
        if (split.on_account || (upper(split.sorc_type) != 'A' && documents.stands_on_account(split)))
            numbers.push_back(split.rct_rec_no);
    std::vector<AdvanceSplit> advances;
    if (numbers.empty())
        return advances;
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
        credits_party_column + " FROM rct_det s" + settling_joins + " WHERE s.rct_rec_no IN (?)" +
        " ORDER BY s.rct_rec_no";
    db.each<StoredAdvance>(sql, {db::list(numbers)},
                           [&](const StoredAdvance& stored) { advances.push_back(described(stored)); });
    return advances;
}

std::vector<AdvanceSplit> drafts_through(db::Connection& db, const std::vector<int>& parties, QDate as_on,
                                         const SplitLookups* kept) {
    std::vector<AdvanceSplit> drafts;
    if (parties.empty())
        return drafts;
    // Every nature but a payment's is a receipt's, whose payer is its party.
    const std::string other = "IF(d.dd_nature = 'O', d.paid_by, d.paid_to)";
    // A copy that the carry brought over stands so too: the carry left it out of that party's opening bills.
    const db::Value codes = db::list(parties);
    db::Where where;
    // The drafts of a few parties are found first by the indexes of both sides, which no condition on
    // `other` alone lets the server use; those of many are read whole at once, which costs less than the
    // look-ups of long lists.
    constexpr std::size_t few = 100;
    const std::vector<StoredDraft>* every =
        kept && kept->tables_ ? std::static_pointer_cast<const SplitParties>(kept->tables_)->every_draft()
                              : nullptr;
    if (parties.size() <= few) {
        where.add("(d.paid_by IN (?) OR d.paid_to IN (?))", {codes, codes});
    } else if (every) {
        // The drafts already read tell those that may be a party's on their other side, which are then read
        // by their numbers; the full condition below still holds for each.
        const std::set<int> codes_set(parties.begin(), parties.end());
        std::vector<int> numbers;
        for (const StoredDraft& draft : *every)
            if (upper(draft.dd_status) != 'X' &&
                codes_set.contains(upper(draft.dd_nature) == 'O' ? draft.paid_by : draft.paid_to))
                numbers.push_back(draft.d_rec_no);
        if (numbers.empty())
            return drafts;
        where.add("d.d_rec_no IN (?)", {db::list(numbers)});
    }
    where.add("d.dd_status <> 'X' AND " + other + " IN (?) AND d.date <> ''", {codes});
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
        where.values, [&](const StoredAdvance& stored) {
            drafts.push_back(described(stored));
            drafts.back().through = true;
        });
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
