/*
 * Lists, reads and saves the books of receipt forms. A save checks the salesman and the range of
 * numbers before it opens its transaction; whether the series is already taken is a separate
 * question, which `holds_series` answers and the save does not ask.
 */
#include "masters/accounts/small_masters/receipt_books.h"

#include "db/transaction.h"

namespace masters {

constexpr int series_width = 20;

DB_ROW(ReceiptBookRecord, book_id, mr_code, series, vol1, vol2, iss_date)

const MasterTable receipt_book_master{
    .list = MasterList::receipt_book,
    .table = "mr_rcpt_book",
    .key = "book_id",
    .name = "series",
    .listed =
        "SELECT b.book_id AS code, b.series AS name, CONCAT(COALESCE(l.ledname, ''), '  ', b.vol1, '-', "
        "b.vol2) AS detail FROM mr_rcpt_book b LEFT JOIN led_dbf l ON l.ledcode = b.mr_code",
    .uses = {"SELECT 1 FROM draft WHERE mr_book_id = ?"},
};

ReceiptBookRecord read_receipt_book(db::Connection& db, int book_id) {
    return read_record<ReceiptBookRecord>(db, receipt_book_master,
                                          "book_id, mr_code, series, vol1, vol2, iss_date", book_id);
}

// Only the stored series is trimmed, so the caller passes one without outer spaces. `except_book`
// keeps a book under edit from clashing with itself.
bool holds_series(db::Connection& db, const QString& series, int mr_code, int except_book) {
    return db.exists("SELECT 1 FROM mr_rcpt_book WHERE TRIM(series) = ? AND mr_code = ? AND book_id <> ?",
                     {series, mr_code, except_book});
}

int save_receipt_book(db::Connection& db, const ReceiptBookRecord& book) {
    if (book.mr_code == 0)
        throw RefusedRecord("Salesman is Empty...");
    // Equal numbers pass: a book from 5 to 5 holds one form.
    if (book.vol2 < book.vol1)
        throw RefusedRecord("Last No. can't be less than First No.");
    // In capitals, unless they would not fit the column (a letter such as "ß" grows in capitals).
    const QString capitals = book.series.trimmed().toUpper();
    // A series of 20 letters with one "ß" would come to 21 in capitals, so it is stored as typed,
    // only trimmed.
    const QString series = capitals.size() <= series_width ? capitals : book.series.trimmed();
    db::Transaction transaction(db);
    const int code = write_record(db, receipt_book_master, book.book_id,
                                  {{"mr_code", book.mr_code},
                                   {"series", series},
                                   {"vol1", book.vol1},
                                   {"vol2", book.vol2},
                                   {"iss_date", book.iss_date}});
    transaction.commit();
    return code;
}

} // namespace masters
