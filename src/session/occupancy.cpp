#include "session/occupancy.h"

#include "db/connection.h"

// A copy sets its own mark before it looks for the other kind, so of two that meet at least one gives way.

namespace {

/// Lock names are shared by the whole server, and short.
const std::string sole_use = "CONCAT(MD5(DATABASE()), ' taken')";

std::string mark_of(const std::string& connection) {
    return "CONCAT(MD5(DATABASE()), ' open ', " + connection + ")";
}

bool mark_and_find_free(db::Connection& company) {
    company.exec("DO GET_LOCK(" + mark_of("CONNECTION_ID()") + ", 0)");
    return company.value<bool>("SELECT IS_FREE_LOCK(" + sole_use + ")");
}

void wait_for_turn(db::Connection& company) {
    if (mark_and_find_free(company))
        return;
    while (!company.value<bool>("SELECT GET_LOCK(" + sole_use + ", 60)")) {
    }
    company.exec("DO RELEASE_LOCK(" + sole_use + ")");
}

/// A connection that has just been closed keeps its mark for a moment, so each mark is waited for.
bool has_other_copies(db::Connection& company) {
    const auto marked = company.all<std::int64_t>(
        "SELECT id FROM information_schema.processlist WHERE id <> CONNECTION_ID() AND IS_USED_LOCK(" +
        mark_of("id") + ") IS NOT NULL");
    return std::ranges::any_of(marked, [&](std::int64_t id) {
        return !company.value<bool>("SELECT IF(GET_LOCK(" + mark_of("?") + ", 0.5), RELEASE_LOCK(" +
                                        mark_of("?") + "), 0)",
                                    {id, id});
    });
}

} // namespace

void occupy(db::Connection& company, IfTaken if_taken) {
    if (if_taken == IfTaken::wait)
        wait_for_turn(company);
    else if (!mark_and_find_free(company))
        throw Failure("This company's figures are being corrected in another copy of the program.\n"
                      "Open it again when that has finished.");
    company.after_reconnect = [&company] { wait_for_turn(company); };
}

SoleUse::SoleUse(db::Connection& company) : company_(company) {
    try {
        if (!company.value<bool>("SELECT GET_LOCK(" + sole_use + ", 0)") || has_other_copies(company))
            throw Failure("Another copy of the program has this company open. Close it there first.");
    } catch (...) {
        release();
        throw;
    }
}

SoleUse::~SoleUse() { release(); }

void SoleUse::release() noexcept {
    try {
        company_.exec("DO RELEASE_LOCK(" + sole_use + ")");
    } catch (const db::Error&) {
        // The connection is lost, and the lock with it.
    }
}
