#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <initializer_list>
#include <vector>

#include "core/choice.h"
#include "core/decimal.h"
#include "framework/buttons.h"
#include "framework/field_chain.h"

class QButtonGroup;
class QGridLayout;
class QHBoxLayout;

namespace ui {

/// What a text field takes.
enum class Typing { Any, Upper, Digits, Password };

/// A line of text of at most `length` characters.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    TextField(const QString& name, int length, Typing typing = Typing::Any);

    /// The text without its outer blanks.
    QString value() const { return text().trimmed(); }
    /// Shows a stored text from its beginning.
    void set_value(const QString& text);
    /// Makes the field as wide as that many characters, in place of its length (forty at most).
    void set_width(int characters);
    /// Offers the values typed earlier in this field as the user types.
    void remember_entries();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int characters_;
};

/// What a number field takes.
struct NumberRules {
    int digits = 8; ///< before the point
    int places = 2;
    bool negative = false;
    bool blank_when_zero = false;
};

/// A right-aligned exact number, wholly selected on entry.
class NumberField : public TextField, public Field {
    Q_OBJECT
public:
    explicit NumberField(const QString& name, NumberRules rules = {});

    Decimal value() const;
    /// The value of a field without decimal places.
    int whole() const;
    void set_value(const Decimal& value);
    bool leaving(Leave leave) override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    NumberRules rules_;
};

/// A drop-down list. Enter takes the entry and moves on, also from the open list.
class ChoiceField : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceField(const QString& name, const std::vector<Choice>& choices = {});

    /// Replaces the entries and chooses the first.
    void set_choices(const std::vector<Choice>& choices);
    /// The chosen entry's key as a code.
    int code() const { return currentData().toInt(); }
    /// The chosen entry's key as a text.
    QString value() const { return currentData().toString(); }
    /// Chooses the entry with that key, or else the one at `otherwise` (-1 for none).
    void set_value(const QVariant& value, int otherwise = 0);
    /// Opens the list whenever the keyboard comes to the field.
    void open_on_entry() { opens_on_entry_ = true; }
    /// Makes the space bar step through the entries, as for "Dr." and "Cr.".
    void cycle_on_space() { cycles_ = true; }
    /// Runs when the user chooses another entry.
    void on_change(Action action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool opens_on_entry_ = false;
    bool cycles_ = false;
};

/// A check box. The space bar ticks it; Enter moves on.
class CheckField : public QCheckBox {
    Q_OBJECT
public:
    CheckField(const QString& name, const QString& caption, bool checked = false);
    /// Runs when the tick changes.
    void on_change(Action action);
};

/// Option buttons of which one is chosen; one stop of the field chain, worked with the arrow keys.
class OptionField : public QWidget {
    Q_OBJECT
public:
    OptionField(const QString& name, std::vector<Choice> choices,
                Qt::Orientation orientation = Qt::Horizontal);

    /// The place of the chosen option, from 0.
    int index() const;
    void set_index(int index);
    /// The chosen option's key.
    QVariant value() const;
    /// Chooses the option with that key, or else the first.
    void set_value(const QVariant& value);
    /// The button of an option, to hide or disable it.
    QAbstractButton* option(int index) const;
    /// Runs when another option is chosen.
    void on_change(Action action);

private:
    std::vector<Choice> choices_;
    QButtonGroup* group_;
};

/// Lines of captioned fields, the captions in a column of their own. A caption hides with its field,
/// and a click on it leads there.
class FieldRows : public QWidget {
    Q_OBJECT
public:
    /// A heading, when given, is ruled off above the lines.
    explicit FieldRows(const QString& heading = {});

    /// Starts a line with a caption and a field; returns the field.
    template <class Widget>
    Widget* add(const QString& caption, Widget* field) {
        place(caption, field, true);
        return field;
    }
    /// Continues the last line with a further caption (which may be empty) and field.
    template <class Widget>
    Widget* beside(const QString& caption, Widget* field) {
        place(caption, field, false);
        return field;
    }
    /// The caption of a field, to change its text.
    QLabel* caption_of(const QWidget* field) const { return captions_.value(field); }
    /// Starts the fields at least so far from the left, so that they line up with those of other rows.
    void set_caption_width(int pixels);
    /// The width of the widest caption that starts a line and is not hidden.
    int caption_width() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QString& caption, QWidget* field, bool new_line);
    void enter_by_caption(QLabel* caption);

    QGridLayout* grid_;
    QHBoxLayout* line_ = nullptr;
    QHash<const QObject*, QLabel*> captions_;
};

/// Starts the fields of all these rows at the same place, after the widest of their captions.
void align_captions(std::initializer_list<FieldRows*> rows);

/// A named label of plain text for a figure or a name that the form shows; bold by default.
QLabel* value_label(const QString& name, const QString& text = {}, bool bold = true);
/// Widgets side by side, top-aligned; a null stands for the space that is left over.
QWidget* side_by_side(std::initializer_list<QWidget*> widgets);

} // namespace ui
