#pragma once

#include "db/connection.h"
#include "posting/job_cards.h"

#include <QDate>

#include <optional>

namespace billprint {

/// What a party owes by its opening balance and all its documents of side A: what puts it in debit less what
/// puts it in credit, and 0 when that is negative. The cash parties of sales and the cash accounts owe
/// nothing. `until` limits the sales alone; every other document counts whatever its date.
Decimal party_dues(db::Connection& db, int ledcode, std::optional<QDate> until = std::nullopt);

/// The job cards billed to a party and delivered, with their lines, by day of delivery.
std::vector<posting::JobCard> party_job_cards(db::Connection& db, int ledcode);

} // namespace billprint
