/*
 * Drives a session's windows by sending key and mouse events to the widget that has the keyboard
 * or bears a given name, then letting posted events run so that a test reads the settled state. An
 * application-wide event filter numbers windows as they are shown, which gives their stacking
 * order. For a modal dialog it also schedules the queued steps, which run inside the dialog's own
 * loop while the call that opened it still waits. Errors in those steps become test failures
 * instead of passing through that loop.
 */
#include "support/windows/window_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <iostream>

#include "dispatch/dispatcher.h"
#include "session/session.h"

namespace {

constexpr QSize screen_size(1366, 768);
constexpr char shown_at_property[] = "shownAt";

// An open popup, such as a menu or a drop-down list, takes the keys ahead of the focused widget.
QWidget* keyboard_owner() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* owner = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!owner)
        throw std::runtime_error("no window has the keyboard");
    return owner;
}

// The receiver is looked up anew for each stroke, since the stroke before may have moved the focus
// or opened a window.
void strike(Qt::Key key, Qt::KeyboardModifiers held, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, keyboard_owner(), key, text, held);
    WindowDriver::settle();
}

void without_platform_complaints(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

/// The windows in view, in the order in which they were shown.
QWidgetList stacked_windows() {
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
    // Qt promises no order for its top-level widgets, hence the sort by the number that
    // `eventFilter` gives at each showing. A window shown again moves to the end.
    std::ranges::sort(windows, {},
                      [](const QWidget* window) { return window->property(shown_at_property).toInt(); });
    return windows;
}

} // namespace

WindowDriver::WindowDriver(Session& session) {
    // `recorded` copies the earlier hook before the assignment replaces it, so a command is first
    // recorded and then dispatched. The session must already have a hook, because calling an empty
    // function throws.
    menu_prog_ = session.hooks.menu_prog = [this, &session,
                                            recorded = session.hooks.menu_prog](const Command& command) {
        recorded(command);
        dispatch::menu_prog(session, screens, command);
    };
    session.hooks.open_window = [this, &session](const QString& screen, const Argument& argument) {
        screens.open({.session = session, .screen = screen, .arguments = {argument}});
    };
    screens.set_stand_in(
        [this](const dispatch::Opening& opening) { unbuilt.emplace_back(opening).row.reset(); });
    qInstallMessageHandler(without_platform_complaints);
    // Installed before the first frame is shown, so that the frame too gets a number and is
    // painted beneath windows opened later.
    qApp->installEventFilter(this);
    work_in([&] {
        auto bare = std::make_unique<QMainWindow>();
        bare->setCentralWidget(new ui::Workspace(session));
        return bare;
    });
}

void WindowDriver::work_in(const std::function<std::unique_ptr<QMainWindow>()>& make_frame) {
    frame_.reset(); // a session has one workspace at a time
    frame_ = make_frame();
    workspace_ = frame_->findChild<ui::Workspace*>();
    frame_->setGeometry({QPoint(), screen_size});
    frame_->show();
    ui::bring_forward(frame_.get());
    settle();
}

WindowDriver::~WindowDriver() {
    // Steps left over after another failure may only be its consequence, so they are not reported
    // as well.
    if (!testing::Test::HasFailure()) {
        EXPECT_TRUE(dialog_steps_.empty()) << "an expected dialog never opened";
    }
}

