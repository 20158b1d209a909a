/*
 * Registers the import window and the export window as screens.
 */
#include "transfer/ui/screens.h"

namespace transfer {

void add_screens(dispatch::Screens& screens) {
    add_import_screens(screens);
    add_export_screens(screens);
}

} // namespace transfer
