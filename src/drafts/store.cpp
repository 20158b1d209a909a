/*
 * Reads, saves, cancels and deletes drafts, and works out the serials, cheque numbers and freeze
 * dates that these steps need. Each write runs in one transaction, checks the dates before it
 * touches the draft, and answers a DraftChange naming the records and accounts concerned. The
 * saves take the lock of the numbers before they read a serial, since a new serial is one above
 * the largest stored. Cancelling and deleting lock only the draft's row, and let go of its splits
 * before they change it. A refused check throws Failure ahead of the commit.
 */
#include "core/failure.h"
#include "core/text.h"
#include "db/row.h"
#include "db/transaction.h"
#include "drafts/draft.h"
#include "drafts/receipt_numbers.h"
#include "session/document_save.h"
#include "session/year.h"

#include <array>
#include <set>

namespace drafts {

namespace {

using posting::AdjustmentTable;

constexpr char freezed_on_date[] = "Data is Freezed in This Date";

// One row of the freeze settings. The dates are text that begins with yyyyMMdd; the two own_
// fields are filled from the payment or the receipt columns, which freeze_date renames in its
// query.
struct FreezeLimits {
    QString all_freez_date;
    QString own_freez_date;
    int own_back_date = 0;
};
DB_ROW(FreezeLimits, all_freez_date, own_freez_date, own_back_date)

constexpr char draft_columns[] =
    "SELECT d_rec_no, sno, dd_nature, date, paid_to, paid_by, amount, commission, "
    "cash_bank, cheque, dd_no, clear_date, br_code, dd_status, dd_date, bank, ser_code, mr_code, mr_book_id, "
    "mr_no FROM draft ";

// Completes a row with what other tables hold: the earliest remark, and whether l_y_file lists the
// draft as carried over. It costs two more queries for each draft.
StoredDraft stored_of(db::Connection& db, const DraftRow& row) {
    StoredDraft stored;
    static_cast<DraftRow&>(stored) = row;
    stored.remark = db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'DR' AND s_no = ? "
                                      "ORDER BY auto_id LIMIT 1",
                                      {row.d_rec_no});
    stored.carried =
        db.exists("SELECT 1 FROM l_y_file WHERE ent_type = 'DR' AND curr_rec = ?", {row.d_rec_no});
    return stored;
}

/// The stored row, locked until the transaction ends.
std::optional<DraftRow> locked_row(db::Connection& db, int d_rec_no) {
    return db.first<DraftRow>(std::string(draft_columns) + "WHERE d_rec_no = ? FOR UPDATE", {d_rec_no});
}

// The account goes into the DraftChange beside the two parties, whether or not the draft bears a
// commission.
int commission_account(const Year& year, DraftNature nature) {
    const auto& ac = year.settings.ac;
    return nature == DraftNature::Payment ? ac.bnk_com_ac : ac.bnk_chr_ac;
}

// Two separate bars: the lock in the year's settings and the freeze date of the nature. An edit
// passes here with the stored date and again with the new one, so an entry can neither leave a
// closed period nor be moved into one.
void check_dates(const Year& year, DraftNature nature, QDate date) {
    if (is_locked(year.settings, date))
        throw Failure(transaction_locked);
    if (is_frozen(freeze_date(year.db, nature), date))
        throw Failure(freezed_on_date);
}

DraftNature nature_of(const DraftRow& row) { return static_cast<DraftNature>(row.dd_nature); }

/// The columns that a nature writes, and no others.
db::Assignments owned_columns(const Draft& draft) {
    // A receipt in cash comes with no instrument; one of any other mode keeps its clearing date.
    const bool cash_receipt = draft.nature == DraftNature::Receipt && draft.mode == 'C';
    const bool keeps_clear =
        draft.nature == DraftNature::Receipt ? !cash_receipt : keeps_clear_date(draft.mode);
    // An empty date is written rather than left out, so changing a draft to a mode without a
    // clearing date wipes the one stored earlier.
    const QDate clear = keeps_clear ? draft.clear_date : QDate();
    const QString dd_no = cash_receipt ? QString() : in_capitals(draft.dd_no);
    db::Assignments columns{{"date", draft.date},       {"dd_no", dd_no},           {"amount", draft.amount},
                            {"paid_by", draft.paid_by}, {"paid_to", draft.paid_to}, {"cash_bank", draft.mode},
                            {"clear_date", clear},      {"br_code", draft.br_code}};
    // Each branch names its own columns only, so the update of a receipt leaves commission and
    // cheque as they are, and that of a payment leaves the receipt's columns.
    if (draft.nature == DraftNature::Payment) {
        columns.push_back({"commission", draft.commission});
        columns.push_back({"cheque", in_capitals(draft.cheque)});
    } else {
        // '2' marks cash and '1' every other mode; receipt_serial_preview selects by the same
        // letters, so both must change together.
        columns.push_back({"cash_bank1", cash_receipt ? '2' : '1'});
        columns.push_back({"dd_date", cash_receipt ? QDate() : draft.dd_date});
        columns.push_back({"bank", cash_receipt ? QString() : in_capitals(draft.bank.trimmed())});
        columns.push_back({"ser_code", draft.ser_code});
        columns.push_back({"mr_code", draft.mr_code});
        columns.push_back({"mr_book_id", draft.mr_book_id});
        columns.push_back({"mr_no", letters_in_capitals(draft.mr_no.trimmed())});
    }
    return columns;
}

/// Inserts the placeholder of a new draft, under the lock of the numbers, and answers its key. A run of
/// drafts saved together passes the serial that it counts on from.
int insert_placeholder(const Year& year, DraftNature nature, std::optional<int> serial = std::nullopt) {
    // The row holds just a serial and a nature at first; the caller fills in the rest within the
    // same transaction. Without a passed serial, next_serial reads the table here, which is why
    // the lock must already be held.
    return year.db.insert("draft", {{"sno", QString::number(serial ? *serial : next_serial(year, nature))},
                                    {"dd_nature", static_cast<char>(nature)}});
}

void write_remark(db::Connection& db, int d_rec_no, const QString& remark) {
    const QString text = remark.trimmed();
    // The old remark goes first in every case, so an emptied remark leaves no row and repeated
    // saves do not pile up rows.
    db.exec("DELETE FROM narration WHERE ent_type = 'DR' AND s_no = ?", {d_rec_no});
    if (!text.isEmpty())
        db.insert("narration", {{"ent_type", "DR"}, {"s_no", d_rec_no}, {"narration", text}});
}

// Code 0 means no account and is skipped; the set drops an account that comes in twice.
void add_accounts(std::set<int>& accounts, int paid_to, int paid_by) {
    for (const int code : {paid_to, paid_by})
        if (code != 0)
            accounts.insert(code);
}

DraftChange change_of(int d_rec_no, const std::set<int>& accounts, int commission) {
    std::set<int> all = accounts;
    if (commission != 0)
        all.insert(commission);
    return {{d_rec_no}, {all.begin(), all.end()}};
}

/// The splits of a bill-wise party add up to the amount, and none is above what its item has left.
void check_splits(const Draft& draft, const AdjustmentTable& tadj) {
    // A split_party of 0 means that the draft has no bill-wise party, so there is nothing to add
    // up.
    if (draft.split_party == 0)
        return;
    Decimal total;
    bool listed = false;
    for (const posting::AdjustmentRow& row : tadj) {
        // The table may hold rows of other documents and parties. Rows are matched by the key they
        // were listed under, as a new draft has no number of its own until it is saved.
        if (row.document != draft.listed || row.ledcode != draft.split_party)
            continue;
        listed = true;
        if (row.is_overpaid())
            throw Failure("Can't Save\nCheck Adjustment");
        total += row.amount;
    }
    // Without a row of the party the sum is not compared. Once there is one, it must match
    // exactly: 600 and 300 against an amount of 1000 are refused.
    if (listed && total != draft.amount)
        throw Failure("Amount Not Adjusted Properly");
}

/// A receipt as the save takes it: cash goes into the company's cash account.
Draft as_received(const Year& year, const Draft& typed) {
    Draft draft = typed;
    if (draft.mode == 'C') {
        draft.paid_to = year.settings.ac.cash_ac;
        if (draft.paid_to == 0)
            throw Failure("The Cash Account is not set in the Account Settings (Cash A/c)");
    }
    // Asked of receipts alone: a payment may have no amount, which is how a blank cheque is
    // stored.
    if (draft.amount.is_zero())
        throw Failure("Amount is Empty");
    // Comes after the cash account is put in, so a cash receipt whose payer is the cash account
    // itself is refused too.
    if (draft.paid_to != 0 && draft.paid_to == draft.paid_by)
        throw Failure("Paid To and Thru Both Can't be same");
    return draft;
}

} // namespace

