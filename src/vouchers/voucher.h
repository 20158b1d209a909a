#pragma once

#include "core/decimal.h"
#include "posting/adjustment/adjustment.h"
#include "session/codes.h"
#include "session/document_key.h"
#include "vouchers/types.h"

#include <QDate>
#include <map>
#include <optional>
#include <vector>

struct Year;
struct YearSettings;

namespace vouchers {

/// One row of a voucher as it is typed.
struct VoucherRow {
    int v_rec_no = 0; ///< its saved line; 0 for a new row
    DrCr side = DrCr::Dr;
    int ledcode = 0; ///< 0 while the row names no account
    Decimal amount;
    QString remark;
    /// The key under which its allocations were listed: a new row's provisional key, or its line's key.
    DocumentKey listed = {};

    /// Only a row with an account and an amount is stored.
    bool is_stored() const { return ledcode != 0 && !amount.is_zero(); }
};

/// A voucher as it is typed.
struct Voucher {
    const VoucherType* type = &journal();
    int vno = 0; ///< 0 for a new voucher
    int s_no = 0;
    QDate date;
    QString ref;
    int br_code = 0;
    QString narration; ///< the comment of the whole voucher
    std::vector<VoucherRow> rows;
};

/// The provisional key of a new row, which names its allocations until it is saved.
inline DocumentKey provisional_key(int row) { return {DocumentKind::Voucher, -1000 - row}; }

/// What the save of a voucher wrote.
struct SavedVoucher {
    int vno = 0;
    /// The line of each row, 0 for a row that is not stored.
    std::vector<int> lines;
    /// Every account that the voucher named before or after.
    std::vector<int> accounts;
};

/// Which list of a party's open items a row hands its amount to.
enum class HandOver { None, Payable, Receivable };

/// Whether a row's amount is spread over the party's items: a bill-wise customer credited on a receipt, note
/// or journal, a bill-wise supplier debited on a payment, note or journal, or credited on a receipt unless
/// `supplier_receipts` is false.
HandOver hand_over(const QString& org_group, char balmthd, DrCr side, int nature,
                   bool supplier_receipts = true);

/// Checks what the rows must be before a save: the date within the year and after the lock date, no account
/// on both sides, and debits equal to credits and not zero. Throws a `Failure` that says why not.
void check_voucher(const YearSettings& settings, const Voucher& voucher);

/// Checks the voucher, and that no row and no item is given more than it has; then saves the voucher in one
/// transaction under the numbering lock: a new one takes the next voucher number and
/// the next serial of its nature. Lines that stay keep their keys and are updated in place. A line that other
/// documents have settled against keeps its account and side and cannot fall below what is set against it.
/// Throws a `Failure` when it is refused, and then nothing is written.
SavedVoucher save_voucher(const Year& year, const Voucher& voucher, const posting::AdjustmentTable& tadj);

/// The rows of the dated voucher window: all on one side, each on its own date, against one account.
struct DatedVouchers {
    const VoucherType* type = &journal();
    DrCr side = DrCr::Dr;
    int other_account = 0;
    QString ref;
    QString narration;
    /// Each with its date; a row without an account or amount is not saved.
    std::vector<std::pair<QDate, VoucherRow>> rows;
    int br_code = 0;
};

/// Saves each row as a voucher of its own, on its date, with a line of the same amount on the other account,
/// all in one transaction. A row dated outside the year, or naming the other account, is refused.
std::vector<SavedVoucher> save_dated_vouchers(const Year& year, const DatedVouchers& dated,
                                              const posting::AdjustmentTable& tadj);

/// A saved voucher as it is shown again, with the reason why it cannot be changed, if there is one.
struct LoadedVoucher {
    Voucher voucher;
    QString view_only; ///< empty when it may be changed
};
/// Reads a saved voucher; throws a `Failure` when there is none of that number.
LoadedVoucher load_voucher(const Year& year, int vno, bool of_open_year = true);

/// Lists in the adjustment table what each line of a saved voucher has set against the items of its account,
/// so that a save keeps the splits of the rows that the user leaves alone.
void load_splits(const Year& year, posting::AdjustmentTable& tadj, const Voucher& voucher);

/// Deletes a voucher with its splits, unless other documents have settled against it (a `Failure`).
/// Gives the accounts that it named.
std::vector<int> delete_voucher(const Year& year, int vno);

/// A saved voucher in the list of the year's vouchers.
struct ListedVoucher {
    int vno = 0;
    QDate date;
    int nature = 0;
    QString ref;
    QString first_debit; ///< the name of its first debit account
    std::vector<int> accounts;
    Decimal amount; ///< the debit total
};
/// The year's vouchers between the dates that no purchase made, by date and number. A list that reaches the
/// year's last day takes those dated after it too.
std::vector<ListedVoucher> list_vouchers(const Year& year, QDate from, QDate to);

/// An account's balance as the voucher rows show it.
struct Balance {
    Decimal amount;
    QString nature; ///< "Dr", "Cr" or "Nett"
};
/// The balance of an account before this voucher: its opening and its running totals, less what the saved
/// voucher `vno` (0 for none) put on it.
Balance balance_before(db::Connection& db, int ledcode, int vno = 0);
/// The balance after a row of that side, whose Dr./Cr. text is `side_text`.
Balance balance_after(const Balance& before, DrCr side, const QString& side_text, Decimal amount);
/// The balances of several accounts at once, as `balance_before` gives them for a new voucher.
std::map<int, Balance> balances_of(db::Connection& db, const std::vector<int>& accounts);
/// "(Cur. Bal :1,234.00 Dr )".
QString balance_text(const Balance& balance);

/// A narration that F3 offers, by its code.
struct Narration {
    QString user_code;
    QString narration;
};
/// The narrations of `narr_set`, by their codes.
std::vector<Narration> stored_narrations(db::Connection& db);

/// Whether the account has a voucher line on that day.
bool has_line_on(db::Connection& db, const QDate& date, int ledcode);

/// What the hand-over to the adjustment reads of an account: its root group and how it is balanced.
struct StoredLedger {
    QString org_group;
    char balmthd = ' ';
};
StoredLedger stored_ledger(db::Connection& db, int ledcode);

} // namespace vouchers
