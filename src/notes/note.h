#pragma once

#include "core/decimal.h"
#include "lookups/account_lists.h"
#include "posting/adjustment/adjustment.h"
#include "session/changes.h"
#include "session/document_key.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Connection;
}
namespace platform {
struct Workbook;
}
struct Year;
struct YearSettings;

/// Credit and debit notes: a company's notes to us, and ours to a party.
namespace notes {

/// Who wrote the note, by its `salepur`.
enum class Mode : char {
    FromCompany = 'L',
    ToParty = 'X',
};

/// The taxes of one rate row.
struct Taxes {
    Decimal sgst_amt; ///< or the VAT amount
    Decimal cgst_amt;
    Decimal igst_amt;
};

/// The taxes that an amount bears at a rate. Each half of GST is rounded by itself, half away from zero.
Taxes taxes_at(Decimal rate, Decimal amount, bool is_gst, bool out_state);

/// One row of the grid of tax rates, which becomes one line of the note.
struct RateRow {
    Decimal tax_per;
    Decimal amount;
    Decimal old_amt;  ///< the amount as it stood when its cell was last left
    Decimal sgst_amt; ///< or the VAT amount of a VAT note
    Decimal cgst_amt;
    Decimal igst_amt;
    int rt_rec_no = 0; ///< the stored line that the row stands for; 0 for none

    Decimal taxes() const { return sgst_amt + cgst_amt + igst_amt; }
    bool is_empty() const { return (amount + taxes()).is_zero(); }
};

/// Enter in a row's Amount cell: the taxes that are zero are filled, and the side that does not apply is
/// cleared.
void amount_entered(RateRow& row, bool is_gst, bool out_state);
/// Leaving the Amount cell: a changed amount of a GST row gets its taxes again; a VAT amount is only filled.
void amount_left(RateRow& row, bool is_gst, bool out_state);

/// A note as it is typed.
struct Note {
    Mode mode = Mode::FromCompany;
    int return_no = 0;  ///< 0 for a new note
    bool credit = true; ///< a credit note; otherwise a debit note
    int ledcode = 0;
    int against = 0;
    QDate date;
    QDate doc_date; ///< the company's document date, or the date of our sale bill
    QString doc_no; ///< our sale bill, on a note to a party
    QString ref_no;
    int ser_code = 0;
    bool is_gst = true;
    bool out_state = false;
    /// The lump amount. While it is not zero the note has no lines, whatever the rate rows hold.
    Decimal amount;
    Decimal add_less;
    Decimal tcs_amt;
    QString remark;
    std::vector<RateRow> rates;
    /// Brought from the previous year: a save changes its allocations only.
    bool previous_year = false;
    /// The key under which the party's open items were listed for it.
    DocumentKey listed;

    DocumentKey key() const { return {DocumentKind::Return, return_no}; }
    /// The rows that are stored as its lines.
    std::vector<const RateRow*> lines() const;
};

/// The value before taxes: the lines' amounts, or the lump amount.
Decimal value(const Note& note);
/// The taxes of the lines.
Decimal taxes(const Note& note);
/// What the screen shows and the bill-wise pop-up spreads: value, taxes, add/less and TCS.
Decimal total(const Note& note);

/// What the window needs to know of a party: its root group, how it is balanced, and whether it lies outside
/// the state.
struct PartyPlace {
    QString org_group;
    char balmthd = ' ';
    bool out_state = false;
};
PartyPlace party_place(db::Connection& db, int ledcode);

/// The parties that notes of a mode are written for, by name and alias: suppliers from a company (customers
/// and cash too when the company buys from customers); suppliers, customers and cash to a party.
std::vector<lookups::VoucherAccount> note_parties(db::Connection& db, Mode mode,
                                                  const YearSettings& settings);

/// The accounts that a note may be raised against: every account of a group but cash, hidden ones too, by
/// name and alias.
std::vector<lookups::VoucherAccount> against_accounts(db::Connection& db);

/// A bill series, by which notes to a party may be numbered.
struct BillSeries {
    int ser_code = 0;
    QString ser_name;
};
/// The company's bill series, when it keeps them; none otherwise.
std::vector<BillSeries> bill_series(db::Connection& db, const YearSettings& settings);

/// The account that the newest note from a company was raised against; 0 when there is none.
int newest_against(db::Connection& db);

/// The tax rates that the company keeps, of GST or of VAT, lowest first.
std::vector<Decimal> tax_rates(db::Connection& db, bool is_gst);

/// A ready-made remark, by its code.
struct Narration {
    QString user_code;
    QString narration;
};
std::vector<Narration> narrations(db::Connection& db);

/// The number that a new note to a party is proposed, as text.
QString proposed_reference(db::Connection& db, bool credit, int ser_code);
/// The serial number of a note to a party: the number that its reference begins with. A number too large to
/// number the next notes from is refused with a `Failure`.
int reference_serial(const QString& ref_no);
/// "Duplicate C.N." or "Duplicate D.N." when another note already has the reference; otherwise empty.
QString duplicate_reference(db::Connection& db, const Note& note);

/// The notice of a save on or before the lock date, or of a note that may not change.
inline constexpr char not_allowed[] = "Not Allowed To Save !";
inline constexpr char deleted_meanwhile[] = "This entry has been deleted by another user.";

/// Whether the amounts typed against the party's items fit: none is more than its item has left, and together
/// they are not more than the note.
bool allocations_fit(const Note& note, const posting::AdjustmentTable& tadj);

/// Saves the note in one transaction and gives its number and the change for other windows. Refusals throw
/// `Failure`; one without a message stops the save silently, as an empty note does.
struct SavedNote {
    int return_no = 0;
    DocumentChange change;
};
SavedNote save_note(const Year& year, const Note& note, const posting::AdjustmentTable& tadj);

/// Turns what other documents set against a note into their advances, and lowers its paid figure by what
/// those settlements took from it (nothing while it stands cancelled); what a purchase set against it comes
/// off the purchase, which keeps no advance. A save of a changed note and a cancel do so.
void release_settlements(db::Connection& db, int return_no);

/// Deletes the note with what hangs on it; the items it settled are open again.
DocumentChange delete_note(const Year& year, int return_no);
/// Cancels a note, or resumes a cancelled one. Its lines and allocations stay.
DocumentChange set_cancelled(const Year& year, int return_no, bool cancelled);

/// A stored note as it is opened again, with lines of one rate added into one row.
struct LoadedNote {
    Note note;
    bool cancelled = false;
};
/// Reads a stored note; throws `Failure` with `deleted_meanwhile` when it is gone.
LoadedNote load_note(const Year& year, int return_no);

/// A note as the list of a mode shows it.
struct ListedNote {
    int return_no = 0;
    QDate date;
    QDate doc_date;
    QString ref_no;
    int ledcode = 0;
    QString party;
    bool credit = true;
    bool cancelled = false;
    Decimal value; ///< the screen total, and the round-off
    Decimal basic; ///< of its lines; 0 for a lump amount
    Decimal tax;   ///< of its lines
};
/// The notes of a mode between two dates, newest first; a date that is not valid bounds nothing, so the
/// notes brought from the year before, which keep their dates, are listed too.
std::vector<ListedNote> list_notes(db::Connection& db, Mode mode, QDate from, QDate to);

/// The listed notes as a workbook, in their order: nature, dates, reference, party, value, basic and tax.
platform::Workbook list_workbook(const std::vector<ListedNote>& notes, const YearSettings& firm);

} // namespace notes
