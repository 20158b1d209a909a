/*
 * Joins a search box to a list that floats under it, and keeps three things apart: the text in the
 * box, the highlighted entry, and the code last set or taken. While the user types, the highlight
 * is only a candidate; `leaving` makes it the held entry and writes its name out, or puts the held
 * one back where the chosen mode does not let that way of leaving take it. A free-text box goes
 * round this: its text is its value, and the list merely offers names to copy into it.
 */
#include "framework/picker.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "framework/floating.h"
#include "framework/form.h"
#include "framework/list_columns.h"

namespace ui {

// Makes the grid first, so that the private constructor can hand the same pointer to the SearchBox
// base and to list_.
Picker::Picker(const QString& name, SearchRules rules, const PickerLayout& layout)
    : Picker(name, rules, layout,
             new Grid<PickRow>(name + "List",
                               with_name_and_details<PickRow>({}, layout.name_chars, layout.detail_chars,
                                                              layout.headings))) {}

Picker::Picker(const QString& name, SearchRules rules, const PickerLayout& layout, Grid<PickRow>* list)
    : SearchBox(name, list, 0, rules), list_(list), popup_(new Floating(name + "Popup", this)),
      description_(value_label(name + "Description", {}, false)), shown_when_empty_(layout.shown_when_empty) {
    setContextMenuPolicy(Qt::DefaultContextMenu);
    list->look_like_list();
    list->set_lines_wanted(layout.lines);
    list->setFrameShape(QFrame::NoFrame);
    // The focus must stay in the box: focusOutEvent hides the popup, so a list that took the focus
    // on a click would close under the mouse.
    list->setFocusPolicy(Qt::NoFocus);
    list->style_rows(
        [](const PickRow& row) { return RowStyle{row.alias ? RowStyle::Remark : RowStyle::Plain}; });
    description_->setContentsMargins(8, 6, 8, 6);
    // Ignoring the width keeps a long description from widening the popup.
    description_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(popup_);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(list);
    column->addWidget(description_);
    description_->hide();
    connect(list, &GridView::clicked, this, &Picker::take_clicked);
}

// In a free-text box only the offers change. Otherwise the chosen code is read before the update,
// because row() points into the rows that are about to be replaced.
void Picker::set_rows(std::vector<PickRow> rows) {
    if (free_text_)
        return list_->set_rows(std::move(rows));
    const int chosen = code();
    const bool held = row() != nullptr;
    // An alias shares its entry's code, so the code alone is no key: (7, false) is the entry and
    // (7, true) its alias.
    list_->update_rows(std::move(rows),
                       [](const PickRow& entry) { return std::pair(entry.code, entry.alias); });
    // If the highlight ended on another code, the old one is chosen again, which empties the box
    // when it is gone. If it stayed and no search is under way, the name is written anew, since it
    // may have changed with the rows.
    if (held && code() != chosen)
        set_code(chosen);
    else if (held && typed().isEmpty())
        set_value(row() ? row()->name : QString());
}

void Picker::set_rows(const std::vector<Choice>& choices) {
    std::vector<PickRow> rows;
    rows.reserve(choices.size());
    std::ranges::transform(choices, std::back_inserter(rows), &PickRow::of);
    set_rows(std::move(rows));
}

// While the box holds text this is the highlighted entry, even in the middle of a search, so it
// can differ from held_code().
const PickRow* Picker::row() const { return text().isEmpty() ? nullptr : list_->current(); }

int Picker::code() const { return row() ? row()->code : 0; }

// The code is held before the search for it, and so is kept even when the list lacks it. Aliases
// are passed over, so the box shows the entry's main name.
void Picker::set_code(int code) {
    held_code_ = code;
    restart();
    if (!list_->select([&](const PickRow& entry) { return entry.code == code && !entry.alias; }))
        return;
    set_value(list_->current()->name);
    if (hasFocus())
        selectAll();
}

void Picker::take_free_text(int length) {
    free_text_ = true;
    shown_when_empty_ = false;
    setMaxLength(length);
}

// focusInEvent does not open the list of a free-text box, so it is opened here.
void Picker::offer() {
    list_->set_current_line(0);
    setFocus();
    drop_down();
}

void Picker::take_offered() {
    const PickRow* entry = list_->current();
    set_value(entry ? entry->name.trimmed() : QString());
    popup_->hide();
}

void Picker::move_in_offer(QKeyEvent* event) {
    const int page = list_->page_lines();
    const QString letter = event->text().toUpper();
    switch (event->key()) {
    case Qt::Key_Up: list_->move_current(-1); break;
    case Qt::Key_Down: list_->move_current(1); break;
    case Qt::Key_PageUp: list_->move_current(-page); break;
    case Qt::Key_PageDown: list_->move_current(page); break;
    case Qt::Key_Home: list_->set_current_line(0); break;
    case Qt::Key_End: list_->set_current_line(list_->line_count() - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: return take_offered();
    case Qt::Key_Escape: return popup_->hide();
    default:
        // Keys that print nothing, and those with Ctrl or Alt, are left to the parent widget. A
        // letter only moves the highlight; the text in the box stays until an offer is taken.
        if (letter.isEmpty() || !letter.front().isPrint() ||
            (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return event->ignore();
        if (!list_->select(
                [&](const PickRow& entry) { return entry.name.startsWith(letter, Qt::CaseSensitive); }))
            list_->clear_current();
    }
}

void Picker::describe(std::function<QString(const PickRow&)> lines) {
    lines_ = std::move(lines);
    description_->show();
    follow_highlight();
}

void Picker::describe_in_labels(const QStringList& label_names,
                                std::function<QStringList(const PickRow&)> lines) {
    labelled_lines_ = std::move(lines);
    for (const QString& name : label_names) {
        QLabel* label = value_label(name, {}, false);
        label->setContentsMargins(8, 2, 8, 2);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        label->hide();
        popup_->layout()->addWidget(label);
        line_labels_.push_back(label);
    }
    follow_highlight();
}

// Both describe functions come here, and the flag keeps a picker that uses both from connecting
// twice. Showing the popup again on each move refreshes the lines and places it anew.
void Picker::follow_highlight() {
    if (follows_highlight_)
        return;
    follows_highlight_ = true;
    connect(list_, &GridView::current_changed, this, [this] {
        if (popup_->isVisible())
            drop_down();
    });
}

void Picker::show_description() {
    const PickRow* entry = list_->current();
    if (lines_)
        description_->setText(entry ? lines_(*entry) : QString());
    if (!labelled_lines_)
        return;
    const QStringList lines = entry ? labelled_lines_(*entry) : QStringList();
    for (std::size_t place = 0; place < line_labels_.size(); ++place) {
        // value() gives an empty string past the end: with three labels and two lines, the third
        // label is hidden.
        const QString line = lines.value(static_cast<int>(place)).trimmed();
        line_labels_[place]->setText(line);
        line_labels_[place]->setVisible(!line.isEmpty());
    }
}

// Fills in the description before the popup shows, so `lines` is called at each showing and not
// only when the highlight moves.
void Picker::drop_down() {
    if (lines_ || labelled_lines_)
        guarded(this, [this] { show_description(); });
    popup_->setPalette(scheme_of(this).palette());
    popup_->show_under(this);
}

// A click ends in one of three ways: a free-text box copies the name, a box that takes only on
// Enter takes the entry and keeps the focus, and in other boxes the form moves on as if Enter had
// been pressed.
void Picker::take_clicked() {
    if (free_text_)
        return take_offered();
    popup_->hide();
    if (takes_only_on_enter_) {
        show_current();
        held_code_ = code();
    } else if (Form* form = form_of(this)) {
        form->chain().move({Leave::Enter});
    }
}

// Never holds the user back: each path returns true, and only what the box holds afterwards
// differs.
bool Picker::leaving(Leave leave) {
    if (free_text_)
        return true;
    const bool going_on = leave.forward() || (back_tab_takes_ && leave.by == Leave::BackTab);
    // Example: a box under take_only_going_on holds 12, the user types a letter and leaves by
    // Shift+Tab. Unless back_tab_takes_ is set, 12 is chosen again and the typed search is
    // dropped.
    if ((takes_only_on_enter_ && leave.by != Leave::Enter) || (takes_only_going_on_ && !going_on)) {
        set_code(held_code_);
        return true;
    }
    // An empty box normally takes nothing and its held code becomes 0, although the list may still
    // have a highlight.
    const bool takes =
        !text().isEmpty() || (takes_when_empty_ && (leave.confirmed() || leave.by == Leave::Esc));
    const PickRow* entry = takes ? list_->current() : nullptr;
    held_code_ = entry ? entry->code : 0;
    restart();
    if (entry)
        set_value(entry->name);
    return true;
}

void Picker::keyPressEvent(QKeyEvent* event) {
    // With the list down, keys steer the list; with it away, they go to TextField directly, past
    // the search, so that text stays as typed.
    if (free_text_ && !isReadOnly()) {
        if (popup_->isVisible())
            move_in_offer(event);
        else
            TextField::keyPressEvent(event);
        return;
    }
    SearchBox::keyPressEvent(event);
    // An entry reached by these keys stands whole in the box, so it must be the one that is held.
    static constexpr int moving_keys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                          Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    if (event->isAccepted() && std::ranges::count(moving_keys, event->key()) > 0)
        held_code_ = code();
    // Brings the list back on the next key after it was put away, unless that key moved the focus
    // elsewhere.
    if (event->isAccepted() && hasFocus() && !popup_->isVisible())
        drop_down();
}

void Picker::focusInEvent(QFocusEvent* event) {
    SearchBox::focusInEvent(event);
    // The form may still be laying itself out, so the field's place is not yet known.
    QTimer::singleShot(0, this, [this] {
        // Everything is asked again here because the focus may have moved on before the timer
        // fires. With `this` as its context, the timer does nothing once the picker is destroyed.
        if (hasFocus() && isVisible() && !isReadOnly() && !free_text_ &&
            (shown_when_empty_ || !text().isEmpty()))
            drop_down();
    });
}

void Picker::focusOutEvent(QFocusEvent* event) {
    popup_->hide();
    SearchBox::focusOutEvent(event);
}

// A right click opens or closes the list in place of a context menu, even over an empty box that
// would otherwise keep it away.
void Picker::contextMenuEvent(QContextMenuEvent*) {
    if (popup_->isVisible())
        popup_->hide();
    else
        drop_down();
}

// The popup floats apart from the box, so it is put away when the box is hidden.
void Picker::hideEvent(QHideEvent*) { popup_->hide(); }

} // namespace ui
