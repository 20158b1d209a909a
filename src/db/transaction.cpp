/*
 * Opens and ends transactions, snapshots and session flags by sending SQL as their objects are
 * made and destroyed. A transaction inside another becomes a savepoint named after the depth, so
 * nested ones must end in the reverse order of their making. Transactions and snapshots share the
 * connection's count of open transactions.
 */
#include "db/transaction.h"

namespace db {

// With one transaction open the savepoint is level_1, with two level_2.
Transaction::Transaction(Connection& db, Reads reads)
    : db_(db), savepoint_(db.in_transaction() ? "level_" + std::to_string(db.open_transactions_) : "") {
    const char* begin =
        reads == Reads::from_now ? "START TRANSACTION WITH CONSISTENT SNAPSHOT" : "START TRANSACTION";
    db_.exec(savepoint_.empty() ? begin : "SAVEPOINT " + savepoint_);
    ++db_.open_transactions_;
}

Transaction::~Transaction() {
    if (!is_open_)
        return;
    db_.undo(savepoint_.empty() ? "ROLLBACK" : "ROLLBACK TO SAVEPOINT " + savepoint_);
    --db_.open_transactions_;
}

void Transaction::commit() {
    // If this throws, is_open_ stays true, so the destructor still rolls back.
    db_.exec(savepoint_.empty() ? "COMMIT" : "RELEASE SAVEPOINT " + savepoint_);
    --db_.open_transactions_;
    is_open_ = false;
}

Snapshot::Snapshot(Connection& db) : db_(db), is_outermost_(!db.in_transaction()) {
    if (!is_outermost_)
        return;
    db_.exec("START TRANSACTION WITH CONSISTENT SNAPSHOT, READ ONLY");
    ++db_.open_transactions_;
    ++db_.open_snapshots_;
}

Snapshot::~Snapshot() {
    if (!is_outermost_)
        return;
    db_.undo("ROLLBACK");
    --db_.open_transactions_;
    --db_.open_snapshots_;
}

SessionFlag::SessionFlag(Connection& db, std::string name, bool nests) : db_(db), name_(std::move(name)) {
    was_set_ = nests && db_.value<int>("SELECT @" + name_ + " IS NOT NULL") != 0;
    db_.exec("SET @" + name_ + " = 1");
}

SessionFlag::~SessionFlag() {
    if (!was_set_)
        db_.undo("SET @" + name_ + " = NULL");
}

} // namespace db
