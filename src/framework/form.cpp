#include "framework/form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <memory>
#include <ranges>

#include "framework/lifetime.h"

namespace ui {
namespace {

constexpr int margin = 14;
constexpr QRgb unset_frame = 0x00ff64;

QKeySequence sequence_of(const QKeyEvent& event) {
    int key = event.key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    if (key == Qt::Key_Backtab)
        return Qt::SHIFT | Qt::Key_Tab;
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key));
}

/// The function keys and the Ctrl and Alt letters belong to the active form, bound or not. The calculator,
/// the forced end and the letters of the main menu still work.
bool is_locked(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers held = event.modifiers();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return !(key == Qt::Key_F10 && !held) && !(key == Qt::Key_F12 && held == Qt::ControlModifier);
    if (key < Qt::Key_A || key > Qt::Key_Z)
        return false;
    return held == Qt::ControlModifier ||
           (held == Qt::AltModifier && !QStringLiteral("CMTROWX").contains(QChar(key)));
}

} // namespace

Form* form_of(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<Form*>(const_cast<QWidget*>(widget)))
            return form;
    return nullptr;
}

Form::Form(Session& session, const FormSpec& spec, QWidget* parent) : Form(&session, spec, parent) {}

Form::Form(Session* session, const FormSpec& spec, QWidget* parent)
    : QWidget(parent), session_(session), extent_(spec.extent), escape_(spec.escape), chain_(this) {
    if (session)
        apply_theme(*session);
    setObjectName(spec.name);
    setWindowTitle(spec.title);
    setFont(theme().label_font());
    if (session)
        set_scheme(ui::scheme(*session, spec.look));
    else
        set_scheme(spec.look == Look::Attention ? theme().attention : theme().plain);

    band_ = new TitleBand(spec.title);
    body_ = new QVBoxLayout;
    body_->setContentsMargins(margin, 12, margin, 12);
    body_->setSpacing(8);
    hot_keys_ = new HotKeyPanel;
    foot_ = new QWidget;
    buttons_ = new QHBoxLayout(foot_);
    buttons_->setContentsMargins(margin, 8, margin, 8);
    buttons_->setSpacing(6);
    buttons_->addWidget(hot_keys_, 1);
    foot_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 1, 1);
    column->setSpacing(0);
    column->addWidget(band_);
    column->addLayout(body_, 1);
    column->addWidget(foot_);
    foot_->hide();
}

Form::~Form() { qApp->removeEventFilter(this); }

void Form::set_scheme(const Scheme& scheme) {
    scheme_ = scheme;
    setPalette(scheme.palette());
    update();
}

void Form::add_to_body(QWidget* widget, int stretch) { body_->addWidget(widget, stretch); }

HotKeyPanel& Form::hot_keys() const {
    foot_->show();
    return *hot_keys_;
}

void Form::add_to_foot(QWidget* widget) {
    buttons_->addWidget(widget, 0, Qt::AlignBottom);
    foot_->show();
}

Button* Form::add_button(const ButtonKind& kind, Action action) {
    auto* button = new Button(kind, std::move(action));
    add_to_foot(button);
    return button;
}

HotKey* Form::add_hot_key(const QKeySequence& key, const QString& description, Action action) {
    auto* tile = new HotKey(key, description);
    hot_keys().add(tile);
    tile->show();
    // As on a button: a click that lands once the form has gone, while the tile's action still runs, or while
    // a dialog is open over the form, does nothing, since no user could have made it.
    connect(tile, &HotKey::clicked, this, [this, tile, action, running = std::make_shared<bool>(false)] {
        if (!tile->isVisible() || !tile->isEnabled() || *running || lies_under_modal(tile))
            return;
        const std::shared_ptr<bool> flag = running;
        *flag = true;
        guarded(this, action);
        *flag = false;
    });
    bind(key, std::move(action), [tile] { return !tile->isHidden() && tile->isEnabled(); });
    return tile;
}

HotKey* Form::add_print_key(Action action) {
    return add_hot_key(Qt::CTRL | Qt::Key_P, {}, std::move(action));
}

void Form::bind(const QKeySequence& key, Action action, std::function<bool()> when) {
    bindings_.push_back({key, action ? std::move(action) : [] {}, std::move(when)});
}

Action Form::guard(Action action) const {
    return [this, action = std::move(action)] { guarded(this, action); };
}

void Form::back() {
    if (back_)
        guarded(this, Action(back_));
    else
        dismiss();
}

void Form::dismiss() {
    if (isWindow())
        close();
    emit dismissed();
}

void Form::activate() {
    QWidget* field = focusWidget() ? focusWidget() : chain_.current();
    if (field && field != this && field->isVisibleTo(this) && field->isEnabled())
        field->setFocus();
    else
        chain_.focus_first();
    guarded(this, activated_);
}

Action Form::action_of(const QWidget* field, const QKeySequence& key) {
    if (Action own = chain_.key_action(field, key))
        return own;
    for (const Binding& binding : bindings_ | std::views::reverse)
        if (binding.key == key && (!binding.when || binding.when()))
            return binding.action;
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || button->shortcut() != key)
            continue;
        return [this, button] {
            if (chain_.may_leave(focusWidget(), {Leave::Mouse}))
                button->click();
        };
    }
    return {};
}

