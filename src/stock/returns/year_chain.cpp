/*
 * Walks an item back through the yearly databases, one visit a year, and turns a database error in
 * a history read into a warning.
 */
#include "stock/returns/year_chain.h"

#include "session/connections.h"
#include "session/session.h"

#include <set>

namespace stock {

void each_year_of_item(const Session& session, int item_code,
                       const std::function<void(const ItemInYear&)>& visit) {
    std::set<int> visited;
    ItemInYear year{&session.db(), session.ccode(), 0, item_code};
    while (year.db) {
        year.backcode =
            session.master().value<int>("SELECT backcode FROM compinfo WHERE ccode = ?", {year.ccode});
        visit(year);
        visited.insert(year.ccode);
        // An item can have another code in each year's database, so the code for the year before
        // is read from this one.
        const int earlier_code =
            year.db->value<int>("SELECT l_y_code FROM product1 WHERE item_code = ?", {year.item_code});
        // The visited years end the walk when the links between years form a ring.
        if (year.backcode == 0 || earlier_code == 0 || visited.contains(year.backcode))
            break;
        year = {session.connections().connect_to_backyr(year.backcode), year.backcode, 0, earlier_code};
    }
}

void read_history(const Session& session, const QString& history, const std::function<void()>& reads) {
    try {
        // Only a db::Error is caught; other exceptions reach the caller.
        reads();
    } catch (const db::Error& error) {
        session.prompter().message(
            error.message() + " Error in Class:" + history + " of gr_damage_from_party", Icon::warning);
    }
}

} // namespace stock
