/*
 * Keeps a screen's forms as a stack of layers in a window, and the open windows as a list in a
 * workspace whose last entry is in view. `show_form` and `open_over` push a layer and a form's
 * dismissal pops it; popping the last one ends the window. `show_window` hands a new window to
 * `activate`, which enters it in the workspace; `exit` takes it out and passes control to its
 * caller. Windows find the workspace through a property of the session, so it must exist before
 * they are built.
 */
#include "framework/window.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "framework/lifetime.h"
#include "framework/style.h"
#include "framework/veil.h"
#include "session/registry.h"
#include "session/session.h"

namespace ui {
namespace {

constexpr char workspace_property[] = "workspace";
constexpr char placed_size_property[] = "placedSize";

// Lays faint rounded shapes over each other, so that the shade is deepest at the card, where they
// all overlap. The shift of 3 drops it downwards: the widest reaches 14 to the sides, 11 above and
// 17 below.
void paint_shadow(QPainter& painter, const QRect& card) {
    constexpr int depth = 14;
    for (int spread = 1; spread <= depth; ++spread)
        draw_rounded(painter, card.adjusted(-spread, 3 - spread, spread, 3 + spread), QColor(0, 0, 0, 2), {},
                     spread);
}

} // namespace

Window::Window(const dispatch::Opening& opening, WindowOptions options)
    : session_(opening.session), row_(opening.row), called_by_(opening.called_by), veil_(new Veil(this)),
      modal_(options.modal) {
    if (modal_) {
        // A window of its own, so that the rest of the main window stays out of reach while it is open.
        setParent(session_.property(workspace_property).value<Workspace*>(),
                  Qt::Window | Qt::FramelessWindowHint);
        setWindowModality(Qt::ApplicationModal);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    apply_theme(session_);
    setObjectName(row_ ? row_->form_name() : opening.screen);
    veil_->hide();
    lasts_while_busy(this);
    if (row_)
        row_->on_activate([this] { activate(); });
}

Window::~Window() {
    // Forms that lose the focus as they go must not call back into what is already destroyed.
    for (Form* form : forms_)
        form->hide();
    // The row is shared and may outlive the window, while its callback holds a bare `this`. After
    // `exit` the row is already gone from here.
    if (row_)
        row_->on_activate({});
}

void Window::take(Form* form) {
    form->setParent(this);
    form->hide();
    // The filter watches the form's moves, because this window paints the form's shadow.
    form->installEventFilter(this);
    forms_.push_back(form);
    connect(form, &Form::dismissed, this, [this, form] { pop(form); });
}

void Window::show_form(Form* form) { push({form, true}); }

void Window::open_over(Form* form) { push({form, false}); }

void Window::push(Layer layer) {
    // With A, B and C open, showing B leaves A and B. A form that is not open is found at the end,
    // so nothing is erased.
    open_.erase(std::ranges::find(open_, layer.form, &Layer::form), open_.end());
    open_.push_back(layer);
    show_layers();
}

void Window::pop(const Form* form) {
    // A form that is not open changes nothing; without this test its dismissal could end a window
    // that has no layer yet.
    if (std::erase_if(open_, [&](const Layer& layer) { return layer.form == form; }) == 0)
        return;
    if (open_.empty())
        exit();
    else
        show_layers();
}

// Needs at least one open layer. What is in view starts at the last layer that hides others: with
// A and B shown by `show_form` and C by `open_over`, A is hidden and B lies dimmed under C.
void Window::show_layers() {
    std::vector<Form*> in_view;
    for (const Layer& layer : open_) {
        if (layer.hides_others)
            in_view.clear();
        in_view.push_back(layer.form);
    }
    for (Form* form : forms_)
        if (std::ranges::find(in_view, form) == in_view.end())
            form->hide();
    for (Form* form : in_view) {
        // Raised just before the top form, the veil ends up above the other forms and below that
        // one.
        if (form == top_form())
            veil_->raise();
        form->setEnabled(form == top_form());
        form->raise();
        form->show();
    }
    veil_->setVisible(in_view.size() > 1);
    place_forms(false);
    if (isVisible())
        top_form()->activate();
}

// A card that the user has dragged stays where it is until its size, or the window's, changes.
void Window::place_forms(bool recentre) {
    veil_->setGeometry(rect());
    for (const Layer& layer : open_) {
        const QRect frame = frame_in(rect(), layer.form->extent(), layer.form->sizeHint());
        // A form not yet placed has no stored size, which counts as a difference, so it gets its
        // first place here.
        if (recentre || layer.form->property(placed_size_property) != frame.size())
            layer.form->setGeometry(frame);
        layer.form->setProperty(placed_size_property, frame.size());
    }
    update();
}

bool Window::event(QEvent* event) {
    // A resize centres every open form anew; a layout request moves just those whose frame has
    // changed its size.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        place_forms(event->type() == QEvent::Resize);
    // A click beside a pop-up closes it; not one that lands while a dialog is open over the window.
    if (event->type() == QEvent::MouseButtonPress && top_form() && top_form()->pops_up() &&
        !lies_under_modal(this))
        top_form()->dismiss();
    if (event->type() == QEvent::Close)
        exit();
    return QWidget::event(event);
}

bool Window::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move)
        update();
    return false;
}

