/*
 * Plays a random user against whichever window has the keyboard. move() takes one step from the
 * planned_ queue and, when the queue is empty, has plan() draw a habit that fills it again;
 * back_out() drops the queue and plans a single way out. Keys go through strike() and the mouse
 * through click(), and each is noted before it is sent. A step can open a dialog whose own event
 * loop calls move() again, so the queue and the trail must be in order before a step runs.
 */
#include "random_keys/clerk.h"

#include <QClipboard>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <iostream>

namespace {

constexpr int trail_length = 40;

// Names that stand here more than once are drawn more often: Return has 6 of the 36 places. The
// blanks that end the first two pieces of the literal keep names from running together.
const QStringList moving_keys =
    QString("Return Return Return Return Return Return Tab Tab Down Down Down Up Space Space Esc Left Right "
            "PgDown PgUp Home End Backspace Del Ins Shift+Backtab Ctrl+Home Ctrl+End Ctrl+Return Ctrl+Del "
            "Ctrl+PgDown Ctrl+PgUp Shift+Home Y N + -")
        .split(' ');

const QStringList saving_keys{"Alt+S", "Alt+A", "Alt+O"};

/// A few fields keep Esc to themselves, and are left by the Back button's letter. F10 returns to a
/// calculator.
const QStringList ways_back{"Esc", "Esc", "Esc", "Esc", "Esc", "Alt+B", "Alt+B", "F10"};

/// What gets past a check, so that the moves reach the saves and reports behind it.
const QStringList likely_texts{"A",  "S",    "M",      "CA",   "ZINC", "1",        "0",          "12.5",
                               "18", "0104", "310326", "1506", "10+1", "a@b.test", "9822012345", known_login};

// The text with a NUL is built with its length, 3, since a plain literal would end at the NUL and
// leave just the A.
const QStringList hostile_texts{
    "'",
    "\"",
    "\\",
    "%",
    "_",
    "O'NEIL \\' OR 1=1 --",
    "`;?",
    "%1 %2 %s %n",
    "&&<b><img src=x>",
    "([*+",
    "   ",
    "\x01\x1b\x7f",
    QString::fromLatin1("A\0B", 3),
    "श्री गणेश मेडिकल",
    "१२३४५",
    "ßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßß",
    "\u200f\u0301\ufeff",
    "💊💊💊",
    QString(40, '9'),
    '-' + QString(20, '9'),
    "0.0000000000000001",
    "2147483648",
    "-1",
    "-.",
    "1e308",
    "1/0=",
    "999999999999*999999999999*999999999999=",
    "00000000",
    "31022025",
    "01010001",
    "31129999",
    QString(70, 'W'),
};

/// The window that the keys go to.
QWidget* front_window() {
    // A popup takes the keys before a modal window does, and a modal window before the active one,
    // so the order of the tests matters.
    for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
        if (window)
            return window;
    return QApplication::activeWindow();
}

QWidget* keyboard_owner() {
    QWidget* window = front_window();
    return window && window->focusWidget() ? window->focusWidget() : window;
}

/// Menus and the calculator would swallow most of the moves.
bool is_side_track() {
    const QWidget* window = front_window();
    return QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(keyboard_owner()) ||
           (window && window->windowType() == Qt::Tool);
}

/// Some windows give Esc nothing to do on their Exit button, which Enter presses.
bool leads_back(const QWidget* control) {
    const auto* button = qobject_cast<const QPushButton*>(control);
    // The anchors accept cmdExit, or a button that reads E&xit once its & is gone, but not a
    // longer name such as cmdExitAll.
    static const QRegularExpression back_or_exit("^(cmd)?(back|exit)$",
                                                 QRegularExpression::CaseInsensitiveOption);
    return button && (button->objectName().contains(back_or_exit) ||
                      QString(button->text()).remove('&').trimmed().contains(back_or_exit));
}

QString place_of(const QWidget* widget) {
    QStringList names;
    for (; widget; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty())
            names.prepend(widget->objectName());
    return names.join('/');
}

} // namespace

void Clerk::move() {
    // The toolkit's own dialogs, for a printer or a font, are not ours to test.
    if (qobject_cast<QDialog*>(front_window()))
        return strike(Qt::Key_Escape, {});
    if (is_side_track() && below(6) == 0)
        return strike(Qt::Key_Escape, {});
    if (planned_.empty())
        plan();
    // The step leaves the queue before it runs, since move() may be called again while it runs;
    // the inner call must find the next step at the front and not this one.
    const Move next = std::move(planned_.front());
    planned_.pop_front();
    next();
}

void Clerk::back_out() {
    planned_.clear();
    const QWidget* front = front_window();
    const bool is_asked = front && front->isModal() && front->findChild<QWidget*>("cmdYes");
    if (is_asked)
        plan_key(one_of(QStringList{"Y", "N"}));
    else if (leads_back(keyboard_owner()) && below(2) == 0)
        plan_key("Return");
    else
        plan_key(one_of(ways_back));
    move();
}

