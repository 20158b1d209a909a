/*
 * Saves, checks and deletes accounting vouchers, whose lines are rows of vouchar and whose
 * settlements of other documents are rows of rct_det. save_voucher checks what was typed, locks,
 * reads the stored lines and refuses what would upset settlements; then it writes dropped lines,
 * kept and new lines, the comment and the splits, in that order. save_dated_vouchers turns its
 * filled rows into two-line vouchers and sends them through save_voucher. A row finds its part of
 * the adjustment table by its listed key and account. Failures are thrown before the commit is
 * reached.
 */
#include "core/failure.h"
#include "core/picture.h"
#include "db/groups.h"
#include "db/transaction.h"
#include "session/document_save.h"
#include "session/year.h"
#include "vouchers/voucher.h"

#include <map>
#include <set>

namespace vouchers {

namespace {

using posting::AdjustmentRow;
using posting::AdjustmentTable;
using posting::ItemKey;

/// A line as it is stored.
struct StoredLine {
    int v_rec_no = 0;
    int ledcode = 0;
    char cr_dr = ' ';
    Decimal amount;
};
DB_ROW(StoredLine, v_rec_no, ledcode, cr_dr, amount)

/// What one line of the voucher set against one item.
struct OwnSplit {
    int v_rec_no = 0;
    posting::ItemKind sorc_type{};
    int sorc_rec = 0;
    Decimal amount;
};
DB_ROW(OwnSplit, v_rec_no, sorc_type, sorc_rec, amount)

struct BillWise {
    int ledcode = 0;
    QString org_group;
    char balmthd = ' ';
};
DB_ROW(BillWise, ledcode, org_group, balmthd)

QString row_name(size_t row) { return QString("Row %1").arg(row + 1); }

std::vector<StoredLine> stored_lines(db::Connection& db, int vno) {
    if (vno == 0)
        return {};
    return db.all<StoredLine>("SELECT v_rec_no, ledcode, cr_dr, amount FROM vouchar WHERE vno = ? "
                              "AND transact NOT IN ('I', 'E') ORDER BY v_rec_no FOR UPDATE",
                              {vno});
}

/// What other documents have set against a line.
Decimal settled_against(db::Connection& db, int v_rec_no) {
    return db.value<Decimal>(
        "SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE sorc_type = 'V' AND sorc_rec = ?", {v_rec_no});
}

/// A line that others have settled against keeps its account and side, and what is set against it.
void check_settled_lines(db::Connection& db, const Voucher& voucher, const std::vector<StoredLine>& stored) {
    for (const StoredLine& line : stored) {
        const Decimal settled = settled_against(db, line.v_rec_no);
        if (settled.is_zero())
            continue;
        // The index below is taken even when the search fails, but it is used only after that case
        // has thrown.
        const auto kept = std::ranges::find(voucher.rows, line.v_rec_no, &VoucherRow::v_rec_no);
        const size_t row = static_cast<size_t>(kept - voucher.rows.begin());
        const QString amount = Picture("99,99,99,999.99").trimmed(settled);
        if (kept == voucher.rows.end())
            throw Failure("A Line Settled by Other Documents (" + amount + ") Can't Be Removed");
        // The row is still listed but was emptied on screen, and save_voucher would delete its
        // line.
        if (!kept->is_stored())
            throw Failure(row_name(row) + ": Other Documents Have Settled " + amount +
                          " Against It; It Can't Be Removed");
        if (kept->ledcode != line.ledcode || static_cast<char>(kept->side) != (line.cr_dr == 'C' ? 'C' : 'D'))
            throw Failure(row_name(row) + ": Other Documents Have Settled " + amount +
                          " Against It; Its Account and Side Stay");
        // The amount may shrink down to what is settled: with 500 settled, 500 passes and 499 is
        // refused.
        if (kept->amount < settled)
            throw Failure(row_name(row) + ": Other Documents Have Settled " + amount +
                          " Against It; It Can't Be Less");
    }
}

/// Deletes a stored line, its splits undone and gone first: the line's delete would take off its items what
/// its splits raised once more.
void remove_line(db::Connection& db, int v_rec_no) {
    const DocumentKey line{DocumentKind::Voucher, v_rec_no};
    posting::reset_adj(db, line);
    db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {line.kind, line.number});
    db.exec("DELETE FROM vouchar WHERE v_rec_no = ?", {v_rec_no});
}

/// The rows of the adjustment table that a row saves.
std::vector<const AdjustmentRow*> splits_of(const AdjustmentTable& tadj, const VoucherRow& row) {
    // The pointers lead into tadj and hold as long as it is not changed. Rows with amount zero
    // allocate nothing and are passed over.
    std::vector<const AdjustmentRow*> found;
    for (const AdjustmentRow& split : tadj)
        if (split.document == row.listed && split.ledcode == row.ledcode && !split.amount.is_zero())
            found.push_back(&split);
    return found;
}

/// No row allocates more than its amount, and the rows together give no item more than it has left.
void check_allocations(db::Connection& db, const Voucher& voucher, const AdjustmentTable& tadj,
                       const std::set<size_t>& handed) {
    // New rows, numbered 0, have no saved splits. If no other row is left the query is skipped,
    // which also avoids an empty IN list.
    std::vector<int> lines;
    for (const VoucherRow& row : voucher.rows)
        if (row.v_rec_no != 0)
            lines.push_back(row.v_rec_no);
    // What each saved line of the voucher had set against each item, which the listed rests leave open.
    std::map<std::pair<int, ItemKey>, Decimal> saved;
    std::map<ItemKey, Decimal> saved_by_voucher;
    if (!lines.empty())
        for (const OwnSplit& split :
             db.all<OwnSplit>("SELECT v_rec_no, sorc_type, sorc_rec, amount FROM rct_det "
                              "WHERE vrec_type = 'V' AND v_rec_no IN (?)",
                              {db::list(lines)})) {
            const ItemKey item{split.sorc_type, split.sorc_rec};
            saved[{split.v_rec_no, item}] += split.amount;
            saved_by_voucher[item] += split.amount;
        }

    // The two are compared after the loop, because rows can each stay within an item's rest and
    // exceed it together: with 100 left, 60 and 60 are refused.
    std::map<ItemKey, Decimal> given, rest;
    for (const size_t index : handed) {
        const VoucherRow& row = voucher.rows[index];
        Decimal total;
        for (const AdjustmentRow* split : splits_of(tadj, row)) {
            total += split->amount;
            // An advance uses up the row's amount but is taken from no item.
            if (split->is_advance())
                continue;
            // The listed rest leaves open this line's own saved share but not that of the
            // voucher's other lines. For an item of 100 with 30 saved by this line and 20 by
            // another, rest_amt is 80, and 80 + 50 - 30 gives 100. A new row has own 0 and a
            // listed rest of 50, and 50 + 50 - 0 gives 100 as well.
            const Decimal own = saved[{row.v_rec_no, split->item}];
            // The rest as no line of this voucher had touched it.
            rest[split->item] = split->rest_amt() + saved_by_voucher[split->item] - own;
            given[split->item] += split->amount;
        }
        if (total > row.amount)
            throw Failure("Can't Save\nCheck Adjustment of " + row_name(index));
    }
    for (const auto& [item, amount] : given)
        if (amount > rest[item])
            throw Failure("Can't Save\nCheck Adjustment");
}

// The answer rests on the account as stored now and on the row's present side, so splits left in
// the adjustment table for a row that no longer qualifies are not saved.
std::set<size_t> rows_handed_over(db::Connection& db, const Voucher& voucher) {
    std::vector<int> accounts;
    for (const VoucherRow& row : voucher.rows)
        accounts.push_back(row.ledcode);
    std::map<int, BillWise> ledgers;
    // hand_over compares org_group for equality, so padding has to be trimmed off. An account that
    // is not found gets an empty BillWise below, whose blank balmthd makes hand_over answer None.
    for (BillWise& ledger : db.all<BillWise>(
             "SELECT ledcode, TRIM(org_group) AS org_group, balmthd FROM led_dbf WHERE ledcode IN (?)",
             {db::list(accounts)}))
        ledgers[ledger.ledcode] = ledger;
    std::set<size_t> handed;
    for (size_t index = 0; index < voucher.rows.size(); ++index) {
        const VoucherRow& row = voucher.rows[index];
        const BillWise& ledger = ledgers[row.ledcode];
        if (row.is_stored() &&
            hand_over(ledger.org_group, ledger.balmthd, row.side, voucher.type->nature) != HandOver::None)
            handed.insert(index);
    }
    return handed;
}

// The header's values are repeated on each line, so updating a kept line must write them too.
db::Assignments line_columns(const Voucher& voucher, const VoucherRow& row) {
    return {{"vno", voucher.vno},
            {"s_no", voucher.s_no},
            {"date", voucher.date},
            {"nature", voucher.type->nature},
            {"transact", voucher.type->transact},
            {"ledcode", row.ledcode},
            {"cr_dr", static_cast<char>(row.side)},
            {"amount", row.amount},
            {"ref", voucher.ref},
            {"remark", row.remark},
            {"br_code", voucher.br_code}};
}

// The numbers start at 1, as COALESCE turns the maximum of no rows into 0. vno runs over the whole
// table, s_no within one nature. Two saves could read the same maximum, so lock_numbers has to
// come first.
void take_numbers(db::Connection& db, Voucher& voucher) {
    voucher.vno = db.value<int>("SELECT COALESCE(MAX(vno), 0) + 1 FROM vouchar");
    voucher.s_no = db.value<int>("SELECT COALESCE(MAX(s_no), 0) + 1 FROM vouchar WHERE nature = ?",
                                 {voucher.type->nature});
}

// Old and new accounts are both returned: a line moved from account 10 to 20 changes the balance
// of each.
std::vector<int> accounts_of(const std::vector<StoredLine>& stored, const Voucher& voucher) {
    std::set<int> accounts;
    for (const StoredLine& line : stored)
        accounts.insert(line.ledcode);
    for (const VoucherRow& row : voucher.rows)
        if (row.ledcode != 0)
            accounts.insert(row.ledcode);
    return {accounts.begin(), accounts.end()};
}

} // namespace

