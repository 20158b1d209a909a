#include "framework/fields.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>

#include "core/text.h"
#include "framework/form.h"
#include "framework/style.h"

namespace ui {
namespace {

constexpr int widest_field = 40;

/// Keeps a field to one line: a line break, tab or other control character, which only a paste can bring,
/// becomes a blank. With upper case every letter becomes a capital as well. The length limit counts the two
/// halves of a character beyond the basic plane apart, and may cut between them; the half left goes.
class OneLine : public QValidator {
public:
    OneLine(bool upper, QObject* parent) : QValidator(parent), upper_(upper) {}

    State validate(QString& text, int& cursor) const override {
        drop_lone_halves(text, cursor);
        for (QChar& letter : text) {
            if (breaks_line(letter))
                letter = ' ';
            else if (upper_)
                letter = letter.toUpper();
        }
        return Acceptable;
    }

private:
    static void drop_lone_halves(QString& text, int& cursor) {
        for (qsizetype at = text.size() - 1; at >= 0; --at) {
            const bool paired =
                text[at].isHighSurrogate()
                    ? at + 1 < text.size() && text[at + 1].isLowSurrogate()
                    : !text[at].isLowSurrogate() || (at > 0 && text[at - 1].isHighSurrogate());
            if (paired)
                continue;
            text.remove(at, 1);
            if (cursor > at)
                --cursor;
        }
    }

    static bool breaks_line(QChar letter) {
        const QChar::Category category = letter.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    }

    bool upper_;
};

/// While its list of offers is open, a completer keeps the keys from the form. This closes the list and
/// passes on those that lead out of the field.
class KeysPastOffers : public QObject {
public:
    explicit KeysPastOffers(QLineEdit* field) : QObject(field), field_(field) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !belongs_to_form(*static_cast<QKeyEvent*>(event)))
            return false;
        field_->completer()->popup()->hide();
        QCoreApplication::sendEvent(field_, event);
        return true;
    }

private:
    static bool belongs_to_form(const QKeyEvent& press) {
        const int key = press.key();
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return press.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
               key == Qt::Key_Backtab || (key >= Qt::Key_F1 && key <= Qt::Key_F12);
    }

    QLineEdit* field_;
};

void accept_only(QLineEdit* field, const QString& pattern) {
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
}

int length_of(const NumberRules& rules) {
    return rules.digits + (rules.places > 0 ? rules.places + 1 : 0) + (rules.negative ? 1 : 0);
}

} // namespace

TextField::TextField(const QString& name, int length, Typing typing)
    : characters_(std::min(length, widest_field)) {
    setObjectName(name);
    setMaxLength(length);
    setFont(theme().text_font());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (typing != Typing::Digits)
        setValidator(new OneLine(typing == Typing::Upper, this));
    if (typing == Typing::Digits)
        accept_only(this, "[0-9]*");
    if (typing == Typing::Password)
        setEchoMode(Password);
}

void TextField::set_value(const QString& text) {
    setText(trim_right(text));
    setCursorPosition(0);
}

void TextField::set_width(int characters) {
    characters_ = characters;
    updateGeometry();
}

void TextField::remember_entries() {
    auto* earlier = new QStringListModel(this);
    setCompleter(new QCompleter(earlier, this));
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->popup()->installEventFilter(new KeysPastOffers(this));
    connect(this, &QLineEdit::editingFinished, this, [this, earlier] {
        QStringList entries = earlier->stringList();
        if (value().isEmpty() || entries.contains(value()))
            return;
        entries << value();
        entries.sort();
        earlier->setStringList(entries);
    });
}

QSize TextField::sizeHint() const {
    const bool figures = (alignment() & Qt::AlignRight) || !inputMask().isEmpty();
    const int letter = fontMetrics().horizontalAdvance(figures ? '0' : 'E');
    return {characters_ * letter + 2 * text_inset + 12, QLineEdit::sizeHint().height()};
}

QSize TextField::minimumSizeHint() const {
    constexpr int narrowest = 140;
    return sizeHint().boundedTo({narrowest, QWIDGETSIZE_MAX});
}

