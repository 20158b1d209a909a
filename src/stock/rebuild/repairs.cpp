/*
 * Finishes or repeats upkeep on the open company's database. Recovery reads the missing triggers
 * once, lets that list decide which of the stock and balance corrections run, and puts the
 * triggers back last. The other two entry points work independently of it.
 */
#include "stock/rebuild/repairs.h"

#include "dbupkeep/trigger_set.h"
#include "dbupkeep/triggers.h"
#include "session/session.h"
#include "session/year.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"

namespace stock {
namespace {

// True only if one and the same posting trigger is both missing and on one of `tables`; a missing
// trigger of another sort leads to no correction, just to its restoration.
bool lacks_posting(const QStringList& missing, const QStringList& tables) {
    return std::ranges::any_of(dbupkeep::posting_triggers(), [&](const dbupkeep::Trigger& trigger) {
        return missing.contains(QString::fromStdString(trigger.name)) &&
               tables.contains(QString::fromStdString(trigger.table), Qt::CaseInsensitive);
    });
}

} // namespace

void recover_corrections(Session& session) {
    const QStringList missing = dbupkeep::missing_triggers(session.db());
    if (missing.isEmpty())
        return;
    dbupkeep::sql_routine(session.db());
    // The killed run was written whole or not at all, so the draws that fit can stay.
    if (lacks_posting(missing, stock_trigger_tables()))
        cor_stk(session, {.lregen = false});
    // Judged by the list read at the start, whatever the stock correction has done to the triggers
    // since.
    if (lacks_posting(missing, ledger_trigger_tables())) {
        const QStringList parties = cor_bal(session.year(), session.progress());
        session.prompter().clear_notice();
        if (!parties.isEmpty())
            session.prompter().inform("Check balance of these parties\n\n" + parties.join('\n'));
    }
    // Comes last: if a correction throws, this is not reached.
    dbupkeep::restore_missing_triggers(session.db());
}

void repair_tables(Session& session) {
    db::Connection& db = session.db();
    // The type condition leaves out views.
    for (const QString& table :
         db.all<QString>("SELECT table_name FROM information_schema.tables "
                         "WHERE table_schema = DATABASE() AND table_type = 'BASE TABLE'"))
        db.exec("REPAIR TABLE " + db::quoted_name(table));
    session.prompter().notice("Done ! ");
}

void cor_bill(Session& session) {
    session.prompter().wait_for_key("Correcting Bills Pending! Press a Key to Continue");
    session.prompter().notice("Done ! ");
}

} // namespace stock
