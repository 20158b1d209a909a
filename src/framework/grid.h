#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/columns.h"
#include "framework/grid_view.h"

namespace ui {

/// A table of rows that it owns, shown through `Columns<Row>`, with a whole-row highlight.
template <class Row>
class Grid : public GridView {
public:
    using Test = std::function<bool(const Row&)>;

    Grid(const QString& name, Columns<Row> columns) : GridView(name) { set_columns(std::move(columns)); }

    /// Replaces the columns, and forgets the order.
    void set_columns(Columns<Row> columns) {
        columns_ = std::move(columns);
        set_formats({columns_.begin(), columns_.end()});
    }
    /// Shows other rows, from the top.
    void set_rows(std::vector<Row> rows) {
        rows_ = std::move(rows);
        reset(0);
    }
    /// Shows newer rows and keeps the user's place: the row with the same key, or else the same line. Where
    /// the user had no line highlighted, none is.
    template <class Key>
    void update_rows(std::vector<Row> rows, Key key) {
        const std::optional<Row> was = current() ? std::optional(*current()) : std::nullopt;
        const bool none_chosen = !was && line_count() > 0;
        rows_ = std::move(rows);
        reset(none_chosen ? -1 : std::max(current_line(), 0));
        const auto same = [&](const Row& row) { return std::invoke(key, row) == std::invoke(key, *was); };
        if (was && current() && !same(*current()))
            select(same);
    }

    /// All the rows, in the order given. Call `refresh()` after changing any.
    std::vector<Row>& rows() { return rows_; }
    const std::vector<Row>& rows() const { return rows_; }
    /// The row on a line.
    Row& at(int line) { return rows_[static_cast<size_t>(row_of(line))]; }
    const Row& at(int line) const { return row_at(row_of(line)); }
    /// The highlighted row; null when no line is highlighted, as in an empty grid.
    Row* current() { return current_line() < 0 ? nullptr : &at(current_line()); }
    const Row* current() const { return current_line() < 0 ? nullptr : &at(current_line()); }
    /// A copy of the rows as the user sees them, for printing.
    std::vector<Row> shown_rows() const {
        std::vector<Row> shown;
        shown.reserve(static_cast<size_t>(line_count()));
        for (int line = 0; line < line_count(); ++line)
            shown.push_back(at(line));
        return shown;
    }
    /// Highlights the first line from `from` on that passes the test; false when there is none.
    bool select(const Test& test, int from = 0) {
        for (int line = from; line < line_count(); ++line) {
            if (!test(at(line)))
                continue;
            set_current_line(line);
            return true;
        }
        return false;
    }

    /// Shows only the rows that pass; an empty test shows all.
    void set_filter(Test filter) {
        filter_ = std::move(filter);
        refresh();
    }
    /// Keeps the rows that pass above the others in every order, and out of the `Summed` totals.
    void pin_to_top(Test summary) { pinned_ = std::move(summary); }
    /// Gives rows their colours and weight.
    void style_rows(std::function<RowStyle(const Row&)> style) {
        style_ = [style = std::move(style)](const Row& row, int) { return style(row); };
    }
    /// The same, cell by cell.
    void style_cells(std::function<RowStyle(const Row&, int column)> style) { style_ = std::move(style); }

    /// Runs on Enter or a double click, with a copy of the row. Without it Enter moves to the next field.
    void on_activate(std::function<void(const Row&)> action) {
        hooks_.activate = [this, action = std::move(action)] { action(Row(*current())); };
    }
    /// Runs whenever another row, or none, is highlighted.
    void on_current(std::function<void(const Row*)> action) {
        connect(this, &GridView::current_changed, this,
                [this, action = std::move(action)] { guarded(this, [&] { action(current()); }); });
    }
    /// Runs on a click on a tick box, and on the space bar for the first one of the row.
    void on_tick(std::function<void(Row&, int column)> action) {
        hooks_.tick = [this, action = std::move(action)](int column) { action(*current(), column); };
    }
    /// Runs on a click on a column's heading, in place of sorting by it when it answers true: a tick column
    /// whose heading ticks or unticks every row, or an order of the window's own.
    void on_heading(std::function<bool(int column)> action) { hooks_.heading = std::move(action); }
    /// Runs on a right click or the menu key, with the place on the screen.
    void on_menu(std::function<void(const Row&, QPoint)> action) {
        hooks_.menu = [this, action = std::move(action)](QPoint place) { action(Row(*current()), place); };
    }
    /// Lets the user type into a column through a field (a `TextField`, `NumberField` or `DateBox`). `load`
    /// fills the field, or answers false for a row that cannot be changed; `store` answers false to refuse.
    void edit_column(int column, QLineEdit* field, Test load, std::function<bool(Row&)> store) {
        add_editor(column, {field, [this, load = std::move(load)] { return load(*current()); },
                            [this, store = std::move(store)] { return store(*current()); }});
    }

private:
    const Row& row_at(int row) const { return rows_[static_cast<size_t>(row)]; }
    int row_count() const override { return static_cast<int>(rows_.size()); }
    Cell value(int row, int column) const override {
        return columns_[static_cast<size_t>(column)].value(row_at(row));
    }
    RowStyle style_of(int row, int column) const override {
        return style_ ? style_(row_at(row), column) : RowStyle{};
    }
    bool passes(int row) const override { return !filter_ || filter_(row_at(row)); }
    bool pinned(int row) const override { return pinned_ && pinned_(row_at(row)); }
    QString sort_text(int row, int column) const override {
        const auto& key = columns_[static_cast<size_t>(column)].sort_key;
        return key ? key(row_at(row)) : QString();
    }

    Columns<Row> columns_;
    std::vector<Row> rows_;
    Test filter_;
    Test pinned_;
    std::function<RowStyle(const Row&, int)> style_;
};

} // namespace ui
