#include "stock/returns/year_chain.h"

#include "session/connections.h"
#include "session/session.h"

namespace stock {

std::vector<ItemInYear> years_of_item(const Session& session, int item_code) {
    std::vector<ItemInYear> years;
    ItemInYear year{&session.db(), session.ccode(), 0, item_code};
    while (year.db) {
        year.backcode =
            session.master().value<int>("SELECT backcode FROM compinfo WHERE ccode = ?", {year.ccode});
        years.push_back(year);
        const int earlier_code =
            year.db->value<int>("SELECT l_y_code FROM product1 WHERE item_code = ?", {year.item_code});
        const bool runs_in_a_circle = std::ranges::count(years, year.backcode, &ItemInYear::ccode) > 0;
        if (year.backcode == 0 || earlier_code == 0 || runs_in_a_circle)
            break;
        year = {session.connections().connect_to_backyr(year.backcode), year.backcode, 0, earlier_code};
    }
    return years;
}

QString slashed_expiry(QString exp_dt) { return exp_dt.size() > 2 ? exp_dt.insert(2, '/') : exp_dt; }

} // namespace stock
