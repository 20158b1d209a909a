/*
 * Puts a Calculator behind a small frameless window whose display can be edited like any text
 * line. A click on the keypad, Enter or a printable character ends in press(), which hands the
 * display's text and cursor to the Calculator, lets it act, and has show_state() write the result
 * back to the widgets. Between two presses the display may therefore be ahead of the Calculator. A
 * list of past expressions slides out at the side, and a context menu docks, collapses or closes
 * the window. The function at the end decides which window owns a new calculator, or brings a
 * standing one forward instead.
 */
#include "shell/ui/calculator_window.h"

#include "framework/form.h"
#include "framework/grid.h"
#include "framework/icons.h"
#include "framework/lifetime.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"
#include "shell/calculator.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>

using namespace std::chrono_literals;

namespace shell {
namespace {

const QColor plain_key(236, 233, 216);
const QColor lit_key(142, 228, 14);
const QColor memory_held(0, 255, 0);
// Counted in widths of the digit 0, for the display and for the list when slid out. The list's
// column takes 4 fewer, which makes 21.
constexpr int display_characters = 25;

// A caption is at once the text on the button, its key in keys_, the end of its object name and
// what press() receives. A new caption that is not in the table of press() is typed into the
// calculator character by character.
constexpr const char* keypad[4][6] = {{"MC", "7", "8", "9", "+", "-"},
                                      {"MR", "4", "5", "6", "X", "/"},
                                      {"MS", "1", "2", "3", "%", "R"},
                                      {"M+", "00", "0", ".", "=", "C"}};

/// The caption of the button that a typed character stands for. The letter x is refused like any other.
QString button_of(const QString& typed) {
    // Upper case comes first, so a typed r or c works the buttons R and C, and p gives %. A typed
    // x becomes X and then x again; left as X it would be the multiplication button, which press()
    // turns into an asterisk.
    const QString key = typed.toUpper();
    return key == "*" ? "X" : key == "P" ? "%" : key == "X" ? "x" : key;
}

// The widgets start without a parent in the member initialisers, and the layouts filled in the
// constructor give them one. Each make_ function must therefore run once, and its result must go
// into a layout.
class CalculatorWindow : public ui::Form {
public:
    CalculatorWindow(Session& session, QWidget* window)
        : Form(session, {"FRMCALC", "Calculator"}, window),
          calculator_(CalcHistory(session.settings().prog_path())) {
        // By the type Qt::Tool, frmcalc() tells calculators from windows that may own one.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // Closed, it goes once its own actions are over, the menu of its list among them.
        ui::lasts_while_busy(this);
        // The window follows the size its contents ask for, so sliding the list or hiding the
        // keypad resizes it without further code.
        layout()->setSizeConstraint(QLayout::SetFixedSize);

        auto* left = new QVBoxLayout;
        left->addWidget(make_display());
        left->addWidget(make_keypad());
        auto* across = new QHBoxLayout;
        across->addLayout(left);
        across->addWidget(make_slide_button());
        across->addWidget(make_history());
        body().addLayout(across);
        // The labels get their text before take_place(), which measures the window in order to
        // centre it.
        show_state();
        take_place();
    }

    // The place belongs to the company's data, so without an open company there is nowhere to keep
    // it. It is saved before the window closes.
    void dismiss() override {
        if (session().is_company_open())
            save_calculator_place(session(), x(), y());
        Form::dismiss();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        Form::closeEvent(event);
        ui::delete_when_idle(this);
    }

private:
    QWidget* make_display() {
        display_->setObjectName("txtcalc");
        display_->setMaxLength(Calculator::display_width);
        display_->setAlignment(Qt::AlignRight);
        display_->setFont(ui::theme().text_font());
        display_->setMinimumSize(display_->fontMetrics().horizontalAdvance('0') * display_characters, 34);
        // Text is meant to come in through press(). The menu and dropping would go round it, as
        // would paste and undo, which take_key() swallows.
        display_->setContextMenuPolicy(Qt::NoContextMenu);
        display_->setAcceptDrops(false);
        display_->installEventFilter(&display_keys_);
        return display_;
    }

