#include "dbupkeep/attempt.h"

namespace dbupkeep {

namespace {

/// The client library numbers its own errors from 2000; 0 is a fault found on our side.
bool came_from_server(const db::Error& error) { return error.code() != 0 && error.code() / 1000 != 2; }

} // namespace

void require(db::Connection& db, const std::string& sql) {
    if (db.in_transaction())
        throw db::Error(0, "The structure of the database cannot be changed in the middle of a save.");
    db.exec(sql);
}

std::optional<QString> attempt(db::Connection& db, const std::string& sql) {
    try {
        require(db, sql);
        return std::nullopt;
    } catch (const db::Error& error) {
        if (!came_from_server(error))
            throw;
        return error.message();
    }
}

} // namespace dbupkeep
