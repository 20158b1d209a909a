#pragma once

#include "db/where.h"
#include "posting/adjustment/adjustment.h"
#include "posting/scope.h"

namespace posting {

/// What the cards paid on the sale `item`, in SQL.
extern const std::string sale_cards;

/// What is paid on the sale `item` by the splits that take from it, in SQL, as the outstanding and the
/// balance correction count it. Its stored `paid_amt` holds the same in books that this system writes, but
/// stays behind where another program deletes a bill holding a note that paid it (no trigger can write a
/// sale inside a sale's delete) until the balance correction.
extern const std::string sale_settled;

/// What is paid on the purchase `item` by the splits that take from it and by what it set against its
/// supplier's items itself, in SQL, as the outstanding and the balance correction count it. Its stored
/// `paid_amt` holds the same in books that this system writes, but stays behind where another program
/// cancels or deletes a purchase set against it or one that it was set against (no trigger can write a
/// purchase inside a purchase's change) until the balance correction.
extern const std::string purchase_settled;

/// What the balance correction counts as used of the note or return `item` (a row of `return1`): what the
/// splits against it take, and for a live credit note also all that it set itself, on items or as its
/// advance. Its stored `adj_amt` holds the same in books that this system writes.
extern const std::string note_settled;

/// What is paid on the opening of the account `item` (a row of `led_dbf`) by the splits that take from it,
/// against the balance itself and against each of its opening bills, in SQL, as the balance correction
/// counts it. Whether a debit note's split takes follows the side of the bill or opening it names, so the
/// account window works the stored `ob_paid` out afresh whenever it saves an opening.
extern const std::string opening_settled;

/// Reads one party's items. Each comes as a row whose `paid_amt` counts every document's splits.
class PartyItems {
public:
    /// The party's ledger opening.
    struct Opening {
        AdjustmentRow row;
        char nature = ' '; ///< 'D' or 'C'
        bool is_supplier = false;
    };
    struct OpeningBill {
        AdjustmentRow row; ///< its reference is the bare bill number
        char nature = ' '; ///< 'D', 'C', or blank for that of the ledger opening
    };
    struct Note {
        /// Its reference is the bare one typed; its amount is what the party owes on it in the books: its
        /// lines with their taxes (or its amount when it has none), its add/less, rounding and TCS.
        AdjustmentRow row;
        bool is_to_party = false;
        int cn_no = 0;
        Decimal header_amount;
    };
    struct Sale {
        AdjustmentRow row;
        QString bill_no;
        int s_no = 0;
    };

    PartyItems(const Year& year, int ledcode) : year_(year), db_(year.db), ledcode_(ledcode) {}

    Opening opening() const;
    // Each in date order. In a condition the item's table goes by the name `item`.
    std::vector<OpeningBill> opening_bills() const;
    std::vector<AdjustmentRow> purchases(const db::Where& where) const;
    /// A sale is paid by the returns of the party kept apart from it too, at what the books credit for them.
    std::vector<Sale> sales(const db::Where& where) const;
    std::vector<Note> notes(const db::Where& where) const;
    std::vector<AdjustmentRow> voucher_lines(const db::Where& where) const;

private:
    const Year& year_;
    db::Connection& db_;
    int ledcode_;
};

} // namespace posting
