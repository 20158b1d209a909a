/*
 * Registers the payment windows with the dispatcher by command name, then has the registers add
 * their own screens after them.
 */
#include "drafts/ui/screens.h"

#include "dispatch/screens.h"
#include "drafts/receipts/ui/receipt_window.h"
#include "drafts/registers/ui/register_window.h"
#include "drafts/ui/payment_window.h"

namespace drafts {

void add_screens(dispatch::Screens& screens) {
    screens.add("frmDraft", frmdraft);
    screens.add("frmdraftfromparty", frmdraftfromparty);
    registers::add_screens(screens);
}

} // namespace drafts
