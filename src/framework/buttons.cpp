#include "framework/buttons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "framework/form.h"
#include "framework/icons.h"
#include "framework/lifetime.h"
#include "session/session.h"

namespace ui {
namespace {

constexpr int narrowest_button = 76;
constexpr int tip_milliseconds = 5000;
constexpr ButtonKind entry_back{"cmdBack", "&Back", "back", "Go Back To The Previous Position"};

} // namespace

bool guarded(const QWidget* widget, const Action& action) {
    if (!action)
        return true;
    // A message or dialog of the action runs a loop, in which the window must not be deleted under it.
    const Busy busy(widget);
    if (const Form* form = form_of(widget); form && form->has_session())
        return ::guarded(form->session().prompter(), action);
    action();
    return true;
}

Button::Button(const ButtonKind& kind, Action action, QWidget* parent)
    : QPushButton(kind.caption, parent), action_(std::move(action)) {
    setObjectName(kind.name);
    setToolTip(kind.tip);
    setToolTipDuration(tip_milliseconds);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (*kind.icon)
        setIcon(ui::icon(kind.icon));
    if (kind.icon_follows)
        setLayoutDirection(Qt::RightToLeft);
    // The action is copied, since it may replace itself. The click that an Alt letter starts lands a moment
    // later, when the form may have gone or been covered: no user could click the button then. It may also
    // land while the action runs and a wait window keeps the screen painted, and must not start it again; or
    // while a dialog is open over the form, which leaves the button visible and enabled beneath it.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!isVisible() || !isEnabled() || is_running_ || lies_under_modal(this))
            return;
        const QPointer<Button> button = this;
        is_running_ = true;
        guarded(this, Action(action_));
        if (button)
            is_running_ = false;
    });
}

void Button::on_click(Action action) { action_ = std::move(action); }

void Button::escape_to(Button* other) { escape_to_ = other; }

QSize Button::sizeHint() const {
    const int height = theme().buttons.height;
    const int caption = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    const int width = (text().isEmpty() ? 0 : caption) + (icon().isNull() ? 0 : iconSize().width() + 4) + 22;
    // A caption of words gets a button of some width; a sign such as "+" or "..." only the room it needs.
    const bool worded =
        text().size() > 1 && std::ranges::any_of(text(), [](QChar c) { return c.isLetterOrNumber(); });
    return {worded ? std::max(width, narrowest_button) : std::max(width, height), height};
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && escape_to_)
        escape_to_->click();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

ButtonGroup::ButtonGroup(const QString& name) {
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(6);
}

Button* ButtonGroup::add(const ButtonKind& kind) {
    auto* button = new Button(kind);
    layout()->addWidget(button);
    return button;
}

void ButtonGroup::keyPressEvent(QKeyEvent* event) { event->setAccepted(event->key() == Qt::Key_Escape); }

CmdPrint::CmdPrint()
    : ButtonGroup("cmdPrint"), ok(add({"cmdOk", "&Ok", "next", "", true})), back(add(cmdback)) {}

CmdGroup1::CmdGroup1()
    : ButtonGroup("cmdGroup1"), create(add({"cmdNew", "&New", "new"})),
      edit(add({"cmdEdit", "&Edit", "edit"})), exit(add({"cmdExit", "E&xit", "exit"})) {
    for (Button* button : {create, edit, exit})
        button->escape_to(exit);
}

CmdGroup2::CmdGroup2()
    : ButtonGroup("cmdGroup2"), just_save(add({"cmdS", "", "save", "Just Save the Entry No Continue"})),
      save(add({"cmdSave", "&Save", "save", "Save This Entry & Continue"})), back(add(entry_back)) {
    just_save->hide();
    back->escape_to(back);
}

CmdGroup3::CmdGroup3()
    : ButtonGroup("cmdGroup3"), open(add({"cmdOpen", "&Open", "next", "Open This Entry", true})),
      back(add(entry_back)) {
    for (Button* button : {open, back})
        button->escape_to(back);
}

CmdNav::CmdNav()
    : ButtonGroup("cmdNav"), party_back(add({"cmdPback", "P", "back"})),
      party_next(add({"cmdPnext", "P", "next", "", true})), date_back(add({"cmdDback", "D", "back"})),
      date_next(add({"cmdDnext", "D", "next", "", true})) {}

HeaderLabel::HeaderLabel(const QString& caption) : QLabel(caption) {
    setObjectName("lblHeader");
    QFont bold = theme().label_font();
    bold.setBold(true);
    setFont(bold);
    setTextFormat(Qt::PlainText);
    setContentsMargins(8, 5, 8, 5);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void HeaderLabel::paintEvent(QPaintEvent*) {
    const Ink& ink = scheme_of(this).list_heading;
    QPainter painter(this);
    painter.fillRect(rect(), ink.back);
    painter.setPen(ink.fore);
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

LblSerial::LblSerial() : QLabel("000") { setObjectName("lblSerial"); }

void LblSerial::follow(int records) { setNum(records + 1); }

} // namespace ui
