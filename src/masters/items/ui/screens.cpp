/*
 * Registers three screen names with the functions that open the item, company and discount
 * windows, so that they can be opened by name.
 */
#include "masters/items/ui/screens.h"

#include "masters/items/ui/companies/company_window.h"
#include "masters/items/ui/discounts/discount_window.h"
#include "masters/items/ui/item_window.h"

namespace masters {

void add_item_screens(dispatch::Screens& screens) {
    screens.add("FRMitem", open_item_window);
    screens.add("frmComp_Ent", open_company_master);
    screens.add("frmDis_Set", open_discount_setting);
}

} // namespace masters
