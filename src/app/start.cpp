#include "app/start.h"

#include "app/screens.h"
#include "framework/form.h"
#include "session/database_server.h"
#include "session/registry.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/ui/main_window.h"
#include "shell/ui/settings_window.h"
#include "shell/work_folder.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

using namespace std::chrono_literals;

namespace app {
namespace {

/// The editor opens on the last good copy of the settings, so that saving mends the table for the next start.
void refuse_damaged_settings(Session& session) {
    session.prompter().stop("Unable To Open SETTING File\n\nApplication Will Be Closed");
    shell::frmdatasetting(session);
}

/// Takes the work folder over from the last run; false, after a message, when it is not ours to take.
bool env(Session& session, shell::WorkFolder& work_folder) {
    if (!work_folder.my_instance()) {
        session.prompter().show({.text = "Already Opened !", .icon = Icon::stop, .timeout = 1s});
        return false;
    }
    work_folder.start_afresh(session.registry());
    return true;
}

void come_forward(QWidget& window) {
    window.showMaximized();
    ui::bring_forward(&window);
}

void offer_companies(Session& session, const shell::WorkFolder& work_folder) {
    if (work_folder.init_error())
        session.prompter().stop("Problem In Creating Files\nGo To Tools-Setting-Change Paths Section");
    else
        session.menu_prog({"COMP_SELECT"});
}

} // namespace

int run(Prompter& prompter) {
    Settings settings(platform::program_folder());
    QDir::setCurrent(settings.prog_path());
    DatabaseServer server(settings);
    Session session(settings, prompter, [&] { return server.endpoint(); });
    // Windows keep what was typed; the user is told why nothing can be saved any more.
    server.when_given_up([&](const QString& text) { session.prompter().stop(text); });
    ui::apply_theme(session);
    if (settings.is_damaged()) {
        refuse_damaged_settings(session);
        return EXIT_FAILURE;
    }
    shell::WorkFolder work_folder(settings);
    if (!env(session, work_folder))
        return EXIT_FAILURE;

    dispatch::Screens screens;
    wire(session, screens);
    shell::MainWindow window(session, screens);
    QObject::connect(&window, &shell::MainWindow::ended, [] { QCoreApplication::exit(); });
    work_folder.on_ddezoom([&] { come_forward(window); });
    window.setGeometry(window.screen()->availableGeometry());
    come_forward(window);

    // The pause lets the window be painted before the database server is waited for.
    QTimer::singleShot(300ms, &window, [&] { offer_companies(session, work_folder); });
    return QApplication::exec();
}

} // namespace app