// A supplier debited on a payment (4) gives Payable, while the same supplier credited on a journal
// (8) meets none of the three conditions and gives None. Natures 1 to 3 lead to no adjustment.
HandOver hand_over(const QString& org_group, char balmthd, DrCr side, int nature, bool supplier_receipts) {
    if (balmthd != 'B')
        return HandOver::None;
    const bool note_or_journal = nature == 6 || nature == 7 || nature == 8;
    if (org_group == db::group::customers && side == DrCr::Cr && (nature == 5 || note_or_journal))
        return HandOver::Receivable;
    if (org_group == db::group::suppliers && side == DrCr::Dr && (nature == 4 || note_or_journal))
        return HandOver::Payable;
    if (org_group == db::group::suppliers && side == DrCr::Cr && nature == 5 && supplier_receipts)
        return HandOver::Receivable;
    return HandOver::None;
}

// Rows that are not stored are skipped in the sums and in the comparison of sides. Once the totals
// are known to be equal, testing the debit for zero covers the credit too.
void check_voucher(const YearSettings& settings, const Voucher& voucher) {
    const Period year = settings.period();
    if (!voucher.date.isValid() || voucher.date < year.from || voucher.date > year.to)
        throw Failure("Date is out of financial Year.");
    if (is_locked(settings, voucher.date))
        throw Failure(transaction_locked);
    Decimal debit, credit;
    for (const VoucherRow& row : voucher.rows) {
        if (!row.is_stored())
            continue;
        (row.side == DrCr::Cr ? credit : debit) += row.amount;
        for (const VoucherRow& other : voucher.rows)
            if (other.is_stored() && other.ledcode == row.ledcode && other.side != row.side)
                throw Failure("Same head both side not allowed");
    }
    if (debit != credit)
        throw Failure("Debit and Credit Totals Differ");
    if (debit.is_zero())
        throw Failure("Nothing to Save");
}