// Converts code point by code point, so each letter gives exactly one: "ß" stays as it is, where
// QString::toUpper would make "SS" of it. Going through UCS-4 keeps surrogate pairs whole.
QString letters_in_capitals(const QString& text) {
    QString capitals;
    capitals.reserve(text.size());
    for (const char32_t letter : text.toUcs4()) {
        const char32_t capital = QChar::toUpper(letter);
        capitals += QString::fromUcs4(&capital, 1);
    }
    return capitals;
}

QString in_capitals(const QString& text) { return trim_right(letters_in_capitals(text)); }

const std::vector<Mode>& modes() {
    // The two numbers are a mode's places in the choices for payments and for receipts, and 0
    // leaves it out of that list. The vector is static because mode_of and mode_choices hand out
    // or keep pointers into it.
    static const std::vector<Mode> all{
        {'C', 1, 1, "Cash    ", "Cash", "Draft No.:"},   {'Q', 2, 2, "Cheque  ", "Cheque", ""},
        {'D', 3, 3, "Draft   ", "Draft", "Draft No.:"},  {'R', 4, 6, "RTGS    ", "RTGS", "UTR No.:"},
        {'N', 5, 5, "NEFT    ", "NEFT", "UTR No.:"},     {'T', 6, 4, "Transfer", "Transfer", "Trn.Doc.No.:"},
        {'I', 7, 0, "IMPS", "IMPS", "Trn.Doc.No.:"},     {'B', 8, 0, "BHIM", "BHIM", "Trn.Doc.No.:"},
        {'G', 9, 0, "Google", "Google", "Trn.Doc.No.:"},
    };
    return all;
}