bool Form::preview_key(QWidget* field, QKeyEvent* event) {
    if (event->type() == QEvent::KeyPress && event->key() != Qt::Key_Escape)
        held_by_esc_ = nullptr;
    if (event->type() == QEvent::KeyPress)
        chain_.note_key(field, event->key());
    const Action action = event->key() == 0 ? Action() : action_of(field, sequence_of(*event));
    const bool locked = !isWindow() && is_locked(*event);
    if (event->type() == QEvent::ShortcutOverride) {
        if (action || locked)
            event->accept();
        return action || locked;
    }
    if (!action)
        return locked || works_chain(field, event->key());
    guarded(field, action);
    return true;
}

// These keys would otherwise move the focus inside Qt, past the checks.
bool Form::works_chain(QWidget* field, int key) {
    const bool tabs = !field->property(keeps_tab_property).toBool();
    const bool arrows = qobject_cast<QAbstractButton*>(field) && !qobject_cast<QRadioButton*>(field);
    std::optional<Leave::By> by;
    if (tabs && key == Qt::Key_Tab)
        by = Leave::Tab;
    if (tabs && key == Qt::Key_Backtab)
        by = Leave::BackTab;
    if (arrows && key == Qt::Key_Down)
        by = Leave::Down;
    if (arrows && key == Qt::Key_Up)
        by = Leave::Up;
    if (by)
        chain_.move({*by});
    return by.has_value();
}

void Form::colour_field(QWidget* field, bool focused) {
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field))
        return;
    QPalette colours;
    if (focused) {
        colours.setColor(QPalette::Base, scheme_.input.back);
        colours.setColor(QPalette::Text, scheme_.input.fore);
    }
    field->setPalette(colours);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool of_interest = type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
                             type == QEvent::FocusIn || type == QEvent::FocusOut ||
                             type == QEvent::MouseButtonPress;
    auto* field = of_interest ? qobject_cast<QWidget*>(watched) : nullptr;
    if (!field || form_of(field) != this || field->window() != window())
        return false;
    // A key or click sent straight to a field while a dialog is open over the form is not the user's.
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && lies_under_modal(this)) {
        event->accept();
        return true;
    }

    if (type == QEvent::MouseButtonPress)
        return !chain_.allows_click();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        colour_field(field, type == QEvent::FocusIn);
        if (type == QEvent::FocusIn)
            chain_.entered(field, static_cast<QFocusEvent*>(event)->reason());
        return false;
    }
    return isEnabled() && preview_key(field, static_cast<QKeyEvent*>(event));
}

// Qt asks for this when the focused field is hidden or disabled, so no check runs.
bool Form::focusNextPrevChild(bool next) {
    QWidget* target = isVisible() && isEnabled() ? chain_.neighbour(focusWidget(), next) : nullptr;
    if (target)
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return target != nullptr;
}

void Form::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            chain_.move({Leave::Enter});
    } else if (key == Qt::Key_Down || key == Qt::Key_Up) {
        chain_.move({key == Qt::Key_Down ? Leave::Down : Leave::Up});
    } else if (key == Qt::Key_Escape) {
        QWidget* field = focusWidget();
        const QWidget* first = chain_.neighbour(nullptr, true);
        const bool steps_back = escape_ == Escape::PreviousField && first && first != field;
        // A field that refuses to be left says why; Esc again at once leaves the form, as from the first.
        if (!steps_back || std::exchange(held_by_esc_, nullptr) == field)
            back();
        else if (!chain_.move({Leave::Esc}))
            held_by_esc_ = field;
    } else {
        event->ignore();
    }
}

void Form::showEvent(QShowEvent*) { qApp->installEventFilter(this); }

void Form::hideEvent(QHideEvent*) { qApp->removeEventFilter(this); }

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (foot_->isVisible())
        painter.fillRect(0, foot_->y(), width(), 1, blend(scheme_.form.back, scheme_.grid_line, 70));
    painter.setPen(to_stored(scheme_.band.strip) == 0 ? QColor(unset_frame) : scheme_.band.strip);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Form::mousePressEvent(QMouseEvent* event) {
    if (extent_ != Extent::Full && event->button() == Qt::LeftButton)
        grabbed_at_ = event->globalPosition().toPoint() - pos();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    if (grabbed_at_)
        move(event->globalPosition().toPoint() - *grabbed_at_);
}

void Form::mouseReleaseEvent(QMouseEvent*) { grabbed_at_.reset(); }

void Form::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("What is this.?");
    menu->popup(event->globalPos());
}

QRect frame_in(const QRect& area, Extent extent, QSize wanted) {
    constexpr int air = 10;
    if (extent == Extent::Full)
        return area;
    if (extent == Extent::Tall)
        wanted.setHeight(area.height() - 2 * air);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted.boundedTo(area.size()), area);
}

// The window system answers later; keys typed ahead must find the new window at once.
void bring_forward(QWidget* window) {
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

} // namespace ui