// `processEvents` called outside a running event loop leaves deferred deletions pending, so they
// are sent separately at the end.
void WindowDriver::settle() {
    // One event may post another: a layout, a deferred list, a deletion.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // A dialog runs a loop of its own, inside which nothing may be deleted; a modal window does not.
    if (!QApplication::activeModalWidget() || qobject_cast<ui::Window*>(QApplication::activeModalWidget()))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowDriver::open(const Command& command) {
    menu_prog_(command);
    settle();
}

ui::Form& WindowDriver::form() const {
    if (auto* dialog = qobject_cast<ui::Form*>(QApplication::activeModalWidget()))
        return *dialog;
    if (!window() || !window()->top_form())
        throw std::runtime_error("no form is open");
    return *window()->top_form();
}

void WindowDriver::press(const QString& keys) {
    for (QString name : keys.split(' ', Qt::SkipEmptyParts)) {
        // Qt's "Enter" is the key of the number pad, and a shifted Tab arrives as Backtab, so both
        // names are replaced before parsing.
        const QKeyCombination keystroke =
            QKeySequence(name.replace("Enter", "Return").replace("Shift+Tab", "Shift+Backtab"))[0];
        if (keystroke.key() == Qt::Key_unknown)
            throw std::runtime_error("no key is named " + name.toStdString());
        // Only plain printable keys carry text: "Y" is sent with the text "y", while "F5" and
        // "Ctrl+P" carry none.
        const bool prints = keystroke.key() <= Qt::Key_AsciiTilde && !keystroke.keyboardModifiers();
        strike(keystroke.key(), keystroke.keyboardModifiers(),
               prints ? QString(QChar(keystroke.key())).toLower() : QString());
    }
}

void WindowDriver::press(const QString& keys, Steps in_dialog) {
    // The steps go ahead of those already queued. With one queued, the push makes two: a dialog
    // that opens takes one, and 1 <= 1 returns. If two remain, no dialog opened, and the steps are
    // withdrawn so that a later dialog does not run them.
    const size_t queued = dialog_steps_.size();
    dialog_steps_.push_front(std::move(in_dialog));
    press(keys);
    if (dialog_steps_.size() <= queued)
        return;
    ADD_FAILURE() << keys.toStdString() << " opened no dialog";
    dialog_steps_.pop_front();
}

void WindowDriver::type(const QString& text) {
    for (const QChar letter : text) {
        if (letter == '\n' || letter == '\t')
            press(letter == '\n' ? "Enter" : "Tab");
        else
            strike(static_cast<Qt::Key>(letter.toUpper().unicode()), Qt::NoModifier, letter);
    }
}

void WindowDriver::click(const QString& name, Qt::MouseButton button) {
    QWidget* target = &find(name);
    if (!target->isVisible())
        throw std::runtime_error(name.toStdString() + " is not in view");
    // A scroll area, such as a grid, receives its mouse events on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    // Close to the left edge, because a check box does not answer clicks in the empty space after
    // its caption. A control of 200x20 is clicked at (8, 10), one of 10x20 at (5, 10).
    const QPoint place(std::min(8, target->width() / 2), target->height() / 2);
    QTest::mouseClick(target, button, {}, place);
    // A simulated click brings no context menu event of its own, so it is sent separately.
    if (button == Qt::RightButton) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, place, target->mapToGlobal(place));
        QApplication::sendEvent(target, &menu);
    }
    settle();
}

void WindowDriver::click_cell(const QString& grid, int line, int column) {
    auto& view = find<ui::GridView>(grid);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cell_rect(line, column).center());
    settle();
}

QString WindowDriver::tip_of_cell(const QString& grid, int line, int column) {
    auto& view = find<ui::GridView>(grid);
    const QPoint at = view.cell_rect(line, column).center();
    QHelpEvent rest(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &rest);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    // `hideText` works after a short delay. Without the wait the next call could take this tip for
    // its own.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        ADD_FAILURE() << "the tool tip stays";
    return tip;
}

QWidget* WindowDriver::find_widget(const QString& name) const {
    QWidget* best = nullptr;
    // A visible, enabled widget ranks 4, a visible disabled one 3, a hidden enabled one 2, a
    // hidden disabled one 1, and none at all 0. On a tie the later one wins, which prefers the
    // window shown last.
    const auto rank = [](const QWidget* widget) {
        return widget ? 1 + 2 * widget->isVisible() + widget->isEnabled() : 0;
    };
    for (QWidget* top : stacked_windows())
        for (QWidget* widget : top->findChildren<QWidget*>() + QWidgetList{top})
            if (widget->objectName().compare(name, Qt::CaseInsensitive) == 0 && rank(widget) >= rank(best))
                best = widget;
    return best;
}

