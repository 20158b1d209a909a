#pragma once

namespace db {
class Connection;
}

// Who has a company open. The marks are named locks of the server, so they end with their connection,
// however a program ends.

/// What a connection does when it finds its company taken by a `SoleUse`.
enum class IfTaken { refuse, wait };

/// Marks the connection as a running copy's, also whenever it is made again; then it always waits its turn.
void occupy(db::Connection& company, IfTaken if_taken);

/// Keeps every other copy of the program out of a company for as long as it lives.
class [[nodiscard]] SoleUse {
public:
    /// Throws when another copy has the company open.
    explicit SoleUse(db::Connection& company);
    ~SoleUse();
    SoleUse(const SoleUse&) = delete;
    SoleUse& operator=(const SoleUse&) = delete;

private:
    void release() noexcept;

    db::Connection& company_;
};