// A vno of 0 asks for a new voucher, another number changes the stored one. The returned lines run
// parallel to voucher.rows, with 0 for a row that was not stored.
SavedVoucher save_voucher(const Year& year, const Voucher& typed, const AdjustmentTable& tadj) {
    check_voucher(year.settings, typed);
    db::Connection& db = year.db;
    Voucher voucher = typed;
    db::Transaction transaction(db);
    // Before any read, so that the numbers and the settled bills read below are those that another copy's
    // save left.
    lock_numbers(db);
    const std::vector<StoredLine> stored = stored_lines(db, voucher.vno);
    // A changed voucher keeps its serial number, which line_columns writes to its lines again. It
    // is read before lines are removed, as none of the old ones may be left afterwards.
    if (voucher.vno == 0)
        take_numbers(db, voucher);
    else
        voucher.s_no = db.value<int>("SELECT s_no FROM vouchar WHERE vno = ? LIMIT 1", {voucher.vno});
    check_settled_lines(db, voucher, stored);
    const std::set<size_t> handed = rows_handed_over(db, voucher);
    // This needs the voucher's saved splits still in rct_det, so it has to run before anything
    // below deletes them.
    check_allocations(db, voucher, tadj, handed);

    // Removed lines go first; their delete also takes the voucher's comment, which is written again below.
    for (const StoredLine& line : stored) {
        const auto kept = std::ranges::find(voucher.rows, line.v_rec_no, &VoucherRow::v_rec_no);
        if (kept != voucher.rows.end() && kept->is_stored())
            continue;
        remove_line(db, line.v_rec_no);
    }
    SavedVoucher saved{voucher.vno, std::vector<int>(voucher.rows.size()), accounts_of(stored, voucher)};
    for (size_t index = 0; index < voucher.rows.size(); ++index) {
        const VoucherRow& row = voucher.rows[index];
        if (!row.is_stored())
            continue;
        // A row whose number is not among the stored lines, such as 0 for a new one, is inserted.
        const bool kept = std::ranges::find(stored, row.v_rec_no, &StoredLine::v_rec_no) != stored.end();
        if (kept) {
            // Its splits come off their items as the line stood when it set them: turned to the other side,
            // it would read as money on its items' own side, which takes nothing from them.
            const DocumentKey line{DocumentKind::Voucher, row.v_rec_no};
            posting::reset_adj(db, line);
            db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {line.kind, line.number});
            db.update("vouchar", line_columns(voucher, row), "v_rec_no = ?", {row.v_rec_no});
        }
        saved.lines[index] = kept ? row.v_rec_no : db.insert("vouchar", line_columns(voucher, row));
    }
    // For entries of type VO the s_no column holds the voucher's vno. A comment that was blanked
    // is deleted here and not written again.
    db.exec("DELETE FROM narration WHERE ent_type = 'VO' AND s_no = ?", {voucher.vno});
    if (!voucher.narration.trimmed().isEmpty())
        db.insert("narration", {{"ent_type", "VO"}, {"s_no", voucher.vno}, {"narration", voucher.narration}});
    // The splits wait for a second pass, when the old ones of all lines are off their items. Say
    // two lines hold 20 and 80 of an item of 100 and now swap: in a single pass the first line
    // would want 80 while only 20 were left.
    for (size_t index = 0; index < voucher.rows.size(); ++index) {
        if (saved.lines[index] == 0)
            continue;
        const VoucherRow& row = voucher.rows[index];
        const DocumentKey line{DocumentKind::Voucher, saved.lines[index]};
        // A row that does not qualify is given this empty table, so nothing the window still holds
        // for it is saved.
        posting::AdjustmentTable none;
        posting::replace_splits(year, line, handed.contains(index) ? tadj : none, {row.listed, row.ledcode});
    }
    transaction.commit();
    return saved;
}

