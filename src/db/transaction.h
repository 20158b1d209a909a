#pragma once

#include "db/connection.h"

namespace db {

/// When the reads of a transaction see the database as of one moment: at the first read, or at once.
enum class Reads { from_first_read, from_now };

/// Work that is undone unless it is committed. Inside another transaction it is a savepoint.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(Connection& db, Reads reads = Reads::from_first_read);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& db_;
    std::string savepoint_; ///< empty for the outermost transaction
    bool is_open_ = true;
};

/// While it lives, all reads see the database as of one moment, and nothing can be written.
/// Inside a transaction it does nothing, so that a report can see its caller's unsaved work.
class [[nodiscard]] Snapshot {
public:
    explicit Snapshot(Connection& db);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    Connection& db_;
    bool is_outermost_;
};

/// While it lives, the user variable `@name` of the session is 1, for triggers that test it. It is cleared at
/// the end whatever happened meanwhile; where even that fails, the connection is dropped, which clears it
/// too. One that `nests` leaves a flag set before it standing at its end, so that a writer may hold it around
/// another that holds it too.
class [[nodiscard]] SessionFlag {
public:
    SessionFlag(Connection& db, std::string name, bool nests = false);
    ~SessionFlag();
    SessionFlag(const SessionFlag&) = delete;
    SessionFlag& operator=(const SessionFlag&) = delete;

private:
    Connection& db_;
    std::string name_;
    bool was_set_ = false;
};

} // namespace db
