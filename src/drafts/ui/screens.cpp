#include "drafts/ui/screens.h"

#include "dispatch/screens.h"
#include "drafts/ui/payment_window.h"

namespace drafts {

void add_screens(dispatch::Screens& screens) { screens.add("frmDraft", frmdraft); }

} // namespace drafts
