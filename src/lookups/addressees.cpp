/*
 * Merges accounts and contacts in a single query; UNION ALL drops no duplicates, so an address
 * held by both an account and a contact is listed twice.
 */
#include "lookups/addressees.h"

#include "db/connection.h"

namespace lookups {

DB_ROW(Addressee, name, email1, email2)

std::vector<Addressee> addressees(db::Connection& db) {
    return db.all<Addressee>("SELECT ledname AS name, TRIM(email1) AS email1, TRIM(email2) AS email2 "
                             "FROM led_dbf WHERE email1 <> '' OR email2 <> '' "
                             "UNION ALL SELECT TRIM(email), TRIM(email), '' FROM contacts WHERE email <> '' "
                             "ORDER BY name");
}

} // namespace lookups
