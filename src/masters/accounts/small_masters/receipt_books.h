#pragma once

#include "masters/common/master_table.h"

#include <QDate>

namespace masters {

/// The books of receipt forms issued to salesmen, known by their series.
extern const MasterTable receipt_book_master;

/// A receipt book as its master edits one.
struct ReceiptBookRecord {
    int book_id = 0;
    int mr_code = 0; ///< the salesman who holds it
    QString series;
    int vol1 = 0; ///< its first number
    int vol2 = 0; ///< and its last
    QDate iss_date;
};

ReceiptBookRecord read_receipt_book(db::Connection& db, int book_id);

/// Whether another book than `except_book` of the salesman has the series.
bool holds_series(db::Connection& db, const QString& series, int mr_code, int except_book);

/// Saves a book and gives its key. Refuses one without a salesman, or whose last number is below its first.
int save_receipt_book(db::Connection& db, const ReceiptBookRecord& book);

} // namespace masters