bool WindowDriver::shows(const QString& name) const {
    const QWidget* widget = find_widget(name);
    return widget && widget->isVisible();
}

QString WindowDriver::focused() const {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

QString WindowDriver::text_of(const QString& name) const {
    const QWidget& widget = find(name);
    // A widget that lacks the property gives an empty text, not an error.
    return widget.property(qobject_cast<const QComboBox*>(&widget) ? "currentText" : "text").toString();
}

QStringList WindowDriver::lines_of(const QString& grid) const {
    const auto& view = find<ui::GridView>(grid);
    QStringList lines;
    for (int line = 0; line < view.line_count(); ++line) {
        QStringList cells;
        // Hidden columns are left out, so later ones move up: with column 1 hidden, grid column 2
        // becomes the second cell.
        for (int column = 0; column < view.column_count(); ++column)
            if (!view.column(column).has(ui::Hidden))
                cells << (view.cell(line, column) == ui::Cell(true) ? "x"
                                                                    : view.text(line, column).trimmed());
        lines << cells.join('|');
    }
    return lines;
}

QStringList WindowDriver::cells_of(const QString& grid, const QString& prefix,
                                   const std::vector<int>& columns) const {
    QStringList chosen;
    for (const QString& line : lines_of(grid)) {
        const QStringList cells = line.split('|');
        if (!cells.value(0).startsWith(prefix))
            continue;
        QStringList picked;
        for (const int column : columns)
            picked << cells.value(column);
        chosen << picked.join('|');
    }
    return chosen;
}

QImage WindowDriver::screenshot() {
    settle();
    QImage picture(screen_size, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (QWidget* window : stacked_windows()) {
        // Positions are taken relative to the frame: with the frame at (10, 10), a dialog at (300,
        // 200) is drawn at (290, 190).
        const QPoint corner = window->geometry().topLeft() - frame_->geometry().topLeft();
        // A window with a mask is painted only within its shape, so what lies behind its cut-away
        // parts stays in the picture.
        const QRegion shape = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
        painter.setClipRegion(shape.translated(corner));
        painter.drawPixmap(corner, window->grab());
    }
    return picture;
}

bool WindowDriver::eventFilter(QObject* watched, QEvent* event) {
    auto* window = event->type() == QEvent::Show ? qobject_cast<QWidget*>(watched) : nullptr;
    if (!window || !window->isWindow())
        return false;
    window->setProperty(shown_at_property, ++windows_shown_);
    if (window->isModal() && !qobject_cast<ui::Window*>(window)) {
        // The show event comes before the dialog's loop runs, so the work waits for a timer that
        // fires in that loop. The pointer turns null if the dialog is deleted meanwhile.
        QTimer::singleShot(0, this, [this, dialog = QPointer(window)] {
            if (dialog && dialog->isVisible())
                work_dialog(dialog);
        });
    }
    // The event is never held back; the filter only watches.
    return false;
}

void WindowDriver::work_dialog(QWidget* dialog) {
    const QPointer<QWidget> alive = dialog;
    try {
        if (dialog_steps_.empty() && !other_dialogs_)
            throw std::runtime_error("unexpected dialog " + dialog->objectName().toStdString());
        Steps steps = other_dialogs_;
        // Queued steps go before those for other dialogs. They leave the queue before they run, so
        // a dialog opened by them gets the next in line.
        if (!dialog_steps_.empty()) {
            steps = std::move(dialog_steps_.front());
            dialog_steps_.pop_front();
        }
        settle();
        steps();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // The steps may have closed or even deleted the dialog. One still open is closed, as the call
    // that opened it would otherwise keep waiting.
    if (alive && alive->isVisible())
        alive->close();
}
