#include "shell/ui/main_window.h"

#include "framework/window.h"
#include "session/registry.h"
#include "session/session.h"
#include "shell/company.h"
#include "shell/menu_entries.h"
#include "shell/ui/home_page.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/status_strip.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>

namespace shell {

MainWindow::MainWindow(Session& session, const dispatch::Screens& screens)
    : session_(session), screens_(screens) {
    setObjectName("FRMMAIN");
    setWindowTitle("Dunmarrow  (No Company Selectd) Version ver.-" + QCoreApplication::applicationVersion());
    auto* workspace = new ui::Workspace(session);
    auto* home = new HomePage(session);
    workspace->set_home(home);
    auto* menu = new MainMenu(session, screens);
    setMenuBar(menu);

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(workspace, 1);
    column->addWidget(new StatusStrip(session, *workspace));

    connect(menu, &MainMenu::exit_requested, this, &QWidget::close);
    connect(menu, &MainMenu::keyboard_released, this, [workspace, home] {
        if (ui::Window* window = workspace->active_window())
            window->activate();
        else
            home->setFocus();
    });
    connect(&session, &Session::company_changed, this, &MainWindow::show_caption);
    if (session.is_company_open())
        show_caption();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    // After a forced end the open windows go with the workspace, which the strip must not look at any more.
    delete findChild<StatusStrip*>();
}

void MainWindow::show_caption() {
    setWindowTitle(session_.is_company_open() ? company_caption(session_) : "No Company Selected");
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(end(session_));
    if (event->isAccepted())
        emit ended();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    return event->type() == QEvent::KeyPress && watched->isWidgetType() &&
           common_key(static_cast<QKeyEvent*>(event)->keyCombination());
}

/// The calculator works everywhere. The other keys belong to the open windows while there are any, and a key
/// whose screen the program lacks does nothing, as its menu entry is not shown.
bool MainWindow::common_key(QKeyCombination key) {
    const bool in_dialog = QApplication::activeModalWidget() != nullptr;
    const bool free = !in_dialog && session_.registry().is_empty();
    const auto opens = [this](const char* screen) {
        return [this, screen] { session_.open_window(screen); };
    };
    const struct {
        QKeyCombination key;
        bool works;
        std::function<void()> action;
    } bindings[] = {
        {Qt::Key_F2, free && session_.is_company_open() && screens_.has(year_change), opens(year_change)},
        {Qt::Key_F4, free,
         [this] {
             session_.menu_prog({"DATA_PATH", ""});
         }},
        {Qt::Key_F10, true, opens("FRMCALC")},
        {Qt::Key_F11, free && screens_.has("FRMTRAN_LOCK"), opens("FRMTRAN_LOCK")},
        {Qt::Key_F12, free, [this] { bill_chal(session_); }},
        {Qt::CTRL | Qt::Key_F12, !in_dialog, [this] { close(); }},
    };
    for (const auto& binding : bindings) {
        if (binding.key == key && binding.works) {
            // An open menu would keep the keyboard from the window that the key opens.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            binding.action();
            return true;
        }
    }
    return false;
}

} // namespace shell
