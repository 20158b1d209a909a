/*
 * Proposes and checks the numbers of money receipts, inside a salesman's book or outside the
 * books. next_receipt_number takes the next of the book, or goes to incr_rcpt_no when the id is 0
 * or finds no book. The numbers used are read from the draft table at each call and none is
 * reserved, so receipt_number_refusal has to test a number again before it is taken.
 */
#include "drafts/receipt_numbers.h"

#include "drafts/draft.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/row.h"

#include <algorithm>

namespace drafts {

DB_ROW(ReceiptBook, book_id, mr_code, series, vol1, vol2, iss_date)

namespace {

constexpr char book_columns[] = "SELECT book_id, mr_code, series, vol1, vol2, iss_date FROM mr_rcpt_book ";

} // namespace

std::int64_t largest(const std::vector<QString>& texts) {
    // Starting at 0 makes an empty table give 1 in incr_rcpt_no.
    std::int64_t most = 0;
    for (const QString& text : texts)
        most = std::max(most, leading_number(text).floor().to_int64());
    return most;
}

QString incr_rcpt_no(db::Connection& db) {
    const qint64 most = largest(db.all<QString>("SELECT DISTINCT mr_no FROM draft WHERE TRIM(mr_no) <> ''"));
    return QString::number(most + 1);
}

std::optional<ReceiptBook> latest_book(db::Connection& db, int mr_code) {
    if (mr_code == 0)
        return std::nullopt;
    return db.first<ReceiptBook>(std::string(book_columns) +
                                     "WHERE mr_code = ? ORDER BY iss_date DESC, book_id DESC LIMIT 1",
                                 {mr_code});
}

std::optional<ReceiptBook> read_book(db::Connection& db, int book_id) {
    return db.first<ReceiptBook>(std::string(book_columns) + "WHERE book_id = ?", {book_id});
}

QString next_in_book(db::Connection& db, const ReceiptBook& book) {
    const std::vector<QString> used = db.all<QString>(
        "SELECT DISTINCT mr_no FROM draft WHERE mr_book_id = ? AND TRIM(mr_no) <> ''", {book.book_id});
    // Gaps are not filled: a book from 101 to 150 with 101 and 107 used gives 108. After 150 it
    // gives 151, which receipt_number_refusal turns down.
    return QString::number(used.empty() ? book.vol1 : largest(used) + 1);
}

QString next_receipt_number(db::Connection& db, int book_id) {
    if (book_id != 0)
        if (const std::optional<ReceiptBook> book = read_book(db, book_id))
            return next_in_book(db, *book);
    return incr_rcpt_no(db);
}

std::optional<QString> receipt_number_refusal(db::Connection& db, int book_id, const QString& mr_no,
                                              int d_rec_no) {
    const QString number = letters_in_capitals(mr_no.trimmed());
    if (book_id != 0) {
        const std::optional<ReceiptBook> book = read_book(db, book_id);
        const qint64 value = leading_number(number).floor().to_int64();
        if (book && (value < book->vol1 || value > book->vol2))
            return QString("Incorrect Number !");
    } else if (number.isEmpty()) {
        return std::nullopt;
    }
    // Leaving out d_rec_no lets a saved receipt keep its own number. Numbers compare as text here,
    // so 012 and 12 differ.
    std::string sql = "SELECT 1 FROM draft WHERE TRIM(mr_no) = ? AND d_rec_no <> ?";
    if (book_id != 0)
        sql += " AND mr_book_id = ?";
    db::Values values{number, d_rec_no};
    if (book_id != 0)
        values.push_back(book_id);
    if (db.exists(sql, values))
        return QString(d_rec_no == 0 ? "Duplicate No.!" : "Duplicate !");
    return std::nullopt;
}

} // namespace drafts