// Answers null for a letter that is not in the table, so callers must test the pointer.
const Mode* mode_of(char letter) {
    const auto found = std::ranges::find(modes(), letter, &Mode::letter);
    return found == modes().end() ? nullptr : &*found;
}

std::vector<Choice> mode_choices(DraftNature nature) {
    std::vector<const Mode*> offered;
    for (const Mode& mode : modes())
        if ((nature == DraftNature::Payment ? mode.payment_position : mode.receipt_position) != 0)
            offered.push_back(&mode);
    // The order differs by nature: RTGS and Transfer hold places 4 and 6 the opposite way round in
    // the two lists.
    std::ranges::sort(offered, {}, [&](const Mode* mode) {
        return nature == DraftNature::Payment ? mode->payment_position : mode->receipt_position;
    });
    std::vector<Choice> choices;
    for (const Mode* mode : offered)
        choices.push_back({mode->caption, QString(mode->letter)});
    return choices;
}

// Reads without a lock, so the draft may change before it is saved; the writing functions
// therefore read the row again through locked_row.
std::optional<StoredDraft> read_draft(db::Connection& db, int d_rec_no) {
    const auto row = db.first<DraftRow>(std::string(draft_columns) + "WHERE d_rec_no = ?", {d_rec_no});
    if (!row)
        return std::nullopt;
    return stored_of(db, *row);
}

int next_serial(const Year& year, DraftNature nature) {
    // The serial is text; it is read as a number in a query of its own, never inside a write.
    if (nature == DraftNature::Payment) {
        const Period period = year.settings.period();
        // Payments are numbered afresh in each financial year: only dates within the period count,
        // and a year with no payments yet starts at 1.
        return year.db.value<int>("SELECT COALESCE(MAX(CAST(sno AS UNSIGNED)), 0) + 1 FROM draft "
                                  "WHERE dd_nature = 'O' AND date BETWEEN ? AND ?",
                                  {period.from, period.to});
    }
    // Receipts count over every row, whatever their year; every nature but a payment's is a receipt's. The
    // serials are read as they stand: the largest is the same with repeats, and the server spares sorting
    // them out.
    const std::vector<QString> serials = year.db.all<QString>("SELECT sno FROM draft WHERE dd_nature <> 'O'");
    return static_cast<int>(largest(serials)) + 1;
}

// Counts among cash receipts or among the others alone, whereas the save numbers through
// next_serial over all receipts, so the two figures can differ.
int receipt_serial_preview(const Year& year, bool cash) {
    const std::vector<QString> serials = year.db.all<QString>(
        "SELECT sno FROM draft WHERE dd_nature <> 'O' AND cash_bank1 = ?", {cash ? '2' : '1'});
    return static_cast<int>(largest(serials)) + 1;
}

