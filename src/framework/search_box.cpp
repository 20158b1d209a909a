/*
 * Turns key presses into a prefix search over one column of a grid list. Printable characters,
 * typed here or caught in the list by the event filter, extend typed_, and search() moves the list
 * to a matching line; arrow and page keys go through move_in_list(), which shows the name reached.
 * The text shown and typed_ are separate: after a move the box holds a whole name, while typed_ is
 * empty or, by rule, that name. A letter that matches nothing is dropped, and a blinking panel may
 * say so.
 */
#include "framework/search_box.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

#include "framework/floating.h"
#include "framework/form.h"

namespace ui {
namespace {

constexpr int blink_milliseconds = 500;

bool is_typed(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

Floating* spelling_panel(SearchBox* box) {
    auto* panel = new Floating("cntSpel", box);
    panel->setPalette(theme().attention.palette());
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(value_label("lblSpel", "SPELLING MISTAKE !"));
    QLabel* retry = value_label("lblRetry", "RETRY...", false);
    row->addWidget(retry);
    // Keeps the label's space while it is hidden, so that blinking does not shift the row.
    QSizePolicy keeps_room = retry->sizePolicy();
    keeps_room.setRetainSizeWhenHidden(true);
    retry->setSizePolicy(keeps_room);
    auto* blink = new QTimer(panel);
    QObject::connect(blink, &QTimer::timeout, retry, [retry] { retry->setVisible(retry->isHidden()); });
    blink->start(blink_milliseconds);
    return panel;
}

} // namespace

SearchBox::SearchBox(const QString& name, GridView* list, int column, SearchRules rules)
    : TextField(name, rules.length), list_(list), column_(column), rules_(rules) {
    // Names in the list may be longer than what can be typed.
    setMaxLength(255);
    // Pasting from the menu or dropping text would alter the box without altering typed_.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    list->installEventFilter(this);
    connect(list, &GridView::clicked, this, &SearchBox::show_current);
    // The box's own moves change the current line as well. Were they to reach show_current(), it
    // would overwrite typed_ in the middle of search(); at such times the box has the focus, not
    // the list.
    connect(list, &GridView::current_changed, this, [this] {
        if (list_->hasFocus())
            show_current();
    });
}

void SearchBox::restart() {
    typed_.clear();
    clear();
}

void SearchBox::show_current() {
    const int line = list_->current_line();
    setText(line < 0 ? QString() : list_->text(line, column_));
    // Selects backwards from the end, which leaves the cursor at 0 and a long name showing from
    // its start.
    setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));
    typed_ = rules_.type_on_after_move ? text() : QString();
}

void SearchBox::go_to(int line) {
    list_->set_current_line(line);
    if (rules_.to_top)
        list_->scroll_to_top();
}

bool SearchBox::move_in_list(int key) {
    if (rules_.sideways && key == Qt::Key_Left)
        key = Qt::Key_Up;
    if (rules_.sideways && key == Qt::Key_Right)
        key = Qt::Key_Down;
    const int last = list_->line_count() - 1;
    // With no line highlighted, a step down reaches the first line and a step up the last.
    if (list_->current_line() < 0 && (key == Qt::Key_Up || key == Qt::Key_PageUp))
        key = Qt::Key_End;
    if (list_->current_line() < 0 && (key == Qt::Key_Down || key == Qt::Key_PageDown))
        key = Qt::Key_Home;
    const int line = list_->current_line();
    const int page = rules_.page > 0 ? rules_.page : list_->page_lines();
    const int top = rules_.pages_from_top ? list_->verticalScrollBar()->value() : line;
    const int page_back = rules_.page_up > 0 ? rules_.page_up : page;
    const int page_on = (line < top + page ? top : line) + page;
    switch (key) {
    case Qt::Key_Up: go_to(line == 0 && rules_.wrap ? last : line - 1); break;
    case Qt::Key_Down: go_to(line == last && (rules_.wrap || rules_.restart_at_end) ? 0 : line + 1); break;
    case Qt::Key_PageUp: go_to(line == top ? line - page_back : top); break;
    case Qt::Key_PageDown: go_to(page_on > last && rules_.restart_at_end ? 0 : page_on); break;
    case Qt::Key_Home: go_to(0); break;
    case Qt::Key_End: go_to(last); break;
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return false;
    }
    show_current();
    return true;
}

void SearchBox::search(const QString& letters) {
    const int line = letters.isEmpty() ? list_->current_line() : list_->find_prefix(column_, letters);
    const bool unmatched = line < 0 && !letters.isEmpty();
    // A longer prefix without a match is refused: with RA typed, an X leaves RA. A shorter one is
    // taken even if unmatched, so that Backspace can go on.
    if (!unmatched || letters.size() < typed_.size())
        typed_ = letters;
    if (unmatched)
        go_to(list_->find_prefix(column_, typed_));
    else if (!unmatched && line >= 0)
        go_to(line);
    // The names that follow the match are the other candidates.
    if (!typed_.isEmpty())
        list_->scroll_to_top();
    setText(typed_);
    warn(unmatched && rules_.unmatched == Unmatched::Warned);
}

void SearchBox::warn(bool shown) {
    delete std::exchange(warning_, nullptr);
    if (!shown)
        return;
    warning_ = spelling_panel(this);
    warning_->adjustSize();
    // Beside the box it hides nothing that was typed; above it, when the window has no room at the side.
    const QPoint beside = mapToGlobal(QPoint(width() + 4, (height() - warning_->height()) / 2));
    const QRect frame(window()->mapToGlobal(QPoint()), window()->size());
    const bool fits = frame.contains(QRect(beside, warning_->size()));
    warning_->move(fits ? beside : mapToGlobal(QPoint(width() - warning_->width(), -warning_->height() - 2)));
    warning_->show();
}

void SearchBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    warn(false);
    if (isReadOnly())
        return event->ignore();
    if (move_in_list(key))
        return;
    if (is_typed(*event)) {
        if (typed_.size() < rules_.length)
            search(typed_ + event->text().toUpper());
    } else if (key == Qt::Key_Backspace) {
        // Tests the text and not typed_: when typed_ is empty, the first Backspace clears a name
        // that is shown, and the next one emits backed_out().
        if (text().isEmpty())
            return emit backed_out();
        search(typed_.left(typed_.size() - 1));
    } else if (key == Qt::Key_Delete) {
        if (hasSelectedText())
            restart();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && accept_) {
        guarded(this, accept_);
    } else {
        event->ignore();
    }
}

void SearchBox::focusInEvent(QFocusEvent* event) {
    TextField::focusInEvent(event);
    typed_.clear();
    selectAll();
}

void SearchBox::focusOutEvent(QFocusEvent* event) {
    warn(false);
    TextField::focusOutEvent(event);
}

bool SearchBox::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isVisible() || !isEnabled())
        return false;
    const auto& press = *static_cast<QKeyEvent*>(event);
    if (!is_typed(press) || press.key() == Qt::Key_Space ||
        (list_->is_editable() && press.text().front().isDigit()))
        return false;
    // The focus must move first: focusInEvent() empties typed_, which would lose the letter if it
    // came after the search.
    setFocus();
    search(press.text().toUpper());
    return true;
}

} // namespace ui