NumberField::NumberField(const QString& name, NumberRules rules)
    : TextField(name, length_of(rules)), rules_(rules) {
    // A stored number that is wider than the field must still show whole.
    setMaxLength(widest_field);
    setAlignment(Qt::AlignRight);
    const QString fraction = rules.places > 0 ? QString("(\\.[0-9]{0,%1})?").arg(rules.places) : QString();
    accept_only(this,
                QString("%1[0-9]{0,%2}%3").arg(rules.negative ? "-?" : "").arg(rules.digits).arg(fraction));
    set_value(0);
}

Decimal NumberField::value() const { return leading_number(text()); }

int NumberField::whole() const { return value().to_int(); }

void NumberField::set_value(const Decimal& value) {
    setText(value.is_zero() && rules_.blank_when_zero ? QString() : value.text(rules_.places));
    if (hasFocus())
        selectAll();
}

bool NumberField::leaving(Leave) {
    set_value(value());
    return true;
}

void NumberField::focusInEvent(QFocusEvent* event) {
    TextField::focusInEvent(event);
    selectAll();
    // The click that brought the focus would drop the selection again.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

ChoiceField::ChoiceField(const QString& name, const std::vector<Choice>& choices) {
    setObjectName(name);
    setFont(theme().text_font());
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(15);
    view()->installEventFilter(this);
    set_choices(choices);
}

void ChoiceField::set_choices(const std::vector<Choice>& choices) {
    clear();
    for (const Choice& choice : choices)
        addItem(choice.text, choice.key);
}

void ChoiceField::set_value(const QVariant& value, int otherwise) {
    const int found = findData(value);
    setCurrentIndex(found < 0 ? otherwise : found);
}

void ChoiceField::on_change(Action action) {
    connect(this, &QComboBox::activated, this, [this, action = std::move(action)] { guarded(this, action); });
}

bool ChoiceField::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto& press = *static_cast<QKeyEvent*>(event);
    const int key = press.key();
    // A button's Alt key or a form's Ctrl key would otherwise end in the open list, which ignores it.
    const bool for_form = (press.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0 &&
                          key >= Qt::Key_0 && key <= Qt::Key_Z;
    if (for_form) {
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            hidePopup();
            // Posted, so that it arrives once the list is gone, and not at all if the field goes with it.
            QCoreApplication::postEvent(
                this, new QKeyEvent(QEvent::KeyPress, key, press.modifiers(), press.text()));
        }
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    const int chosen = view()->currentIndex().row();
    hidePopup();
    if (key != Qt::Key_Backtab && chosen >= 0) {
        setCurrentIndex(chosen);
        emit activated(chosen);
    }
    if (Form* form = form_of(this))
        form->chain().move({key == Qt::Key_Backtab ? Leave::BackTab
                            : key == Qt::Key_Tab   ? Leave::Tab
                                                   : Leave::Enter});
    return true;
}

void ChoiceField::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    const bool by_key = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!opens_on_entry_ || !by_key)
        return;
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            showPopup();
    });
}

void ChoiceField::keyPressEvent(QKeyEvent* event) {
    if (!cycles_ || event->key() != Qt::Key_Space || count() == 0)
        return QComboBox::keyPressEvent(event);
    setCurrentIndex((currentIndex() + 1) % count());
    emit activated(currentIndex());
}

CheckField::CheckField(const QString& name, const QString& caption, bool checked) : QCheckBox(caption) {
    setObjectName(name);
    setChecked(checked);
}

void CheckField::on_change(Action action) {
    connect(this, &QCheckBox::toggled, this, [this, action = std::move(action)] { guarded(this, action); });
}

OptionField::OptionField(const QString& name, std::vector<Choice> choices, Qt::Orientation orientation)
    : choices_(std::move(choices)), group_(new QButtonGroup(this)) {
    setObjectName(name);
    const bool across = orientation == Qt::Horizontal;
    auto* line = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(across ? 16 : 6);
    for (const Choice& choice : choices_) {
        auto* button = new QRadioButton(choice.text);
        button->setObjectName(name + QString::number(line->count() + 1));
        group_->addButton(button, line->count());
        line->addWidget(button);
    }
    line->addStretch();
    set_index(0);
}

