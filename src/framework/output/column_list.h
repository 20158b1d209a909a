#pragma once

#include "framework/grid.h"
#include "session/report_columns.h"

namespace ui {

/// The columns of a report, to tick and to order. A click or the space bar ticks one; dragging it, or Ctrl
/// with Up or Down, moves it.
class ColumnList : public Grid<ReportColumn> {
public:
    /// `changed` runs after a tick has changed. With `click_picks_first`, a click on a column that is not the
    /// highlighted one only highlights it, and a further click ticks it.
    explicit ColumnList(Action changed, bool click_picks_first = false);

    /// Moves the highlighted column to a line.
    void move_to(int line);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Mouse { Idle, Pressed, Dragging };

    void toggle(ReportColumn& column);
    int line_under(const QMouseEvent& event) const;

    Action changed_;
    bool click_picks_first_;
    bool pressed_on_current_ = false;
    Mouse mouse_ = Mouse::Idle;
};

} // namespace ui
