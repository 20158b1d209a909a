/*
 * Decides which rows a grid shows and in what order, sums its columns, and turns keys and mouse
 * clicks into a current line and calls of the hooks. Its centre is lines_, which holds the row
 * number for each line on the screen; list_lines() rebuilds it by filtering, sorting, summing,
 * measuring and laying out, in that order. As a rebuild moves rows to other lines, reset() and
 * refresh() wrap it and settle current_ afterwards. Input ends in set_current_line(), tick() or
 * activate(), the latter two running their hooks through guarded().
 */
#include "framework/grid_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <numeric>

#include "framework/theme.h"

namespace ui {
namespace {

/// Puts the rows in the order of their keys. Rows with equal keys keep their order.
template <class KeyOf>
void sort_rows(std::vector<int>& rows, KeyOf key_of) {
    // The keys are fetched once per row before sorting, not at each comparison. Only keys are
    // compared, never row numbers, because sort_lines() builds its second order on equal keys
    // staying as they were.
    std::vector<std::pair<decltype(key_of(0)), int>> keyed;
    keyed.reserve(rows.size());
    for (const int row : rows)
        keyed.emplace_back(key_of(row), row);
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ranges::transform(keyed, rows.begin(), [](const auto& entry) { return entry.second; });
}

// The figure a cell sorts and sums by: a date counts as its Julian day, true as 1, and an invalid
// date, false or a text as 0.
Decimal number_in(const Cell& cell) {
    if (const auto* number = std::get_if<Decimal>(&cell))
        return *number;
    if (const auto* day = std::get_if<QDate>(&cell))
        return day->isValid() ? day->toJulianDay() : 0;
    return cell == Cell(true) ? 1 : 0;
}

} // namespace

GridView::GridView(const QString& name) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the viewport before painting, so paintEvent() has to cover all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// The old order names a column by its number, which may mean another column now, so it is dropped.
// Totals that were handed in are given up too, and sum_columns() counts again.
void GridView::set_formats(std::vector<ColumnFormat> formats) {
    formats_ = std::move(formats);
    order_.reset();
    ordered_by_click_ = false;
    totals_given_ = false;
    refresh();
    updateGeometry();
}

void GridView::show_column(int index, bool shown) {
    int& flags = formats_.at(static_cast<size_t>(index)).flags;
    flags = shown ? flags & ~Hidden : flags | Hidden;
    lay_out();
    updateGeometry();
}

void GridView::set_heading(int index, const QString& heading) {
    formats_.at(static_cast<size_t>(index)).heading = heading;
    lay_out();
}

QString GridView::text(int line, int column) const { return this->column(column).text(cell(line, column)); }

// Callers set current_ to -1 first, because its old number may point at another row afterwards.
// Sorting and summing need the finished lines_, and the measuring comes after the sums. The editor
// closes before its line can move.
void GridView::list_lines() {
    close_editor();
    lines_.clear();
    const int rows = row_count();
    lines_.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
        if (passes(row))
            lines_.push_back(row);
    sort_lines();
    sum_columns();
    measure_texts();
    lay_out();
}

// A keyed column sorts by sort_text(). In others a single text among the shown cells makes the
// whole column compare as upper-case text, where "10" comes before "9"; without one, the cells
// compare as numbers.
void GridView::order_lines_by(int by) {
    if (column(by).keyed) {
        sort_rows(lines_, [&](int row) { return sort_text(row, by).toStdU16String(); });
        return;
    }
    const auto has_text = [&](int row) { return std::holds_alternative<QString>(value(row, by)); };
    if (std::ranges::any_of(lines_, has_text))
        sort_rows(lines_, [&](int row) { return column(by).text(value(row, by)).toUpper().toStdString(); });
    else
        sort_rows(lines_, [&](int row) { return number_in(value(row, by)); });
}

void GridView::sort_lines() {
    if (order_) {
        // Equal values stand in the order of the column that follows them; descending reverses both.
        if (const int then = column(order_->column).then_by; then >= 0)
            order_lines_by(then);
        order_lines_by(order_->column);
        if (order_->descending)
            std::ranges::reverse(lines_);
    }
    // Pinned rows go to the top whatever the order. They are then sorted by row number, so that
    // neither a column's order nor its reversal moves them among themselves.
    const auto others = std::ranges::stable_partition(lines_, [this](int row) { return pinned(row); });
    std::sort(lines_.begin(), others.begin());
}

void GridView::sum_columns() {
    if (totals_given_)
        return;
    // totals_ stays empty unless some column is Summed; the first such column gives it an entry
    // for each column. Pinned rows are not counted in.
    totals_.clear();
    for (int index = 0; index < column_count(); ++index) {
        if (!column(index).has(Summed))
            continue;
        Decimal sum;
        for (const int row : lines_)
            if (!pinned(row))
                sum += number_in(value(row, index));
        totals_.resize(formats_.size());
        totals_[static_cast<size_t>(index)] = sum;
    }
    // The caption takes the first column only where no sum stands there.
    if (!totals_.empty() && !column(0).has(Summed))
        totals_.front() = total_caption_;
}

void GridView::reset(int line) {
    // Without a current line beforehand, set_current_line() sees a change even if the number is
    // the same as before, so current_changed is emitted in either branch.
    current_ = -1;
    list_lines();
    if (lines_.empty() || line < 0)
        emit current_changed();
    else
        set_current_line(line);
}

void GridView::refresh() {
    const bool none_chosen = current_ < 0 && !lines_.empty();
    // Has to be read before list_lines() gives the lines other rows.
    const int row = current_ < 0 ? -1 : row_of(current_);
    current_ = -1;
    list_lines();
    if (none_chosen)
        return;
    const auto found = std::ranges::find(lines_, row);
    if (found == lines_.end()) {
        // set_current_line() returns at once when there are no lines, so the loss of the current
        // row is announced here.
        if (lines_.empty())
            emit current_changed();
        set_current_line(0);
        return;
    }
    // Set beforehand so that set_current_line() finds no change: it scrolls and repaints, but
    // emits nothing.
    current_ = static_cast<int>(found - lines_.begin());
    set_current_line(current_);
}

// These totals replace the counted ones until set_formats() is called; an empty list leaves the
// grid without totals.
void GridView::set_totals(std::vector<Cell> totals) {
    totals_ = std::move(totals);
    totals_given_ = true;
    if (!totals_.empty())
        totals_.resize(formats_.size());
    // The widths are taken in bold, as the totals are painted, and can only grow here. If the
    // texts have not been measured for these columns yet, this is passed over.
    if (widest_texts_.size() == formats_.size() && !totals_.empty()) {
        QFont bold = cell_font();
        bold.setBold(true);
        for (size_t index = 0; index < formats_.size(); ++index)
            widest_texts_[index] =
                std::max(widest_texts_[index],
                         QFontMetrics(bold).horizontalAdvance(total_text(static_cast<int>(index))));
    }
    lay_out();
}

// Changes nothing about totals handed in by set_totals(), as sum_columns() leaves those alone.
void GridView::set_total_caption(const QString& caption) {
    total_caption_ = caption;
    sum_columns();
    viewport()->update();
}

QString GridView::total_text(int column) const {
    return totals_.empty() ? QString() : this->column(column).text(totals_.at(static_cast<size_t>(column)));
}

void GridView::sort_by(std::optional<SortOrder> order) {
    order_ = order;
    ordered_by_click_ = false;
    reset(0);
}

void GridView::click_heading(int column) {
    if (hooks_.heading && hooks_.heading(column))
        return;
    if (!this->column(column).has(Sortable))
        return;
    const bool numeric = this->column(column).has(AlignRight);
    // AscendingFirst turns to descending only on a second click on the same column. Otherwise a
    // click after a click reverses the last direction, even on another column; the first click
    // descends if an order was already set and the column is not right-aligned. ordered_by_click_
    // is true only while order_ is set, so order_ may be read there.
    const bool descending = heading_sort_ == HeadingSort::AscendingFirst
                                ? order_ && order_->column == column && !order_->descending
                            : ordered_by_click_ ? !order_->descending
                                                : order_ && !numeric;
    sort_by(SortOrder{column, descending});
    // Must come after sort_by(), which clears it.
    ordered_by_click_ = true;
}

// Takes any number and holds it to the lines there are, so callers may overshoot.
void GridView::set_current_line(int line) {
    if (lines_.empty())
        return;
    const int before = std::exchange(current_, std::clamp(line, 0, line_count() - 1));
    QScrollBar& bar = *verticalScrollBar();
    bar.setValue(std::clamp(bar.value(), current_ - page_lines() + 1, current_));
    viewport()->update();
    if (current_ != before)
        emit current_changed();
}

void GridView::clear_current() {
    if (current_ < 0)
        return;
    close_editor();
    current_ = -1;
    viewport()->update();
    emit current_changed();
}

// With no current line, moving down starts at the first line and moving up at the last.
void GridView::move_current(int by) {
    if (current_ < 0)
        set_current_line(by > 0 ? 0 : line_count() - 1);
    else
        set_current_line(current_ + by);
}

void GridView::scroll_to_top() {
    if (current_ >= 0)
        verticalScrollBar()->setValue(current_);
}

int GridView::find_prefix(int column, const QString& prefix, int from) const {
    for (int line = from; line < line_count(); ++line)
        if (text(line, column).startsWith(prefix, Qt::CaseInsensitive))
            return line;
    return -1;
}

void GridView::jump_to(QChar letter) {
    const auto next_from = [&](int line) {
        while (line < line_count() &&
               !text(line, jump_column_).trimmed().startsWith(letter, Qt::CaseInsensitive))
            ++line;
        return line;
    };
    int line = next_from(letter == last_letter_ ? current_ + 1 : 0);
    if (line == line_count())
        line = next_from(0);
    last_letter_ = line < line_count() ? letter : QChar();
    if (line < line_count())
        set_current_line(line);
}

bool GridView::move_by_key(const QKeyEvent& event) {
    QScrollBar& across = *horizontalScrollBar();
    // One line less than a page, so that a line of the old page stays in view, but at least one so
    // that the key still moves.
    const int page = std::max(1, page_lines() - 1);
    switch (event.key()) {
    case Qt::Key_Up: move_current(-1); break;
    case Qt::Key_Down: move_current(1); break;
    case Qt::Key_PageUp: move_current(-page); break;
    case Qt::Key_PageDown: move_current(page); break;
    case Qt::Key_Home: set_current_line(0); break;
    case Qt::Key_End: set_current_line(line_count() - 1); break;
    case Qt::Key_Left: across.triggerAction(QScrollBar::SliderSingleStepSub); break;
    case Qt::Key_Right: across.triggerAction(QScrollBar::SliderSingleStepAdd); break;
    default: return false;
    }
    return true;
}

void GridView::activate() {
    if (current_ >= 0)
        guarded(this, Action(hooks_.activate));
}

// True means that the click or key is used up. A button column activates the current line instead
// of ticking. The test for a negative column has to stand before column() is asked.
bool GridView::tick(int column) {
    if (column >= 0 && this->column(column).has(AsButton) && hooks_.activate) {
        activate();
        return true;
    }
    if (!hooks_.tick || current_ < 0 || column < 0 || this->column(column).has(Hidden) ||
        !std::holds_alternative<bool>(cell(current_, column)))
        return false;
    guarded(this, [&] { hooks_.tick(column); });
    // The hook may have changed values that the order, the filter or the sums depend on.
    refresh();
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // An editor has the first say on a key, then movement. What nobody takes is ignored at the
    // end, so that Qt offers it to the parent widget.
    if (edit_by_key(*event) || move_by_key(*event))
        return;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && hooks_.activate)
        return activate();
    if (key >= Qt::Key_A && key <= Qt::Key_Z && jump_column_ >= 0 &&
        !(event->modifiers() & ~Qt::ShiftModifier))
        return jump_to(QChar(key));
    // Space goes to the first column that accepts a tick.
    for (int index = 0; key == Qt::Key_Space && index < column_count(); ++index)
        if (tick(index))
            return;
    event->ignore();
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // An edit that cannot be finished holds the click back, and the current line stays.
    if (!finish_edit())
        return;
    const int index = column_at(event->pos().x());
    const bool left = event->button() == Qt::LeftButton;
    if (event->pos().y() < heading_height()) {
        if (left && index >= 0) {
            click_heading(index);
            emit heading_clicked(index);
        }
        return;
    }
    const int line = line_at(event->pos().y());
    if (line < 0)
        return;
    // Set before the line changes, so that a receiver of current_changed already finds the new
    // column.
    if (editors_.contains(index))
        edit_column_ = index;
    set_current_line(line);
    if (!left)
        return;
    // Works on the current line, so it has to follow set_current_line(). Other buttons only choose
    // the line.
    tick(index);
    emit clicked(index);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int line = line_at(event->pos().y());
    const int index = column_at(event->pos().x());
    // Qt sends the second of two quick presses as a double click. Off the current line it counts
    // as a plain press, so two quick clicks on a heading both sort.
    if (line < 0 || line != current_)
        return mousePressEvent(event);
    // A tick box takes the second click as another tick, and the line is not activated.
    if (event->button() != Qt::LeftButton || tick(index))
        return;
    if (editors_.contains(index) && begin_edit())
        return;
    activate();
    emit double_clicked();
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
    if (hooks_.menu && current_ >= 0)
        guarded(this, [&] { hooks_.menu(event->globalPos()); });
}

bool GridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = help->pos().y() < heading_height() ? column_at(help->pos().x()) : -1;
        if (index >= 0 && !column(index).heading_tip.isEmpty()) {
            // The tip is tied to the heading's rectangle, so Qt hides it once the mouse leaves
            // that heading.
            QToolTip::showText(help->globalPos(), column(index).heading_tip, viewport(),
                               cell_rect(-1, index));
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool GridView::event(QEvent* event) {
    // The strip on the current line and the outline of the edit column are painted only with
    // focus, so gaining and losing it both need a repaint.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        viewport()->update();
    return QAbstractScrollArea::event(event);
}

} // namespace ui
