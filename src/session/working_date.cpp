/*
 * Gives today's date when `system_dt` is 'Y', otherwise the company's stored `currdate`.
 */
#include "session/working_date.h"

#include "session/session.h"
#include "session/year.h"

QDate working_date(const Session& session) {
    const rows::Compinfo& inf = session.context().inf;
    return inf.system_dt == 'Y' ? QDate::currentDate() : inf.currdate;
}
