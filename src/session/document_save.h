#pragma once

#include <QDate>

namespace db {
class Connection;
}
struct YearSettings;

/// The notice of a save or delete of a document dated on or before the company's lock date.
inline constexpr char transaction_locked[] = "Transaction Locked! Cant be Saved!";

/// Whether no document of that date may be saved or deleted any more.
bool is_locked(const YearSettings& settings, QDate date);

/// The first statement of a save's transaction: a second running copy that saves a document waits here until
/// this transaction ends, so that no two documents take the same number and no two settle the same bill
/// beyond its amount. It must come before the transaction's first read, whose moment every later read of
/// the transaction keeps: a read before it would not see what the other copy committed while this one waited.
void lock_numbers(db::Connection& db);
