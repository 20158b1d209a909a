/*
 * Ties six screen names to the functions that open their windows. The two head screens open
 * functions declared in other headers than the four small masters, and the spelling of the names
 * is irregular.
 */
#include "masters/accounts/ui/screens.h"

#include "masters/accounts/ui/head/account_window.h"
#include "masters/accounts/ui/head/dialogs.h"
#include "masters/accounts/ui/small_masters/windows.h"

namespace masters {

void add_account_screens(dispatch::Screens& screens) {
    screens.add("frmAcHead", frmachead);
    screens.add("frmAddPartyDetails", frmaddpartydetails);
    screens.add("frmCity", open_city_master);
    screens.add("frmDoc_Ent", open_doctor_master);
    screens.add("frmGrp_Ent", open_group_master);
    screens.add("FRMMR_RCPT_BOOK", open_receipt_book_master);
}

} // namespace masters