// Counts the payments without an amount that bear this cheque number on this bank, apart from the
// draft `except`. The number is compared in capitals because that is how owned_columns stores it.
// An empty number or no bank counts as none.
int blank_cheques_of(db::Connection& db, const QString& cheque, int bank, int except) {
    const QString number = cheque.trimmed();
    if (number.isEmpty() || bank == 0)
        return 0;
    return db.value<int>(
        "SELECT COUNT(*) FROM draft WHERE dd_nature = 'O' AND amount = 0 AND TRIM(cheque) = ? "
        "AND paid_by = ? AND d_rec_no <> ?",
        {letters_in_capitals(number), bank, except});
}

// Checks what was typed before the transaction opens, and what depends on stored rows under the
// lock. A d_rec_no of 0 makes a new draft; any other must still exist and not be cancelled.
DraftChange save_draft(const Year& year, const Draft& typed, const AdjustmentTable& tadj) {
    Draft draft = typed.nature == DraftNature::Receipt ? as_received(year, typed) : typed;
    if (party_of(draft) == 0)
        throw Failure(draft.nature == DraftNature::Payment ? "Paid to is Empty.." : "Blank...");
    if ((draft.nature == DraftNature::Payment ? draft.paid_by : draft.paid_to) == 0)
        throw Failure(draft.nature == DraftNature::Payment ? "Paid Thru is Empty.."
                                                           : "Received In is Empty..");
    check_splits(draft, tadj);
    const Period period = year.settings.period();
    std::set<int> accounts;
    add_accounts(accounts, draft.paid_to, draft.paid_by);

    db::Connection& db = year.db;
    db::Transaction transaction(db);
    // Before any read: a second copy saving at the same time waits here, and then reads the serials and
    // the settled bills as this save leaves them.
    lock_numbers(db);
    std::optional<DraftRow> old;
    if (draft.d_rec_no != 0) {
        old = locked_row(db, draft.d_rec_no);
        if (!old)
            throw Failure(entry_gone_text(draft.nature));
        if (old->dd_status == 'X')
            throw Failure("A Cancelled Entry Can't be Saved");
        check_dates(year, draft.nature, old->date);
        // The former accounts are reported as well: moving a payment from account 12 to 15 affects
        // both.
        add_accounts(accounts, old->paid_to, old->paid_by);
    }
    const bool carried =
        old && db.exists("SELECT 1 FROM l_y_file WHERE ent_type = 'DR' AND curr_rec = ?", {draft.d_rec_no});
    // A carried draft keeps its stored date, since its columns are not written below, so the typed
    // date needs no check. Its stored date has been checked above.
    if (!carried) {
        if (!draft.date.isValid() || draft.date < period.from || draft.date > period.to)
            throw Failure("Date is out of financial Year.");
        check_dates(year, draft.nature, draft.date);
    }
    if (draft.nature == DraftNature::Receipt) {
        // The number is drawn under the lock, so two new receipts saved at once do not draw the
        // same one. Any number, drawn or typed, then has to pass the check below, which is told
        // the draft's own key.
        if (draft.d_rec_no == 0 && draft.mr_no_unseen)
            draft.mr_no = next_receipt_number(db, draft.mr_book_id);
        if (const auto refusal = receipt_number_refusal(db, draft.mr_book_id, draft.mr_no, draft.d_rec_no))
            throw Failure(*refusal);
    }

    int d_rec_no = draft.d_rec_no;
    if (d_rec_no == 0) {
        // A blank cheque that is realised later was never counted; a new ordinary payment is.
        if (!draft.amount.is_zero())
            db.exec("UPDATE compinfo SET no_of_tran = no_of_tran + 1");
        d_rec_no = insert_placeholder(year, draft.nature);
    }
    // Removes the same rows that blank_cheques_of counts. The draft being saved must be excepted
    // by its key: when a blank cheque is being filled in, its stored amount is still 0 at this
    // point.
    if (draft.nature == DraftNature::Payment && draft.replaces_blank_cheques &&
        !draft.cheque.trimmed().isEmpty())
        db.exec("DELETE FROM draft WHERE dd_nature = 'O' AND amount = 0 AND TRIM(cheque) = ? AND paid_by = ? "
                "AND d_rec_no <> ?",
                {letters_in_capitals(draft.cheque.trimmed()), draft.paid_by, d_rec_no});
    // A draft carried from the previous year keeps all but its settlement.
    if (!carried)
        db.update("draft", owned_columns(draft), "d_rec_no = ?", {d_rec_no});
    if (!carried)
        write_remark(db, d_rec_no, draft.remark);
    posting::AdjustmentTable none;
    // Runs for carried drafts too, and needs the final key, so it follows the insert. With no
    // bill-wise party an empty table goes in, whatever tadj holds.
    posting::replace_splits(year, {DocumentKind::Draft, d_rec_no}, draft.split_party != 0 ? tadj : none,
                            {draft.listed, draft.split_party});
    transaction.commit();
    return change_of(d_rec_no, accounts, commission_account(year, draft.nature));
}

