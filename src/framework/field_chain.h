#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "framework/buttons.h"

class QLineEdit;

namespace ui {

/// The way in which the user is leaving a field.
struct Leave {
    enum By { Enter, Tab, Down, BackTab, Up, Esc, Mouse /* or a button's Alt key */ };
    By by;
    /// Left by the mouse: the key pressed last in the field, if it was the last thing done there; 0
    /// otherwise. Some fields refuse a click that comes straight after a key that only moves within them.
    int last_key = 0;

    /// By Enter or Tab.
    bool confirmed() const { return by == Enter || by == Tab; }
    /// By Enter, Tab or Down.
    bool forward() const { return confirmed() || by == Down; }
    /// By Shift+Tab, Up or Esc.
    bool backward() const { return by == BackTab || by == Up || by == Esc; }
};

/// A widget with this property set gets the Tab key itself.
inline constexpr char keeps_tab_property[] = "keepsTab";

/// A control with a rule of its own for being left, which runs before the form's checks.
class Field {
public:
    virtual ~Field() = default;
    /// False keeps the focus in the control.
    virtual bool leaving(Leave leave) = 0;
};

/// The order of a form's fields, and what happens as the focus moves along them. Hidden and disabled fields
/// are skipped.
class FieldChain {
public:
    explicit FieldChain(QWidget* form) : form_(form) {}

    /// Adds a check on leaving; false keeps the focus in the field. A check may show or enable the fields
    /// that follow, or send the focus somewhere itself.
    void check(QWidget* field, std::function<bool(Leave)> check);
    /// Adds a step that runs on leaving, after the checks added before it have passed.
    void on_leave(QWidget* field, std::function<void(Leave)> step);
    /// Adds a step that runs when the field gets the focus (not when a message box gives it back).
    void on_enter(QWidget* field, Action step);
    /// Binds a key while the field has the focus. An empty action makes the key do nothing.
    void on_key(QWidget* field, const QKeySequence& key, Action action);
    /// Lets Ctrl+V through to the field; registered windows lock every Ctrl letter that they do not bind.
    void allow_paste(QLineEdit* field);
    /// Puts these fields (or containers of fields) first, in this order; the others follow as laid out.
    void set_order(std::vector<QWidget*> fields) { order_ = std::move(fields); }

    /// Leaves the focused field as that key would. False when a check refuses.
    bool move(Leave leave);
    /// Runs the checks of a field without moving the focus.
    bool may_leave(QWidget* field, Leave leave);
    /// The fields that can take the focus now, in order.
    std::vector<QWidget*> fields() const;
    /// The field that has the focus, or had it last.
    QWidget* current() const { return current_; }
    /// Records a key pressed in a field, which a leaving by the mouse straight afterwards is told of.
    void note_key(QWidget* field, int key);
    /// Gives the focus to the first field.
    void focus_first();

private:
    friend class Form;

    template <class Function>
    struct Hook {
        QPointer<QWidget> field;
        Function function;
        QKeySequence key = {};
    };

    void entered(QWidget* field, Qt::FocusReason reason);
    void run_entry_steps(QWidget* field);
    bool allows_click();
    QWidget* neighbour(const QWidget* field, bool next) const;
    std::vector<QWidget*> widgets_in_order() const;
    Action key_action(const QWidget* field, const QKeySequence& key) const;

    QWidget* form_;
    QPointer<QWidget> current_;
    QPointer<QWidget> left_by_mouse_;
    QPointer<QWidget> keyed_field_; ///< where `last_key_` was pressed
    int last_key_ = 0;
    std::vector<QWidget*> order_;
    std::vector<Hook<std::function<bool(Leave)>>> checks_;
    std::vector<Hook<Action>> entries_;
    std::vector<Hook<Action>> keys_;
};

} // namespace ui