void Window::paintEvent(QPaintEvent*) {
    const Scheme& colours = theme().plain;
    QPainter painter(this);
    painter.fillRect(rect(), blend(colours.form.back, colours.band.strip, 14));
    for (const Form* form : forms_)
        if (form->isVisible() && form->extent() != Extent::Full)
            paint_shadow(painter, form->geometry());
}

void Window::activate() {
    if (ended_)
        return;
    if (auto* workspace = qobject_cast<Workspace*>(parentWidget())) {
        workspace->bring_to_front(this);
        // A modal window that is open keeps the keyboard.
        if (workspace->active_window() != this)
            return workspace->active_window()->activate();
    } else {
        show();
    }
    place_forms(false);
    if (modal_ && top_form()) {
        // Its field takes the focus before the window takes the keyboard, which would otherwise give it to
        // the first control that Qt finds.
        top_form()->activate();
        bring_forward(this);
        return;
    }
    if (window()->isVisible())
        bring_forward(window());
    if (top_form())
        top_form()->activate();
}

void Window::exit() {
    // Ending can be asked for more than once, by a dismissal, a close event or a direct call; the
    // first one does the work.
    if (std::exchange(ended_, true))
        return;
    // The window may live on for a while until it is idle, and must not answer the session's
    // signals in that time.
    disconnect(&session_, nullptr, this, nullptr);
    if (row_)
        row_->on_activate({});
    row_.reset();
    auto* workspace = qobject_cast<Workspace*>(parentWidget());
    if (workspace)
        workspace->remove(this);
    hide();
    emit ended();
    delete_when_idle(this);
    // A caller may add the name of one of its forms after a point.
    if (const RegistryRow* caller = session_.registry().find_window(called_by_.section('.', 0, 0)))
        caller->activate();
    else if (workspace && workspace->active_window())
        workspace->active_window()->activate();
}

void show_window(std::unique_ptr<Window> window) {
    if (window->ended_)
        return;
    if (window->open_.empty() && !window->forms_.empty())
        window->show_form(window->forms_.front());
    auto* workspace = window->session().property(workspace_property).value<Workspace*>();
    // `setParent` without flags makes the window a plain child of the workspace; a modal one must
    // keep the flags that its constructor gave it.
    if (workspace && !window->modal_)
        window->setParent(workspace);
    if (!workspace)
        window->setGeometry(window->screen()->availableGeometry());
    // Ownership leaves the pointer here; from now on `exit` sees to the deletion.
    window.release()->activate();
}

Workspace::Workspace(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), home_(new QWidget(this)) {
    setObjectName("workspace");
    session.setProperty(workspace_property, QVariant::fromValue(this));
    apply_theme(session);
    for (const auto changed :
         {&Session::company_changed, &Session::context_changed, &Session::colours_changed})
        connect(&session, changed, this, [this] { apply_theme(session_); });
}

// Without this the session would go on handing out a pointer to a destroyed workspace.
Workspace::~Workspace() { session_.setProperty(workspace_property, {}); }

void Workspace::set_home(QWidget* home) {
    // The old page is deleted, so `home` must be another widget, and not null.
    delete std::exchange(home_, home);
    home->setParent(this);
    show_active();
}

// Keeps modal windows at the end of the list, where the window in view stands. With A and a modal
// M open, bringing B forward gives A, B, M, and M stays in view.
void Workspace::bring_to_front(Window* window) {
    std::erase(windows_, window);
    const auto modal = std::ranges::find_if(windows_, &Window::is_modal);
    windows_.insert(window->is_modal() ? windows_.end() : modal, window);
    show_active();
}

void Workspace::remove(Window* window) {
    std::erase(windows_, window);
    // `show_active` hides just the windows still in the list, so this one has to be hidden here.
    window->hide();
    show_active();
}

void Workspace::show_active() {
    for (Window* window : windows_)
        if (window != active_window())
            window->hide();
    home_->setVisible(windows_.empty());
    QWidget* page = windows_.empty() ? home_ : active_window();
    fill(page);
    page->show();
    if (windows_.empty())
        home_->setFocus();
    emit active_window_changed();
}

void Workspace::fill(QWidget* page) {
    if (!page->isWindow()) {
        page->setGeometry(rect());
        return;
    }
    // The main window may move or change its size under a window of its own.
    window()->installEventFilter(this);
    // A modal page is placed in screen coordinates, a child page in the workspace's own.
    page->setGeometry({mapToGlobal(QPoint()), size()});
}

void Workspace::resizeEvent(QResizeEvent*) {
    home_->setGeometry(rect());
    if (active_window())
        fill(active_window());
}

bool Workspace::eventFilter(QObject* watched, QEvent* event) {
    // A child page moves along with the main window; a modal one has to be placed again. Changes
    // of size come through `resizeEvent`.
    if (watched == window() && event->type() == QEvent::Move && active_window() &&
        active_window()->isWindow())
        fill(active_window());
    return false;
}

} // namespace ui
