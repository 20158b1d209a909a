#include "shell/ui/screens.h"

#include "framework/window.h"
#include "messaging/update.h"
#include "session/registry.h"
#include "session/session.h"
#include "shell/menu_entries.h"
#include "shell/remote_support.h"
#include "shell/ui/calculator_window.h"
#include "shell/ui/company_windows.h"
#include "shell/ui/home_page.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/restore_window.h"
#include "shell/ui/settings_window.h"
#include "shell/ui/upkeep_window.h"
#include "shell/ui/user_window.h"

#include <QApplication>
#include <QLabel>

namespace shell {
namespace {

/// What a command opens whose screen the program does not have.
class StandIn : public ui::Window {
public:
    explicit StandIn(const dispatch::Opening& opening) : Window(opening) {
        // The caption comes from the menu row when there is one, otherwise from the code of the
        // command; the fixed name is used when that is empty.
        const QString name = opening.row ? opening.row->prog_name().trimmed() : opening.code;
        ui::Form* form = add_form({"frmStandIn", name.isEmpty() ? "Dunmarrow" : name});
        form->add(new QLabel("This screen is not part of the program."));
        form->add_button(ui::cmdback, [this] { exit(); });
    }
};

/// A plain background travels faster to the helper's screen.
void call_support(Session& session) {
    // The home page is looked for in every top-level window, as only the session is at hand here.
    // The wallpaper goes before the support program starts.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* home = window->findChild<HomePage*>())
            home->set_wallpaper({});
    }
    start_teamviewer(session);
}

} // namespace

void add_screens(dispatch::Screens& screens) {
    const auto add = [&](const QString& screen, std::function<void(Session&)> open) {
        // `open` is copied into the stored function, because the parameter is gone by the time the
        // screen is opened.
        screens.add(screen, [open](const dispatch::Opening& opening) { open(opening.session); });
    };
    screens.set_stand_in(ui::open<StandIn>);
    // The entries are filtered when the window opens, not now, so screens added later count too.
    // This is why `screens` must outlive the stored function.
    add("FRMSELECTCOMP",
        [&screens](Session& session) { frmselectcomp(session, on_offer(screens, menu_entries())); });
    add("SETPASS_NEW", [](Session& session) { setpass(session, UserMode::new_user); });
    add("SETPASS_EDIT", [](Session& session) { setpass(session, UserMode::change_password); });
    add("FRMRES", frmres);
    // The editor returns true after Save&Exit, and the program is then ended. After a plain Save
    // or Exit it goes on.
    add("frmdatasetting", [](Session& session) {
        if (frmdatasetting(session))
            session.hooks.force_end();
    });
    add("FRMUPKEEP", frmupkeep);
    add("FRMCALC", frmcalc);
    add("START_TEAMVIEWER", call_support);
    add("CHECK_UPDATE",
        [](Session& session) { messaging::check_update(session, messaging::UpdateRun::Manual); });
}

} // namespace shell