int OptionField::index() const { return group_->checkedId(); }

void OptionField::set_index(int index) { option(index)->setChecked(true); }

QVariant OptionField::value() const { return choices_.at(static_cast<size_t>(index())).key; }

void OptionField::set_value(const QVariant& value) {
    const auto found = std::ranges::find(choices_, value, &Choice::key);
    set_index(found == choices_.end() ? 0 : static_cast<int>(found - choices_.begin()));
}

QAbstractButton* OptionField::option(int index) const { return group_->button(index); }

void OptionField::on_change(Action action) {
    connect(group_, &QButtonGroup::idToggled, this, [this, action = std::move(action)](int, bool on) {
        if (on)
            guarded(this, action);
    });
}

FieldRows::FieldRows(const QString& heading) : grid_(new QGridLayout) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    if (!heading.isEmpty()) {
        column->addWidget(new HeaderLabel(heading));
        grid_->setContentsMargins(8, 6, 0, 0);
    }
    grid_->setVerticalSpacing(6);
    grid_->setHorizontalSpacing(12);
    grid_->setColumnStretch(1, 1);
    column->addLayout(grid_);
    column->addStretch();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void FieldRows::place(const QString& caption, QWidget* field, bool new_line) {
    auto* label = new QLabel(caption.trimmed());
    label->setObjectName(field->objectName() + "Caption");
    label->setTextFormat(Qt::PlainText);
    captions_.insert(field, label);
    if (new_line || !line_) {
        const int row = grid_->count() / 2;
        line_ = new QHBoxLayout;
        line_->setSpacing(8);
        line_->addStretch();
        grid_->addWidget(label, row, 0);
        grid_->addLayout(line_, row, 1);
    } else {
        label->setContentsMargins(caption.isEmpty() ? 0 : 8, 0, 0, 0);
        line_->insertWidget(line_->count() - 1, label);
    }
    line_->insertWidget(line_->count() - 1, field);
    if (field->testAttribute(Qt::WA_WState_ExplicitShowHide) && field->isHidden())
        label->hide();
    field->installEventFilter(this);
    label->installEventFilter(this);
}

void FieldRows::set_caption_width(int pixels) { grid_->setColumnMinimumWidth(0, pixels); }

int FieldRows::caption_width() const {
    int widest = 0;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QLayoutItem* item = grid_->itemAtPosition(row, 0);
        if (item && item->widget() && !item->widget()->isHidden())
            widest = std::max(widest, item->widget()->sizeHint().width());
    }
    return widest;
}

void align_captions(std::initializer_list<FieldRows*> rows) {
    int widest = 0;
    for (const FieldRows* each : rows)
        widest = std::max(widest, each->caption_width());
    for (FieldRows* each : rows)
        each->set_caption_width(widest);
}

void FieldRows::enter_by_caption(QLabel* caption) {
    auto* field = qobject_cast<QWidget*>(const_cast<QObject*>(captions_.key(caption)));
    Form* form = form_of(this);
    if (!field || !form || !field->isEnabled() || field->focusPolicy() == Qt::NoFocus)
        return;
    if (!field->hasFocus() && form->chain().may_leave(form->focusWidget(), {Leave::Mouse}))
        field->setFocus();
}

bool FieldRows::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && captions_.contains(watched))
        captions_.value(watched)->setVisible(type == QEvent::ShowToParent);
    if (type == QEvent::MouseButtonPress)
        enter_by_caption(qobject_cast<QLabel*>(watched));
    return false;
}

QLabel* value_label(const QString& name, const QString& text, bool bold) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font = theme().label_font();
    font.setBold(bold);
    label->setFont(font);
    if (bold)
        label->setForegroundRole(QPalette::Text);
    return label;
}

QWidget* side_by_side(std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    row->setSpacing(14);
    for (QWidget* widget : widgets) {
        if (!widget)
            row->addStretch();
        else
            row->addWidget(widget, 0, qobject_cast<FieldRows*>(widget) ? Qt::AlignTop : Qt::Alignment());
    }
    return holder;
}

} // namespace ui