    QWidget* make_keypad() {
        auto* grid = new QGridLayout(keypad_);
        grid->setContentsMargins({});
        grid->setSpacing(4);
        for (int line = 0; line < Calculator::lines_kept; ++line) {
            // The position in last_lines_ is the index into last_expressions(), which show_state()
            // relies on.
            auto* label = last_lines_.emplace_back(new QLabel);
            label->setObjectName(QString("LBLLASTEXP%1").arg(line + 1));
            label->setAlignment(Qt::AlignRight);
            label->setFont(ui::theme().text_font());
            grid->addWidget(label, line, 0, 1, std::size(keypad[0]));
        }
        // The buttons start in the row below the labels, which span all six columns.
        int row = Calculator::lines_kept;
        for (const auto& captions : keypad) {
            int column = 0;
            for (const QString caption : captions)
                grid->addWidget(make_key(caption), row, column++);
            ++row;
        }
        return keypad_;
    }

    QWidget* make_key(const QString& caption) {
        auto* key = keys_[caption] = new QToolButton;
        key->setObjectName("cmd" + caption);
        key->setText(caption);
        key->setFont(ui::theme().text_font());
        // The focus stays in the display, whose cursor tells press() where to insert.
        key->setFocusPolicy(Qt::NoFocus);
        key->setMinimumSize(46, 38);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The caption is captured by value, as the reference ends with the loop pass that made the
        // button.
        connect(key, &QToolButton::clicked, this, [this, caption] { press(caption); });
        return key;
    }

    QWidget* make_slide_button() {
        slide_->setObjectName("cmdslide");
        slide_->setIcon(ui::icon("next"));
        slide_->setToolTip("History");
        slide_->setAutoRaise(true);
        slide_->setFocusPolicy(Qt::NoFocus);
        slide_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        connect(slide_, &QToolButton::clicked, this, [this] { slide(); });
        return slide_;
    }

    QWidget* make_history() {
        QFont font("Courier New");
        font.setPixelSize(ui::theme().text_size);
        history_->setFont(font);
        history_->setFocusPolicy(Qt::NoFocus);
        // The list takes the height that the other parts leave it and never makes the window
        // taller.
        history_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        history_->hide();
        // Brings a past expression back for editing, with the cursor behind its last character:
        // for 12+5 that is position 4.
        history_->on_activate([this](const QString& expression) {
            calculator_.set_display(expression, static_cast<int>(expression.size()));
            show_state();
        });
        history_->on_menu([this](const QString&, QPoint place) {
            QMenu menu(this);
            menu.addAction("Clear List", this, guard([this] {
                               calculator_.history().clear();
                               show_state();
                           }));
            menu.exec(place);
        });
        return history_;
    }

    /// Where it stood last for this company, if that is on a screen; otherwise in the middle of its window.
    void take_place() {
        // The size must be settled first, since centre() reads it from rect().
        adjustSize();
        const QPoint stored(session().context().inf.calc_left, session().context().inf.calc_top);
        // A place of 0, 0 counts as none stored. One on a screen that is no longer attached is
        // passed over too, or the window would open out of sight.
        if (!stored.isNull() && QGuiApplication::screenAt(stored))
            move(stored);
        else
            centre();
    }

    void centre() {
        const QRect area = parentWidget() ? parentWidget()->geometry() : screen()->availableGeometry();
        // With an owner 1000 by 800 at 0, 0 and a calculator 300 by 400, the centres are 499, 399
        // and 149, 199, so the corner goes to 350, 200.
        move(area.center() - rect().center());
    }

    /// Takes a key of the display, unless it edits, moves the cursor or belongs to the window.
    bool take_key(const QKeyEvent& event) {
        const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
        // Backspace, the arrows and most Ctrl combinations bring no printable text, so they fall
        // through to the line edit, which handles them itself.
        if (enter || (!event.text().isEmpty() && event.text()[0].isPrint())) {
            press(enter ? "=" : button_of(event.text()));
            return true;
        }
        light({});
        // True means the key is used up. Paste and undo end here without doing anything.
        return event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Undo);
    }

