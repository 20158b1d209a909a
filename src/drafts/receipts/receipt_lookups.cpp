/*
 * Answers the receipt form's small questions with one query each, keeping nothing between calls,
 * so the connection passed in decides which year's books are read.
 */
#include "drafts/receipts/receipt_lookups.h"

#include "db/connection.h"
#include "db/groups.h"
#include "lookups/master_lists.h"

namespace drafts {

std::vector<Choice> receipt_salesmen(db::Connection& db) {
    return lookups::choices(db,
                            "SELECT ledname AS name, ledcode AS code FROM led_dbf WHERE TRIM(org_group) = ? "
                            "AND hidden <> 'Y' ORDER BY ledname",
                            {QString(db::group::salesmen)});
}

std::vector<Choice> receipt_areas(db::Connection& db) {
    return lookups::choices(db, "SELECT city_name AS name, city_code AS code FROM city ORDER BY city_name");
}

QStringList known_receipt_banks(db::Connection& db) {
    // Trimming before DISTINCT merges names that differ only in padding.
    const std::vector<QString> known = db.all<QString>(
        "SELECT DISTINCT TRIM(bank) FROM draft WHERE dd_nature = 'I' AND TRIM(bank) <> '' ORDER BY 1");
    return QStringList(known.begin(), known.end());
}

// CONCAT_WS skips NULLs, so NULLIF on a blank part leaves no stray comma: "12 Main Road" with no
// city stays "12 Main Road". The left join keeps a party whose city code is 0 or unknown.
QString party_address_line(db::Connection& db, int party) {
    const auto lines = db.all<QString>(
        "SELECT CONCAT_WS(', ', NULLIF(TRIM(l.address1), ''), NULLIF(TRIM(c.city_name), '')) FROM led_dbf l "
        "LEFT JOIN city c ON c.city_code = l.city_code AND l.city_code <> 0 WHERE l.ledcode = ?",
        {party});
    return lines.empty() ? QString() : lines.front();
}

QString earliest_instrument(db::Connection& db, int party) {
    return db
        .value<QString>(
            "SELECT dd_no FROM draft WHERE paid_by = ? AND TRIM(dd_no) <> '' ORDER BY date, d_rec_no LIMIT 1",
            {party})
        .trimmed();
}

int party_area(db::Connection& db, int party) {
    // MAX yields a row even when no party matches, which COALESCE turns into 0.
    return db.value<int>("SELECT COALESCE(MAX(city_code), 0) FROM led_dbf WHERE ledcode = ?", {party});
}

} // namespace drafts
