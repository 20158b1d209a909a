/*
 * Reads the lists of item groups from `mfg` and `product1`, sorted by the server by name and then
 * code.
 */
#include "session/group_lists.h"

#include "db/connection.h"

DB_ROW(SecondGroup, mfg_name, mfg_code)
DB_ROW(ProductGroup, comp_name, comp_nm_cd, compcode)

std::vector<SecondGroup> create_2ndgroup(db::Connection& db) {
    auto groups = db.all<SecondGroup>(
        "SELECT LEFT(mfg_name, 15) AS mfg_name, mfg_code FROM mfg WHERE ent_type = 'G' ORDER BY 1, 2");
    groups.insert(groups.begin(), SecondGroup{});
    return groups;
}

std::vector<ProductGroup> create_company_sale(db::Connection& db, int compcode, bool by_second_group) {
    // `compcode` has no effect on this list.
    if (by_second_group) {
        return db.all<ProductGroup>(
            "SELECT mfg_name AS comp_name, user_code AS comp_nm_cd, mfg_code AS compcode "
            "FROM mfg WHERE ent_type = 'G' ORDER BY 1, 3");
    }
    // With `compcode` 0 the test `0 IN (0, under)` holds for every group; with 7 it holds only
    // where `under` is 7. Each half of the UNION binds its own copy.
    return db.all<ProductGroup>(
        "SELECT item_name AS comp_name, packsize AS comp_nm_cd, item_code AS compcode "
        "FROM product1 WHERE grp_prod = 'G' AND ? IN (0, under) "
        "UNION SELECT alias_name, packsize, item_code "
        "FROM product1 WHERE grp_prod = 'G' AND ? IN (0, under) AND alias_name <> '' "
        "ORDER BY 1, 3",
        {compcode, compcode});
}