    void press(const QString& caption) {
        // The captions that run an operation. All others are typed into the calculator.
        static const std::map<QString, void (Calculator::*)()> actions{
            {"R", &Calculator::round},          {"C", &Calculator::clear},
            {"MS", &Calculator::memory_store},  {"M+", &Calculator::memory_add},
            {"MR", &Calculator::memory_recall}, {"MC", &Calculator::memory_clear}};

        // The user may have edited the text or moved the cursor since the last press. Without this
        // step show_state() would overwrite that with the calculator's older text.
        calculator_.set_display(display_->text(), display_->cursorPosition());
        // As every action of a window: a message of it runs a loop, under which the calculator must last.
        ui::guarded(this, [&] {
            if (const auto action = actions.find(caption); action != actions.end()) {
                std::invoke(action->second, calculator_);
                // Leaves only the lambda; the colouring and show_state() below still run.
                return;
            }
            // The button 00 types two zeros, one after the other.
            for (const QChar key : caption == "X" ? QString("*") : caption)
                calculator_.type(key);
        });
        // These captions only choose the ink of the buttons: MS and M+ turn green once used, until
        // MC or C is pressed.
        if (caption == "MS" || caption == "M+")
            memory_keys_.insert(caption);
        if (caption == "MC" || caption == "C")
            memory_keys_.clear();
        // Memory keys and % light nothing, and 00 lights the 0 button. A typed character without a
        // button, such as B, matches no caption and leaves all of them plain.
        show_state(caption.startsWith('M') || caption == "%" ? QString() : caption == "00" ? "0" : caption);
    }

    void show_state(const QString& lit = {}) {
        display_->setText(calculator_.display());
        // Must follow setText(), which moves the cursor to the end.
        display_->setCursorPosition(calculator_.cursor());
        // Beyond the end of the list value() gives an empty string, so unused labels go blank.
        for (std::size_t line = 0; line < last_lines_.size(); ++line)
            last_lines_[line]->setText(calculator_.last_expressions().value(static_cast<qsizetype>(line)));
        // A hidden list is not kept up to date; slide() and set_collapsed() fill it when they
        // bring it back.
        if (!history_->isHidden())
            show_history();
        light(lit);
    }

    void show_history() {
        const QStringList expressions = calculator_.history().expressions();
        history_->set_rows({expressions.begin(), expressions.end()});
    }

    // Restyles all buttons, so the one lit before goes out without being remembered. An empty
    // caption matches none.
    void light(const QString& lit) {
        for (const auto& [caption, key] : keys_) {
            const QColor face = caption == lit ? lit_key : plain_key;
            const QColor ink = memory_keys_.contains(caption) ? memory_held : QColor(Qt::black);
            key->setStyleSheet(
                QString("QToolButton { background: %1; color: %2; border: 1px solid %3; border-radius: 4px }")
                    .arg(face.name(), ink.name(), face.darker(120).name()));
        }
    }

    void slide() {
        const bool opening = !is_wide_;
        // Turned over before the motion starts, so it says where the list is heading. The handler
        // at the end of the motion goes by it.
        is_wide_ = opening;
        const int wide = history_->fontMetrics().horizontalAdvance('0') * display_characters;
        auto* motion = new QVariantAnimation(this);
        motion->setStartValue(opening ? 0 : wide);
        motion->setEndValue(opening ? wide : 0);
        connect(motion, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& width) { history_->setFixedWidth(width.toInt()); });
        connect(motion, &QVariantAnimation::finished, this, [this] {
            // The keypad may have been collapsed during the motion; the list then stays hidden
            // until it is restored.
            history_->setVisible(is_wide_ && !keypad_->isHidden());
            // Applies the new size at once, so that centre() measures the window as it is now.
            layout()->activate();
            if (!session().is_company_open())
                centre();
        });
        slide_->setIcon(ui::icon(opening ? "back" : "next"));
        show_history();
        // Set before show(), or the list would appear for a moment at its former width.
        history_->setFixedWidth(motion->startValue().toInt());
        history_->show();
        motion->start(QAbstractAnimation::DeleteWhenStopped);
    }

    // Leaves is_wide_ alone, so restoring the keypad also brings back a list that was out.
    void set_collapsed(bool collapsed) {
        keypad_->setHidden(collapsed);
        slide_->setHidden(collapsed);
        history_->setVisible(is_wide_ && !collapsed);
        show_history();
    }