std::vector<qint64> cheque_range(const QString& first, const QString& last) {
    const auto number_of = [](const QString& text) -> qint64 {
        const QString digits = text.trimmed();
        // Cheque numbers are whole numbers of at most ten digits.
        qsizetype length = 0;
        while (length < digits.size() && digits[length].isDigit())
            ++length;
        // Ten digits also keep the numbers far within the range of qint64.
        if (length > 10)
            throw Failure("Invalid Cheque Range");
        return leading_number(digits).to_int64();
    };
    const qint64 start = number_of(first);
    const qint64 end = number_of(last);
    // Both empty reads as no cheque number at all; a last number without a first is an invalid
    // range.
    if (start == 0)
        throw Failure(end == 0 ? "Cheque No. is Empty.." : "Invalid Cheque Range");
    // With 101 and nothing the answer is 101 alone; with 101 and 104 it is 101, 102, 103 and 104.
    if (end == 0)
        return {start};
    if (end < start)
        throw Failure("Invalid Cheque Range");
    if (end - start > 50)
        throw Failure("Total no. of Cheques over 50...");
    std::vector<qint64> numbers;
    for (qint64 number = start; number <= end; ++number)
        numbers.push_back(number);
    return numbers;
}

// Stores one payment without an amount for each number, all in one transaction, so that either the
// whole run is kept or none of it. The rows differ only in key, serial and cheque number.
DraftChange save_blank_cheques(const Year& year, const Draft& draft, const std::vector<qint64>& numbers) {
    if (draft.paid_to == 0)
        throw Failure("Paid to is Empty..");
    if (numbers.empty())
        throw Failure("Cheque No. is Empty..");
    const Period period = year.settings.period();
    if (!draft.date.isValid() || draft.date < period.from || draft.date > period.to)
        throw Failure("Date is out of financial Year.");
    db::Connection& db = year.db;
    db::Transaction transaction(db);
    lock_numbers(db);
    check_dates(year, DraftNature::Payment, draft.date);
    Draft cheque = draft;
    cheque.amount = {};
    cheque.commission = {};
    cheque.mode = 'Q';
    DraftChange change;
    // Read once and counted on in memory: if the next serial is 12, three cheques get 12, 13 and
    // 14. The lock of the numbers keeps other saves from taking these meanwhile.
    int serial = next_serial(year, DraftNature::Payment);
    for (const qint64 number : numbers) {
        const int d_rec_no = insert_placeholder(year, DraftNature::Payment, serial++);
        cheque.cheque = QString::number(number);
        db.update("draft", owned_columns(cheque), "d_rec_no = ?", {d_rec_no});
        change.d_rec_nos.push_back(d_rec_no);
    }
    // The remark is kept with the last cheque of the run only. There is a last one, as an empty
    // list was refused above.
    write_remark(db, change.d_rec_nos.back(), draft.remark);
    transaction.commit();
    std::set<int> accounts;
    add_accounts(accounts, draft.paid_to, draft.paid_by);
    change.accounts = {accounts.begin(), accounts.end()};
    return change;
}

DraftChange delete_draft(const Year& year, int d_rec_no, DraftNature nature) {
    db::Connection& db = year.db;
    db::Transaction transaction(db);
    const std::optional<DraftRow> old = locked_row(db, d_rec_no);
    if (!old)
        throw Failure(entry_gone_text(nature));
    // The stored nature decides which freeze date applies; the one passed in only picks the
    // wording when the entry is gone.
    check_dates(year, nature_of(*old), old->date);
    posting::reset_adj(db, {DocumentKind::Draft, d_rec_no});
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {d_rec_no});
    // The delete trigger takes the amounts out of the ledger and removes the remark.
    db.exec("DELETE FROM draft WHERE d_rec_no = ?", {d_rec_no});
    transaction.commit();
    std::set<int> accounts;
    add_accounts(accounts, old->paid_to, old->paid_by);
    // Built from the row read before the delete, as the table no longer has its accounts.
    return change_of(d_rec_no, accounts, commission_account(year, static_cast<DraftNature>(old->dd_nature)));
}

