#include "admin/ui/screens.h"

#include "admin/ui/backup_window.h"
#include "admin/ui/clear_data_window.h"
#include "admin/ui/new_company_window.h"
#include "admin/ui/year_change_window.h"
#include "dispatch/screens.h"

namespace admin {

void add_screens(dispatch::Screens& screens) {
    const auto add = [&](const QString& screen, void (*open)(Session&)) {
        screens.add(screen, [open](const dispatch::Opening& opening) { open(opening.session); });
    };
    add("frmchgfinyr", frmchgfinyr);
    add("frmcleardata", frmcleardata);
    add("frmcreate_comp", frmcreate_comp);
    screens.add("FRMBKUP", open_backup);
    add_carry_screens(screens);
}

} // namespace admin
