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

/// The item in the open year and in each year before it, for as long as it was there and the year's data can
/// be reached.
std::vector<ItemInYear> years_of_item(const Session& session, int item_code);

/// A stored expiry as the lists show it: "122027" is "12/2027".
QString slashed_expiry(QString exp_dt);

} // namespace stock