    void set_docked(bool docked) {
        // Changing a window flag hides the window and may make the system place it anew. Hence the
        // position is kept and set again, and show() is needed.
        const QPoint place = pos();
        setWindowFlag(Qt::WindowStaysOnTopHint, docked);
        move(place);
        show();
        // The window system needs a moment to take the window back before it can have the keyboard.
        QTimer::singleShot(100ms, this, [this] {
            ui::bring_forward(this);
            activate();
        });
    }

    bool is_docked() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    /// Docked, it would cover a message box and could not be moved off it, so it steps aside meanwhile.
    bool event(QEvent* event) override {
        // Qt sends WindowBlocked when a modal window opens over this one and WindowUnblocked when
        // it has gone.
        const bool blocked = event->type() == QEvent::WindowBlocked;
        if (is_docked() && (blocked || event->type() == QEvent::WindowUnblocked)) {
            // On its return the calculator must not take the keyboard from the window in use.
            setAttribute(Qt::WA_ShowWithoutActivating);
            // Put off until this event has been dealt with, so the window is not hidden in the
            // middle of its delivery.
            QTimer::singleShot(0, this, [this, blocked] { setVisible(!blocked); });
        }
        return Form::event(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        const bool docked = is_docked();
        const bool collapsed = keypad_->isHidden();
        // popup() returns at once, so the menu cannot live on the stack; it deletes itself on
        // closing. The actions keep the state read here, which matches their captions.
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(docked ? "Undock" : "Dock", this, [=, this] { set_docked(!docked); });
        menu->addAction(collapsed ? "Restore" : "Minimize", this, [=, this] { set_collapsed(!collapsed); });
        menu->addAction("Exit", this, [this] { dismiss(); });
        menu->popup(event->globalPos());
    }

    /// Shows the window each key before the display gets it.
    struct DisplayKeys : QObject {
        explicit DisplayKeys(CalculatorWindow& owner) : window(owner) {}
        bool eventFilter(QObject*, QEvent* event) override {
            // The type is tested first, which makes the cast valid. When take_key() returns true,
            // the line edit never sees the key.
            return event->type() == QEvent::KeyPress && window.take_key(*static_cast<QKeyEvent*>(event));
        }
        CalculatorWindow& window;
    };

    Calculator calculator_;
    DisplayKeys display_keys_{*this};
    QLineEdit* display_ = new QLineEdit;
    QWidget* keypad_ = new QWidget;
    QToolButton* slide_ = new QToolButton;
    ui::Grid<QString>* history_ = new ui::Grid<QString>(
        "grdCalc", {{"  Expression", [](const QString& expression) { return expression; },
                     ui::Chars{display_characters - 4}}});
    std::vector<QLabel*> last_lines_;
    // Filled by make_key(); the buttons themselves belong to the keypad.
    std::map<QString, QToolButton*> keys_;
    /// The keys that have put something into the memory.
    QSet<QString> memory_keys_;
    // Whether the user wants the list out, which holds even while the window is collapsed and the
    // list hidden.
    bool is_wide_ = false;
};

} // namespace

// Called from a calculator, this climbs to the window that owns it and opens another there. Called
// from the owner itself, it brings forward a visible calculator that already stands beside it.
// With no active window the new one has no owner.
void frmcalc(Session& session) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    // A dialog lets only its own children work beside it; one calculator never owns another.
    QWidget* owner = active;
    while (owner && owner->windowType() == Qt::Tool)
        owner = owner->parentWidget();
    // One that the user has left standing has no other way back to the keyboard.
    auto* left = owner ? owner->findChild<ui::Form*>("FRMCALC", Qt::FindDirectChildrenOnly) : nullptr;
    if (left && left->isVisible() && active == owner) {
        ui::bring_forward(left);
        return left->activate();
    }
    auto* calculator = new CalculatorWindow(session, owner);
    // The window active before may be gone by the time the calculator is dismissed, so it is held
    // by a QPointer and tested first.
    QObject::connect(calculator, &ui::Form::dismissed, [active] {
        if (active && active->isVisible())
            ui::bring_forward(active);
    });
    calculator->show();
    ui::bring_forward(calculator);
    calculator->activate();
}

} // namespace shell
