#include "notes/ui/screens.h"

#include "dispatch/screens.h"
#include "notes/ui/note_window.h"

namespace notes {

void add_screens(dispatch::Screens& screens) { screens.add("frmCnDnFromComp_Ent", frmcndnfromcomp_ent); }

} // namespace notes