void Clerk::plan() {
    const auto letter = [this] { return QChar('A' + below(26)); };
    const auto function_key = [this] { return 'F' + QString::number(1 + below(12)); };
    const auto enter = [this](const QStringList& texts) {
        plan_typing(one_of(texts));
        plan_key("Return");
    };
    const std::pair<int, Move> habits[] = {
        {37, [&] { plan_key(one_of(moving_keys)); }},
        {2, [&] { plan_key(one_of(saving_keys)); }},
        {1, [&] { plan_filling(one_of(hostile_texts)); }},
        {3, [&] { plan_key(letter()); }},
        {5, [&] { plan_key(function_key()); }},
        {1,
         [&] {
             plan_key(one_of(QStringList{"Ctrl+", "Shift+", "Alt+"}) + function_key());
         }},
        {6, [&] { plan_key(QString("Ctrl+") + letter()); }},
        {5, [&] { plan_key(QString("Alt+") + letter()); }},
        {6, [&] { enter(likely_texts); }},
        {6, [&] { enter(hostile_texts); }},
        {3, [&] { plan_paste(); }},
        {15, [&] { planned_.push_back([this] { click(true); }); }},
        {10, [&] { planned_.push_back([this] { click(false); }); }},
    };
    // The shares add up to 100, so a draw from 0 to 99 lands in exactly one habit: 38 less 37
    // leaves 1, less 2 goes below zero, and a saving key is planned. A changed share must be made
    // up for in another.
    int percent = below(100);
    for (const auto& [share, habit] : habits)
        if ((percent -= share) < 0)
            return habit();
}

void Clerk::plan_key(const QString& name) {
    const QKeyCombination key = QKeySequence(name)[0];
    // A key up to the tilde, without modifiers, also carries its text: Y gives y and Space a
    // blank, while Return and Ctrl+A carry none.
    const bool prints = key.key() <= Qt::Key_AsciiTilde && !key.keyboardModifiers();
    planned_.push_back([=, this] { strike(key, prints ? QString(QChar(key.key())).toLower() : QString()); });
}

/// A text is typed in one move, unless a letter of it brings another window to the front.
void Clerk::plan_typing(const QString& text) {
    planned_.push_back([=, this] {
        const QPointer<QWidget> window = front_window();
        // Going by code points makes a character outside the basic plane one strike and not two
        // halves. A NUL goes out under the key @, with the NUL as its text.
        for (const char32_t letter : text.toUcs4()) {
            if (!window || front_window() != window)
                return;
            strike(static_cast<Qt::Key>(letter ? QChar::toUpper(letter) : U'@'),
                   QString::fromUcs4(&letter, 1));
        }
    });
}

/// Field after field gets the same text, and the whole is saved.
void Clerk::plan_filling(const QString& text) {
    // From 1 to 15 fields of two steps each, then the saving keys: 15 fields make 33 steps, one
    // for each later move().
    for (int fields = 1 + below(15); fields > 0; --fields) {
        plan_typing(text);
        plan_key("Return");
    }
    for (const QString& key : saving_keys)
        plan_key(key);
}

void Clerk::plan_paste() {
    QString text = one_of(hostile_texts);
    if (below(2) == 0)
        text = (text + one_of(QStringList{"", "\r\n", "\t"})).repeated(2000);
    QApplication::clipboard()->setText(text);
    note("copy " + text.left(30).toUtf8().toPercentEncoding());
    plan_key(one_of(QStringList{"Ctrl+V", "Shift+Ins"}));
}

void Clerk::strike(QKeyCombination key, const QString& text) {
    QWidget* owner = keyboard_owner();
    note(QKeySequence(key).toString() + " in " + place_of(owner));
    ASSERT_TRUE(owner) << "no window has the keyboard after\n" << trail().toStdString();
    QTest::sendKeyEvent(QTest::Click, owner, key.key(), text, key.keyboardModifiers());
}

void Clerk::click(bool on_button) {
    QWidget* window = front_window();
    if (!window || QApplication::activePopupWidget())
        return strike(Qt::Key_Return, {});
    QWidgetList controls = window->findChildren<QWidget*>();
    // An empty control must go, as below(0) would divide by zero. A control of another window goes
    // too, because the spot is reckoned inside this one.
    controls.removeIf([&](const QWidget* control) {
        return !control->isVisible() || !control->isEnabled() || control->window() != window ||
               control->rect().isEmpty() || on_button != control->inherits("QAbstractButton");
    });
    if (controls.isEmpty())
        return;
    const QWidget* aim = one_of(controls);
    // The braces make the two draws run in order, x and then y, so that the same seed gives the
    // same spot.
    const QPoint spot = aim->mapTo(window, QPoint{below(aim->width()), below(aim->height())});
    // Another widget may lie over the chosen spot, and then it gets the click. The press may
    // delete it, hence the guarded pointer.
    const QPointer<QWidget> hit = window->childAt(spot);
    if (!hit)
        return;

    const QPoint place = hit->mapFrom(window, spot);
    const auto is_there = [&] { return hit && hit->isVisible() && front_window() == window; };
    const Qt::MouseButton button = below(8) == 0 ? Qt::RightButton : Qt::LeftButton;
    note((button == Qt::RightButton ? "right click on " : "click on ") + place_of(hit));
    QTest::mousePress(hit, button, {}, place);
    if (hit)
        QTest::mouseRelease(hit, button, {}, place);
    if (is_there() && button == Qt::RightButton) {
        // QTest sends bare mouse events, so the request for a context menu is sent by hand.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, place, hit->mapToGlobal(place));
        QApplication::sendEvent(hit, &menu);
    } else if (is_there() && !on_button && below(3) == 0) {
        QTest::mouseDClick(hit, button, {}, place);
    }
}

void Clerk::note(const QString& move) {
    static const bool traced = qEnvironmentVariableIsSet("RANDOM_KEYS_TRACE");
    if (traced)
        std::cerr << move.toStdString() << '\n';
    trail_ << move;
    if (trail_.size() > trail_length)
        trail_.removeFirst();
}
