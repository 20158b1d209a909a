#pragma once

#include "core/choice.h"
#include "core/decimal.h"
#include "db/row.h"
#include "posting/adjustment/adjustment.h"
#include "session/codes.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}
struct Year;

namespace drafts {

/// How a payment or receipt leaves or reaches the cash or bank account. Only the letter is stored; the two
/// entry windows offer the modes in orders of their own.
struct Mode {
    char letter = 'C';
    int payment_position = 0; ///< 1 based; 0 where payments do not offer it
    int receipt_position = 0; ///< likewise for receipts
    QString caption;          ///< as the mode choice shows it
    QString list_word;        ///< as the lists show it
    QString number_caption;   ///< of the instrument number; empty to keep the caption shown before
};

/// Every mode, in the order of the payment window.
const std::vector<Mode>& modes();
/// The mode of a stored letter; null for an unknown one.
const Mode* mode_of(char letter);
/// The choices of the mode field of a nature's window, in its order; their keys are the letters.
std::vector<Choice> mode_choices(DraftNature nature);

/// Each letter in its own capital, as an upper-case box shows it: a letter such as "ß" that has no capital of
/// one letter stays, so that the text keeps its length.
QString letters_in_capitals(const QString& text);
/// An instrument's number or bank as a draft keeps it: as typed, leading blanks too, with each letter in
/// capitals; only the blanks after it go.
QString in_capitals(const QString& text);

/// The modes whose clearing date is kept.
inline bool keeps_clear_date(char mode) { return mode == 'Q' || mode == 'D'; }

/// A payment or receipt as it is typed.
struct Draft {
    DraftNature nature = DraftNature::Payment;
    int d_rec_no = 0; ///< 0 for a new one
    QDate date;
    int paid_to = 0; ///< the account debited
    int paid_by = 0; ///< the account credited
    Decimal amount;
    Decimal commission;
    char mode = 'C';
    QString cheque;
    QString dd_no;
    QDate clear_date;
    int br_code = 0;
    QString remark;
    /// The key under which the splits were listed in the adjustment table.
    DocumentKey listed;
    /// The party whose splits the save takes; 0 for none (a party that is not bill by bill).
    int split_party = 0;
    /// The user agreed that blank cheques of this cheque number and bank give way to this payment.
    bool replaces_blank_cheques = false;
    // A receipt's own columns.
    QDate dd_date; ///< the date on the instrument received
    QString bank;  ///< the bank that it is drawn on
    int ser_code = 0;
    int mr_code = 0;    ///< the salesman who collected it
    int mr_book_id = 0; ///< the salesman's receipt book, 0 for none
    QString mr_no;      ///< the number of the receipt given
    /// The number was proposed and never shown: a new receipt takes the next one as the save finds it, under
    /// the lock of the numbers, so that another copy's receipt saved meanwhile cannot make it a duplicate.
    bool mr_no_unseen = false;
};

/// The party of a draft: who is paid, or who pays.
inline int party_of(const Draft& draft) {
    return draft.nature == DraftNature::Payment ? draft.paid_to : draft.paid_by;
}

/// A draft's row as the draft table keeps it.
struct DraftRow {
    int d_rec_no = 0;
    QString sno;
    char dd_nature = ' ';
    QDate date;
    int paid_to = 0;
    int paid_by = 0;
    Decimal amount;
    Decimal commission;
    char cash_bank = ' ';
    QString cheque;
    QString dd_no;
    QDate clear_date;
    int br_code = 0;
    char dd_status = ' ';
    QDate dd_date;
    QString bank;
    int ser_code = 0;
    int mr_code = 0;
    int mr_book_id = 0;
    QString mr_no;
};
DB_ROW(DraftRow, d_rec_no, sno, dd_nature, date, paid_to, paid_by, amount, commission, cash_bank, cheque,
       dd_no, clear_date, br_code, dd_status, dd_date, bank, ser_code, mr_code, mr_book_id, mr_no)

/// A draft as it is stored: its row, its remark and whether it came from the previous year.
struct StoredDraft : DraftRow {
    QString remark;
    bool carried = false; ///< brought from the previous year

    bool is_cancelled() const { return dd_status == 'X'; }
    bool is_blank_cheque() const { return amount.is_zero(); }
};

/// Reads a stored draft with its remark; none when it is gone.
std::optional<StoredDraft> read_draft(db::Connection& db, int d_rec_no);

/// The serial that the next draft of the nature takes: payments count within the financial year, receipts
/// over all rows.
int next_serial(const Year& year, DraftNature nature);

/// The serial shown for a new receipt before its save: cash receipts and the others are counted apart. The
/// save still numbers all receipts in one run (`next_serial`), so the two can differ.
int receipt_serial_preview(const Year& year, bool cash);

/// What a committed change touched, for the change signal.
struct DraftChange {
    std::vector<int> d_rec_nos;
    std::vector<int> accounts; ///< of the old and the new row, and the commission account
};

/// Saves a payment or receipt in one transaction, with its remark and its splits over the party's bills.
/// A receipt in cash goes into the company's cash account; a receipt's number is tested against its book and
/// the other receipts. Throws a `Failure` when the stored draft being edited is gone or cancelled.
DraftChange save_draft(const Year& year, const Draft& draft, const posting::AdjustmentTable& tadj);

/// The cheque numbers of a range of blank cheques: `last` empty or 0 for `first` alone.
std::vector<qint64> cheque_range(const QString& first, const QString& last);

/// Saves blank cheques, one for each number of the range, the remark on the last one.
DraftChange save_blank_cheques(const Year& year, const Draft& draft, const std::vector<qint64>& numbers);

/// The blank cheques that a payment with this cheque number from this bank would use up.
int blank_cheques_of(db::Connection& db, const QString& cheque, int bank, int except = 0);

/// The nature names the entry that a refusal speaks of when the stored draft is gone.
DraftChange delete_draft(const Year& year, int d_rec_no, DraftNature nature = DraftNature::Payment);
/// Cancels a live draft, releasing its splits, or resumes a cancelled one without them.
DraftChange cancel_or_resume(const Year& year, int d_rec_no, DraftNature nature = DraftNature::Payment);

/// Whether a user whose edit limit is `count` entries (type 'B') or days (any other type) may change a stored
/// draft: one of the newest drafts of either nature, or one dated within the days before `today`. No limit
/// for a count of 0.
bool within_edit_limit(db::Connection& db, int count, char type, const StoredDraft& draft, QDate today);

/// The latest date on or before which no draft of the nature may be entered, changed or removed; none when no
/// setting gives one. Read anew at each call.
std::optional<QDate> freeze_date(db::Connection& db, DraftNature nature = DraftNature::Payment);

/// What a save, delete, cancel or resume says of a stored draft that is gone meanwhile.
QString entry_gone_text(DraftNature nature);
inline bool is_frozen(const std::optional<QDate>& freeze, QDate date) {
    return freeze && date.isValid() && date <= *freeze;
}

} // namespace drafts
