/*
 * Shows a short text, at times with a progress bar, at the top right of the application in three
 * ways: for a set time, until a key or click, or while a long job reports. All three draw through
 * `display`, which sets an application-wide event filter, and end in `clear`, which takes it off
 * again and resets the clocks. The timer ends a notice or a job; `wait_for_key` stops it and runs
 * a nested event loop, which the filter or `clear` quits.
 */
#include "framework/wait_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProgressBar>
#include <QScreen>

#include "framework/fields.h"
#include "framework/theme.h"

namespace ui {
namespace {

using namespace std::chrono_literals;

constexpr auto notice_time = 4s;
/// Timers run only between jobs, so this long after its last report a job is over.
constexpr auto job_over_time = 150ms;
constexpr qint64 quiet_milliseconds = 200;
constexpr qint64 frame_milliseconds = 50;
constexpr int bar_steps = 1000;

// Relies on Qt numbering Shift, Control, Meta, Alt and the three lock keys in one unbroken run.
bool is_modifier(int key) { return key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock; }

/// The menu bar of the main window, when it shows one.
const QWidget* menu_of(const QWidget* window) {
    const auto* framed = qobject_cast<const QMainWindow*>(window);
    const QWidget* menu = framed ? framed->menuWidget() : nullptr;
    return menu && menu->isVisible() ? menu : nullptr;
}

/// The right end of the menu bar is empty, while the banner and the heading bands below it carry the date and
/// the titles that a notice must not hide.
QPoint top_right_place(QSize size) {
    constexpr int margin = 12;
    const QWidget* main = nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() != Qt::Window)
            continue;
        if (const QWidget* menu = menu_of(window)) {
            const QRect row(menu->mapToGlobal(QPoint()), menu->size());
            // Centres the notice on the menu row but never above its top: for a row at 100 that is
            // 24 high the centre is 111, so a height of 20 gives 101, while 30 would give 96 and
            // is held at 100.
            return {window->geometry().right() - margin - size.width(),
                    std::max(row.top(), row.center().y() - size.height() / 2)};
        }
        main = main ? main : window;
    }
    const QRect area = main ? main->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
    return area.topRight() + QPoint(-margin - size.width(), margin);
}

} // namespace

WaitWindow::WaitWindow()
    : Floating("waitWindow", nullptr), text_(value_label("lblNotice")), bar_(new QProgressBar) {
    bar_->setTextVisible(false);
    bar_->setRange(0, bar_steps);
    bar_->setFixedHeight(6);
    bar_->setMinimumWidth(260);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 3, 16, 3);
    // Ties the window's size to its contents, so that it follows each new text.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(text_);
    column->addWidget(bar_);
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &WaitWindow::clear);
}

void WaitWindow::display(const QString& text) {
    setPalette(theme().attention.palette());
    text_->setText(text.trimmed());
    // The layout must settle before `size()` is read, or the place would be worked out from the
    // previous text's size.
    layout()->activate();
    move(top_right_place(size()));
    show();
    raise();
    qApp->installEventFilter(this);
    // Gets the window on the screen while a job keeps the main event loop from running. Keys and
    // clicks stay queued, so no user action starts in the middle of the job.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void WaitWindow::notice(const QString& text) {
    bar_->hide();
    expiry_.start(notice_time);
    display(text);
}

QString WaitWindow::wait_for_key(const QString& text) {
    notice(text);
    expiry_.stop();
    key_.clear();
    QEventLoop loop;
    waiting_ = &loop;
    // `display` has processed events, so the window may already be hidden; a loop started then
    // would have nothing to quit it.
    if (isVisible())
        loop.exec();
    waiting_ = nullptr;
    clear();
    return key_;
}

void WaitWindow::progress(const QString& text, qint64 done, qint64 total) {
    if (since_paint_.isValid() && since_paint_.elapsed() < frame_milliseconds)
        return;
    since_paint_.start();
    if (!since_start_.isValid())
        since_start_.start();
    // A step of unknown length may not report again before it ends.
    if (total <= 0 || since_start_.elapsed() >= quiet_milliseconds) {
        // A timer that fell due would otherwise fire while `display` processes events, and hide
        // the window in the middle of the job.
        expiry_.stop();
        bar_->setVisible(total > 0);
        // 30 of 120 gives 250 of the bar's 1000 steps; a `done` beyond `total` stays at the full
        // bar.
        if (total > 0)
            bar_->setValue(static_cast<int>(std::min(done, total) * bar_steps / total));
        display(text);
    }
    // Started for work that is still hidden too, so that `clear` resets `since_start_` and the
    // next job gets a quiet time of its own.
    expiry_.start(job_over_time);
}

void WaitWindow::clear() {
    expiry_.stop();
    since_start_.invalidate();
    since_paint_.invalidate();
    qApp->removeEventFilter(this);
    hide();
    // Without the filter no key could end the wait.
    if (waiting_)
        waiting_->quit();
}

bool WaitWindow::eventFilter(QObject*, QEvent* event) {
    // An accepted override makes Qt deliver the key as an ordinary press instead of running a
    // shortcut, so it reaches the check below.
    if (waiting_ && event->type() == QEvent::ShortcutOverride)
        event->accept();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return false;
    // A plain notice goes away, but the key or click still does its work; one that ends a wait is
    // swallowed.
    if (!waiting_) {
        clear();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& press = *static_cast<QKeyEvent*>(event);
        if (is_modifier(press.key()))
            return false;
        key_ = press.text();
    }
    waiting_->quit();
    return true;
}

} // namespace ui
