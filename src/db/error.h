#pragma once

#include "core/failure.h"

namespace db {

/// The server refused a statement or could not be reached.
class Error : public Failure {
public:
    Error(unsigned code, const QString& message) : Failure(message), code_(code) {}

    /// The server's or the client library's error number; 0 for a fault found on our side.
    unsigned code() const { return code_; }
    /// The server ended a deadlock with another connection by rolling back this one's whole transaction.
    bool is_deadlock() const;

private:
    unsigned code_;
};

} // namespace db
