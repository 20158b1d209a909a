/*
 * Tests a document's date against the lock date, where an invalid date locks nothing, and queues
 * saves on `compinfo`.
 */
#include "session/document_save.h"

#include "db/connection.h"
#include "session/year.h"

bool is_locked(const YearSettings& settings, QDate date) {
    const QDate lock_date = settings.inf.lock_date;
    return lock_date.isValid() && date.isValid() && date <= lock_date;
}

void lock_numbers(db::Connection& db) { db.value<int>("SELECT COUNT(*) FROM compinfo FOR UPDATE"); }
