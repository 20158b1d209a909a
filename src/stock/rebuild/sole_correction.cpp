/*
 * Holds sole use, lifted triggers and the transaction as nested scopes around the work, and words
 * a failure by whether the commit was reached.
 */
#include "stock/rebuild/sole_correction.h"

#include "db/transaction.h"
#include "dbupkeep/triggers.h"
#include "session/occupancy.h"

namespace stock {

void run_alone(db::Connection& db, const Correction& correction, const std::function<void()>& work) {
    bool is_committed = false;
    try {
        const SoleUse alone(db);
        dbupkeep::LiftedTriggers lifted(db, correction.tables, correction.unjournalled);
        // Declared last, so unwinding ends the transaction before the triggers return and sole use
        // is given up.
        db::Transaction transaction(db);
        work();
        transaction.commit();
        is_committed = true;
        lifted.restore();
    } catch (const std::exception& error) {
        // The work stands by now, so `unchanged` would be untrue of a failure in `restore`.
        if (is_committed)
            throw;
        throw Failure(QString::fromUtf8(error.what()) + "\n\n" + correction.unchanged);
    }
}

} // namespace stock