// Rows are checked before the transaction opens. Each save_voucher opens a Transaction inside this
// one, so saving all or nothing rests on db::Transaction leaving the final commit to the
// outermost.
std::vector<SavedVoucher> save_dated_vouchers(const Year& year, const DatedVouchers& dated,
                                              const AdjustmentTable& tadj) {
    if (dated.other_account == 0)
        throw Failure("Choose the Account on the Other Side");
    const Period period = year.settings.period();
    std::vector<Voucher> vouchers;
    for (size_t index = 0; index < dated.rows.size(); ++index) {
        const auto& [date, row] = dated.rows[index];
        if (!row.is_stored())
            continue;
        if (!date.isValid() || date < period.from || date > period.to)
            throw Failure(row_name(index) + ": Date is out of financial Year.");
        if (row.ledcode == dated.other_account)
            throw Failure(row_name(index) + ": Same head both side not allowed");
        // The second line mirrors the typed one, so the voucher balances by construction: Dr. 500
        // on the row's account brings Cr. 500 on the other account.
        const VoucherRow other{0, row.side == DrCr::Dr ? DrCr::Cr : DrCr::Dr, dated.other_account,
                               row.amount};
        vouchers.push_back({dated.type, 0, 0, date, dated.ref, dated.br_code, dated.narration, {row, other}});
    }
    if (vouchers.empty())
        throw Failure("Nothing to Save");
    db::Transaction transaction(year.db);
    std::vector<SavedVoucher> saved;
    for (const Voucher& voucher : vouchers)
        saved.push_back(save_voucher(year, voucher, tadj));
    transaction.commit();
    return saved;
}

// The voucher handed to check_settled_lines has no rows, so each stored line counts as removed,
// and one that others have settled stops the whole deletion. A vno of 0 has no lines and fails as
// not found.
std::vector<int> delete_voucher(const Year& year, int vno) {
    db::Connection& db = year.db;
    db::Transaction transaction(db);
    const std::vector<StoredLine> stored = stored_lines(db, vno);
    if (stored.empty())
        throw Failure("Voucher Not Found");
    // Any line will do, since line_columns writes the same date to all of them.
    const QDate date = db.value<QDate>("SELECT date FROM vouchar WHERE vno = ? LIMIT 1", {vno});
    if (is_locked(year.settings, date))
        throw Failure(transaction_locked);
    check_settled_lines(db, {.vno = vno}, stored);
    for (const StoredLine& line : stored) {
        remove_line(db, line.v_rec_no);
    }
    transaction.commit();
    return accounts_of(stored, {});
}

} // namespace vouchers
