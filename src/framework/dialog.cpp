/*
 * Lays a form over a window and holds the caller in `exec` until the dialog is accepted or
 * dismissed. `exec` runs an event loop of its own; `accept`, `dismiss` and closing the window hide
 * the dialog and quit that loop. Only `accept` sets `accepted_`, which `exec` returns.
 */
#include "framework/form.h"
#include "framework/veil.h"
#include "framework/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace ui {
namespace {

/// A dialog that takes all the height it gets stays between the menu and the status bar, as screens do.
QRect room_in(const QWidget& main, Extent extent) {
    const auto* workspace = extent == Extent::Card ? nullptr : main.findChild<Workspace*>();
    return workspace ? QRect(workspace->mapToGlobal(QPoint()), workspace->size()) : main.geometry();
}

} // namespace

Dialog::Dialog(Session& session, const FormSpec& spec, QWidget* over) : Dialog(&session, spec, over) {}

Dialog::Dialog(Session* session, const FormSpec& spec, QWidget* over)
    : Form(session, spec, nullptr), over_(over) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
}

void Dialog::centre_on(const QWidget* window) {
    const QWidget* main = window;
    // A dialog opened over other dialogs is placed by the window beneath them all.
    while (qobject_cast<const Dialog*>(main) && static_cast<const Dialog*>(main)->over_)
        main = static_cast<const Dialog*>(main)->over_->window();
    const bool framed = main && !qobject_cast<const Dialog*>(main);
    const QRect area = framed ? room_in(*main, extent()) : screen()->availableGeometry();
    // A size set explicitly goes before the size hint.
    const QSize wanted = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    setGeometry(frame_in(area, extent(), wanted));
}

bool Dialog::exec() {
    const QPointer<QWidget> active = QApplication::activeWindow();
    if (!over_)
        over_ = active;
    centre_on(over_ ? over_->window() : nullptr);
    QPointer<Veil> veil;
    if (over_) {
        veil = new Veil(over_->window());
        veil->show();
        // The native window must exist before `windowHandle` can return it.
        create();
        windowHandle()->setTransientParent(over_->window()->windowHandle());
    }
    QEventLoop loop;
    loop_ = &loop;
    accepted_ = false;
    if (!focusWidget())
        chain().focus_first();
    if (auto* proposal = qobject_cast<QLineEdit*>(focusWidget()))
        proposal->selectAll();
    show();
    bring_forward(this);
    activate();
    // `activate` may already have dismissed the dialog. The quit then came before the loop ran and
    // would be lost, leaving this call waiting for ever.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    hide();
    delete veil;
    if (active && active->isVisible())
        bring_forward(active);
    return accepted_;
}

void Dialog::accept() {
    accepted_ = true;
    dismiss();
}

void Dialog::dismiss() {
    hide();
    if (loop_)
        loop_->quit();
}

void Dialog::closeEvent(QCloseEvent* event) {
    event->accept();
    dismiss();
}

} // namespace ui
