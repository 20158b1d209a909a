/*
 * Lists the journal vouchers of a period as rows of a book. One query reads the lines in order of
 * date and voucher, with each account already resolved to the one it posts to, so that the joined
 * name is the till's where the till stands in. A single pass then turns each line into an entry
 * row, followed by its remark, and closes each voucher with its narration. The pass finds where a
 * voucher starts and ends by comparing neighbouring lines, and so depends on the order of the
 * query.
 */
#include "posting/journal_book.h"

#include "db/by_code.h"
#include "db/transaction.h"
#include "posting/drafts_and_vouchers.h"
#include "session/codes.h"
#include "session/document_key.h"

#include <unordered_map>

namespace posting {
namespace {

/// The longest text that a remark row holds, its parentheses included.
constexpr int particular_width = 225;

struct JournalLine {
    int vno = 0;
    int v_rec_no = 0;
    QDate date;
    int ledcode = 0;
    QString ledname; ///< empty when the account is gone
    char cr_dr = ' ';
    Decimal amount;
    QString remark;
};
DB_ROW(JournalLine, vno, v_rec_no, date, ledcode, ledname, cr_dr, amount, remark)

CashRow remark_under(const CashRow& entry, const QString& text) {
    // Two characters of the width go to the parentheses, so at most 223 of the text are kept. The
    // row repeats the entry's date, key, account and number, which tie it to that entry, but
    // carries no amount.
    return {.date = entry.date,
            .particular = '(' + text.left(particular_width - 2) + ')',
            .tran_type = entry.tran_type,
            .yes_rem = true,
            .src_rec = entry.src_rec,
            .ledcode = entry.ledcode,
            .ledname = entry.ledname,
            .cmnt_type = CashRemark::Narration,
            .sno = entry.sno};
}

} // namespace

std::vector<CashRow> journal_book(const Year& year, Period period) {
    const Period whole = year.settings.period();
    period = {period.from.isValid() ? period.from : whole.from, period.to.isValid() ? period.to : whole.to};

    // Holds the narrations and the lines to one state of the database, as they are read by
    // separate queries.
    const db::Snapshot snapshot(year.db);
    const auto narrations = db::by_code<QString>(
        year.db,
        "SELECT s_no AS code, narration AS value FROM narration WHERE ent_type = 'VO' ORDER BY auto_id DESC",
        {});
    // A line of neither side reaches no account, and is no entry of the book; one of no account is the
    // till's.
    const auto lines = year.db.all<JournalLine>(
        "SELECT v.vno, v.v_rec_no, v.date, v.ledcode, COALESCE(l.ledname, '') AS ledname, v.cr_dr, v.amount, "
        "v.remark FROM (SELECT v.vno, v.v_rec_no, v.date, " +
            voucher_line_account() +
            " AS ledcode, v.cr_dr, v.amount, v.remark FROM vouchar v WHERE v.transact = 'J' AND v.cr_dr IN ('D', "
            "'C') AND v.date BETWEEN ? AND ?) v LEFT JOIN led_dbf l ON l.ledcode = v.ledcode "
            "ORDER BY v.date, v.vno, v.v_rec_no",
        {period.from, year.settings.counts_up_to(period.to)});

    std::vector<CashRow> rows;
    int sno = 0;
    for (size_t at = 0; at < lines.size(); ++at) {
        const JournalLine& line = lines[at];
        // Lines numbered 7, 7, 8 give `sno` 1, 1, 2. The tests on `at` come first because the
        // first line has no neighbour before it and the last none after it.
        const bool first_of_voucher = at == 0 || lines[at - 1].vno != line.vno;
        const bool last_of_voucher = at + 1 == lines.size() || lines[at + 1].vno != line.vno;
        if (first_of_voucher)
            ++sno;
        // The query lets in only 'D' and 'C', so a line that is not a debit is a credit. A debit
        // of 500 fills `db_amt` and stands as a receipt; a credit of 500 fills `cr_amt` and stands
        // as a payment.
        const bool debit = line.cr_dr == debit_side;
        // A voucher dated after the year's last day stands on that day, as the books count it.
        CashRow entry{.date = year.settings.counted_on(line.date),
                      .particular = line.ledname,
                      .db_amt = debit ? line.amount : Decimal(),
                      .cr_amt = debit ? Decimal() : line.amount,
                      .tran_type = debit ? CashSide::Receipt : CashSide::Payment,
                      .show_date = true,
                      .src_rec = voucher_key(line.v_rec_no),
                      .ledcode = line.ledcode,
                      .ledname = line.ledname,
                      .sno = sno};
        // Stored as a copy, so that `entry` can still serve the remark and narration rows, which
        // must come after it.
        rows.push_back(entry);
        // A remark of nothing but white space becomes empty here and gets no row; line breaks
        // within one become single blanks.
        if (const QString remark = line.remark.simplified(); !remark.isEmpty())
            rows.push_back(remark_under(entry, remark));
        if (!last_of_voucher)
            continue;
        // Narrations are kept by voucher number, not by line. The row takes its account and key
        // from the voucher's last line, and a voucher without a narration, or with a blank one,
        // simply ends there.
        const auto narration = narrations.find(line.vno);
        if (narration != narrations.end() && !narration->second.simplified().isEmpty())
            rows.push_back(remark_under(entry, narration->second.simplified()));
    }
    return rows;
}

} // namespace posting
