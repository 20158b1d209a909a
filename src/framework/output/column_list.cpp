/*
 * Turns mouse presses, moves and releases on a two-column grid into ticks and reordering. A press
 * records the line and whether it was already highlighted, a move to another line drags the column
 * along, and a release ticks only if no drag began.
 */
#include "framework/output/column_list.h"

#include <QMouseEvent>

namespace ui {

ColumnList::ColumnList(Action changed, bool click_picks_first)
    : Grid("lstPrnOrder", {{"", &ReportColumn::print_this, Chars{3}},
                           {"Columns (Ctrl+Up/Down moves)", &ReportColumn::caption, Chars{28}}}),
      changed_(std::move(changed)), click_picks_first_(click_picks_first) {
    look_like_list();
    set_lines_wanted(7);
    on_tick([this](ReportColumn& column, int) { toggle(column); });
}

void ColumnList::move_to(int line) {
    if (!current() || line < 0 || line >= line_count())
        return;
    // The copy must precede the erase, which removes the original. The line counts as the final
    // place: moving A to 2 in A, B, C gives B, C, A.
    const ReportColumn moved = *current();
    rows().erase(rows().begin() + current_line());
    rows().insert(rows().begin() + line, moved);
    refresh();
    set_current_line(line);
}

void ColumnList::toggle(ReportColumn& column) {
    column.print_this = !column.print_this;
    refresh();
    changed_();
}

int ColumnList::line_under(const QMouseEvent& event) const {
    if (event.pos().y() <= cell_rect(-1, 0).bottom())
        return -1;
    for (int line = 0; line < line_count(); ++line) {
        if (event.pos().y() <= cell_rect(line, 0).bottom())
            return line;
    }
    return -1;
}

void ColumnList::mousePressEvent(QMouseEvent* event) {
    const int line = line_under(*event);
    if (line < 0 || event->button() != Qt::LeftButton)
        return;
    pressed_on_current_ = line == current_line();
    set_current_line(line);
    mouse_ = Mouse::Pressed;
}

void ColumnList::mouseMoveEvent(QMouseEvent* event) {
    const int line = line_under(*event);
    // Below the last line or on the heading the line is -1, which `move_to` ignores, yet the press
    // still becomes a drag and ticks nothing.
    if (mouse_ == Mouse::Idle || line == current_line())
        return;
    mouse_ = Mouse::Dragging;
    move_to(line);
}

void ColumnList::mouseReleaseEvent(QMouseEvent*) {
    const bool ticks = !click_picks_first_ || pressed_on_current_;
    // The state returns to idle before the tick runs `changed_`.
    if (std::exchange(mouse_, Mouse::Idle) == Mouse::Pressed && current() && ticks)
        guarded(this, [this] { toggle(*current()); });
}

} // namespace ui
