/*
 * Pictures the item master twice over: first through its list, order, merge and detail windows,
 * then with the optional fields switched on. The second test writes its settings straight to the
 * tables and opens the same item once for each value of pack_master.
 */
#include "db/connection.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, Items) {
    open("PRODUCT_ENTRY");
    shot("masters-item-idle");
    press("Alt+E Down Down");
    shot("masters-item-list");
    press("Alt+T");
    shot("masters-item-order-setting");
    press("Esc");
    press("Ctrl+M", [&] { shot("masters-item-merge"); });
    press("Enter");
    shot("masters-item-editing");
    press("Ctrl+M", [&] {
        type("Store below 25 degrees\nKeep dry");
        shot("masters-item-more-detail");
    });
    press("Enter Enter");
    shot("masters-item-company");
}

TEST_F(Tour, ItemWithEveryOption) {
    // Besides the switches, the script gives items second and third units with case sizes of 10
    // and 200, and ties pack SMALL to items; LARGE is added but tied to none.
    session.db().exec_script(
        "UPDATE ask_field SET ask_prod_print_name = 'Y', ask_prd_alias = 'Y', ask_prd_cd = 'Y', "
        "ask_2nd_itemgrp = 'Y', ask_sec_unit = 'Y', ask_prd_loc = 'Y', ask_prod_order = 'Y', "
        "ask_prd_type = 'Y', ask_serial = 'Y';\n"
        "UPDATE ac_dbf SET tag_item = 'Y', barcode = 'Y', ask_third_unit = 'Y', ask_composition = 'Y';\n"
        "INSERT INTO city (city_name, city_type) VALUES ('A1', 'RACK');\n"
        "UPDATE product1 SET unit_code2 = 3, casesize = '10', unit_code3 = 4, casesize3 = '200';\n"
        "INSERT INTO mfg (ent_type, mfg_name) VALUES ('P', 'SMALL'), ('P', 'LARGE');\n"
        "INSERT INTO prod_pack (item_code, pack_code) SELECT item_code, mfg_code FROM product1, mfg "
        "WHERE grp_prod = 'P' AND mfg_name = 'SMALL';\n");
    for (const auto& [pack_master, name] :
         {std::pair{'N', "masters-item-every-option"}, {'Y', "masters-item-garment"}}) {
        session.db().exec("UPDATE compinfo SET pack_master = ?", {pack_master});
        // Comes after the update and before the window opens, so each pass starts from its own
        // pack_master.
        session.create_master();
        open({"PRODUCT_ENTRY", session.db().value<QString>("SELECT MAX(item_code) FROM product1")});
        shot(name);
        window()->exit();
    }
}

} // namespace
