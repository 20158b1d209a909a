/*
 * Takes the freeze dates from the session's `oth` settings and writes changed ones back to
 * `oth_setting`.
 */
#include "shell/freeze_dates.h"

#include "db/transaction.h"
#include "session/session.h"
#include "session/year.h"

namespace shell {

FreezeDates freeze_dates(const Session& session) {
    const rows::OthSetting& oth = session.context().oth;
    return {
        .all = oth.all_freez_date, .receipts = oth.rec_freez_date, .receipts_back_days = oth.rec_back_date};
}

void save_freeze_dates(Session& session, const FreezeDates& dates) {
    if (dates == freeze_dates(session))
        return;
    db::Connection& db = session.db();
    db::Transaction transaction(db);
    // Without a WHERE, each row of the table gets the values. A negative count becomes 0, for
    // none: -3 is stored as 0, 5 as 5.
    db.exec("UPDATE oth_setting SET all_freez_date = ?, rec_freez_date = ?, rec_back_date = ?",
            {dates.all, dates.receipts, std::max(dates.receipts_back_days, 0)});
    transaction.commit();
    session.create_master();
}

} // namespace shell
