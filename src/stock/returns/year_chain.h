#pragma once

#include "db/connection.h"

class Session;

namespace stock {

/// An item in the books of one year.
struct ItemInYear {
    db::Connection* db = nullptr;
    int ccode = 0;
    int backcode = 0; ///< The year before; 0 for none.
    int item_code = 0;
};

/// Visits the item in the open year and in each year before it, for as long as it was there and the year's
/// data can be reached. A failed read throws, after the later years have been visited.
void each_year_of_item(const Session& session, int item_code,
                       const std::function<void(const ItemInYear&)>& visit);

/// Runs the reads of a history. A failed one ends them and is shown in the name of `history`; the entry goes
/// on.
void read_history(const Session& session, const QString& history, const std::function<void()>& reads);

} // namespace stock