// Switches the draft between cancelled and active, by the status found under the row lock rather
// than by what the caller last saw.
DraftChange cancel_or_resume(const Year& year, int d_rec_no, DraftNature nature) {
    db::Connection& db = year.db;
    db::Transaction transaction(db);
    const std::optional<DraftRow> old = locked_row(db, d_rec_no);
    if (!old)
        throw Failure(entry_gone_text(nature));
    check_dates(year, nature_of(*old), old->date);
    const bool cancelling = old->dd_status != 'X';
    // Cancelling gives up the splits and the rct_det rows. Resuming only clears the status, so the
    // draft comes back without them and its bills have to be adjusted again.
    if (cancelling) {
        posting::reset_adj(db, {DocumentKind::Draft, d_rec_no});
        db.exec("DELETE FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {d_rec_no});
    }
    db.update("draft", {{"dd_status", cancelling ? QString("X") : QString()}}, "d_rec_no = ?", {d_rec_no});
    transaction.commit();
    std::set<int> accounts;
    add_accounts(accounts, old->paid_to, old->paid_by);
    return change_of(d_rec_no, accounts, commission_account(year, static_cast<DraftNature>(old->dd_nature)));
}

// A count of 0 or less sets no limit. Type 'B' allows the newest `count` drafts by key, payments
// and receipts counted together; any other type counts days back from today.
bool within_edit_limit(db::Connection& db, int count, char type, const StoredDraft& draft, QDate today) {
    if (count <= 0)
        return true;
    if (type == 'B')
        return db.exists("SELECT 1 FROM (SELECT d_rec_no FROM draft ORDER BY d_rec_no DESC LIMIT ?) newest "
                         "WHERE d_rec_no = ?",
                         {count, draft.d_rec_no});
    // The limit day itself is still allowed: with 3 days on the 10th, a draft of the 7th may be
    // edited and one of the 6th may not.
    return !(today.addDays(-count) > draft.date);
}

QString entry_gone_text(DraftNature nature) {
    return nature == DraftNature::Payment ? "This Entry No Longer Exists"
                                          : "This entry has been deleted by another user.";
}

// Answers the latest of the dates that apply: the common freeze date, the nature's own, and the
// one worked out from the back days. Empty when there is no settings row or none of them gives a
// valid date.
std::optional<QDate> freeze_date(db::Connection& db, DraftNature nature) {
    const bool payment = nature == DraftNature::Payment;
    const auto limits = db.first<FreezeLimits>(
        payment
            ? "SELECT all_freez_date, payment_freez_date AS own_freez_date, payment_back_date AS own_back_date "
              "FROM oth_setting LIMIT 1"
            : "SELECT all_freez_date, rec_freez_date AS own_freez_date, rec_back_date AS own_back_date "
              "FROM oth_setting LIMIT 1");
    if (!limits)
        return std::nullopt;
    std::optional<QDate> latest;
    const auto consider = [&](QDate date) {
        if (date.isValid() && (!latest || date > *latest))
            latest = date;
    };
    // Text that is too short or starts with blanks means no date; anything after the first eight
    // characters is ignored.
    for (const QString& text : {limits->all_freez_date, limits->own_freez_date})
        if (text.size() >= 8 && !text.left(2).trimmed().isEmpty())
            consider(QDate::fromString(text.left(8), "yyyyMMdd"));
    // Only a number of days above 0 limits the back dates.
    if (const int days = limits->own_back_date; days > 0) {
        const auto latest_of =
            payment ? std::array{"SELECT MAX(date) FROM draft WHERE dd_nature = 'O' AND date <> ''",
                                 "SELECT MAX(date) FROM vouchar WHERE transact = 'P' AND date <> ''"}
                    : std::array{"SELECT MAX(date) FROM draft WHERE dd_nature <> 'O' AND date <> ''",
                                 "SELECT MAX(date) FROM vouchar WHERE transact = 'R' AND date <> ''"};
        // The last entry may be a draft or a voucher, and the later of the two counts. With 5 days
        // and last entries on the 18th and the 20th, the date is the 15th. Text that is no date
        // stays invalid after addDays and is passed over.
        for (const char* sql : latest_of) {
            const QString last = db.value<QString>(sql);
            if (!last.isEmpty())
                consider(QDate::fromString(last, "yyyyMMdd").addDays(-days));
        }
    }
    return latest;
}

} // namespace drafts
