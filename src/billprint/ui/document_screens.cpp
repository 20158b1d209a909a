#include "billprint/ui/windows.h"
#include "dispatch/screens.h"

namespace billprint {

void add_document_screens(dispatch::Screens& screens) {
    screens.add("frmpartybills", frmpartybills);
    screens.add("frmquotation", frmquotation);
    screens.add("frmchqsetup", frmchqsetup);
    screens.add("frmchqbank", frmchqbank);
    screens.add("FRMCHQPRINTCRT", frmchqprintcrt);
}

} // namespace billprint
