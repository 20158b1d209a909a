/*
 * Sets up the Qt application and runs the program under a guard; the exit status stays a failure
 * unless the run returns.
 */
#include "app/start.h"
#include "framework/box_prompter.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Dunmarrow");
    QApplication::setApplicationVersion(DUNMARROW_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);

    ui::BoxPrompter prompter;
    int status = EXIT_FAILURE;
    guarded(prompter, [&] { status = app::run(prompter); });
    return status;
}
