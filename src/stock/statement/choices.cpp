/*
 * Reads the lists that a statement can be chosen from and turns the ticked entries into the lists
 * of the options.
 */
#include "stock/statement/choices.h"

#include "db/connection.h"
#include "stock/statement/chosen_items.h"

namespace stock {

Choices Choices::read(db::Connection& db) {
    // These parts are joined into the SQL text and not bound, so they must stay literals, as in
    // the calls below.
    const auto named = [&](const std::string& code, const std::string& name, const std::string& from) {
        return db.all<ListEntry>("SELECT " + code + " AS compcode, " + name + " AS compname FROM " + from +
                                 " ORDER BY compname");
    };
    const auto rates = [&](bool is_gst) {
        return db.all<Decimal>(
            "SELECT DISTINCT tax_per FROM tax_slab WHERE IF(is_gst = 'Y', 'Y', 'N') = ? ORDER BY tax_per",
            {is_gst});
    };
    return {db.all<ListEntry>(R"(
                SELECT item_code AS compcode, item_name AS compname, grp_prod = 'G' AS is_group FROM product1
                WHERE grp_prod IN ('G', 'P') AND under = 0 ORDER BY item_name, item_code)"),
            named("mfg_code", "mfg_name", "mfg WHERE ent_type = 'G'"),
            named("godown_no", "godown_nm", "godown"), rates(true), rates(false)};
}

void choose_entries(db::Connection& db, const std::vector<ListEntry>& ticked, StatementOptions& options) {
    // Ticked second groups narrow the items by under2, but an item still needs a company entry to
    // be chosen, hence all companies.
    if (options.group_type == GroupType::SecondGroup) {
        options.companies = all_companies(db);
        options.second_groups = ticked;
    } else {
        options.companies = CompanyTree(db).with_divisions(ticked);
    }
    // The ticked entries go in as they came, since prepare_item_list adds the divisions itself.
    if (options.group_type == GroupType::ItemList)
        options.item_list = prepare_item_list(db, ticked);
}

} // namespace stock
