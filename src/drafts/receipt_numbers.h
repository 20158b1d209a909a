#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace drafts {

/// A salesman's book of receipt forms.
struct ReceiptBook {
    int book_id = 0;
    int mr_code = 0;
    QString series;
    int vol1 = 0; ///< its first number
    int vol2 = 0; ///< and its last
    QDate iss_date;
};

/// The largest of the numbers held as texts (serials, receipt numbers), read by their leading digits; 0 for
/// none.
std::int64_t largest(const std::vector<QString>& texts);

/// The number proposed for the next receipt outside the books: one above the largest number that any draft
/// took, each read by its leading digits, up to six of them.
QString incr_rcpt_no(db::Connection& db);

/// The book that a salesman was issued last; none when he holds none.
std::optional<ReceiptBook> latest_book(db::Connection& db, int mr_code);
std::optional<ReceiptBook> read_book(db::Connection& db, int book_id);

/// The next number of a book: one above its largest number used, or its first.
QString next_in_book(db::Connection& db, const ReceiptBook& book);

/// The number that a new receipt takes when the clerk gave none: the next of its book, or for none the next
/// outside the books.
QString next_receipt_number(db::Connection& db, int book_id);

/// Why a receipt may not take this number: outside its book ("Incorrect Number !"), or taken by another
/// receipt, of the book when there is one, else of any book. None when it may; an empty number outside
/// the books is never tested.
std::optional<QString> receipt_number_refusal(db::Connection& db, int book_id, const QString& mr_no,
                                              int d_rec_no);

} // namespace drafts
