#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/buttons.h"
#include "framework/columns.h"
#include "framework/field_chain.h"

class QLineEdit;

namespace ui {

struct Scheme;

/// How a row, or one cell of it, departs from the grid's look.
struct RowStyle {
    enum Kind { Plain, GroupHeading, GroupTotal, Remark /* small italics */ };
    Kind kind = Plain;
    bool bold = false;
    QColor fore = {};
    QColor back = {};
    bool spans = false; ///< this cell's text may run on over the empty cells to its right
};

/// The rules between a grid's cells.
enum class GridLines { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// What the display-setting box changes. A size of 0 is the theme's.
struct GridDisplay {
    int frozen_columns = 0;
    int row_height = 0;
    int font_size = 0;
    GridLines lines = GridLines::Vertical;
};

/// How a click on a heading chooses the direction of its order.
enum class HeadingSort {
    /// A second click on the heading that last sorted turns it; a first click orders text descending and
    /// numbers ascending.
    ByKind,
    /// A click on the heading of the order in force turns it, however that order was set; any other heading
    /// starts ascending.
    AscendingFirst,
};

/// The order of a grid's rows.
struct SortOrder {
    int column;
    bool descending = false;
};

/// The part of `Grid` that does not depend on the type of its rows. A *line* is a place on the screen, from
/// 0, after filtering and sorting; a *row* is a place in the vector that the grid was given.
class GridView : public QAbstractScrollArea, public Field {
    Q_OBJECT
public:
    int line_count() const { return static_cast<int>(lines_.size()); }
    /// The highlighted line; -1 when there is none: in an empty grid, or after `clear_current`.
    int current_line() const { return current_; }
    /// Highlights a line (the nearest that exists) and scrolls it into view.
    void set_current_line(int line);
    /// Leaves no line highlighted, though there are lines, until one is set, clicked or reached by a key.
    /// Enter and the space bar then do nothing, and a change of rows or filter keeps it so.
    void clear_current();
    /// Moves the highlight by that many lines, down when positive, stopping at the ends. With no line
    /// highlighted, a move down reaches the first line and a move up the last.
    void move_current(int by);
    /// Scrolls the current line to the top.
    void scroll_to_top();
    /// The number of whole lines in view.
    int page_lines() const;
    /// The first line from `from` on whose text in the column begins with the prefix, case ignored; else -1.
    int find_prefix(int column, const QString& prefix, int from = 0) const;

    int column_count() const { return static_cast<int>(formats_.size()); }
    const ColumnFormat& column(int index) const { return formats_.at(static_cast<size_t>(index)); }
    void show_column(int index, bool shown);
    void set_heading(int index, const QString& heading);
    Cell cell(int line, int column) const { return value(row_of(line), column); }
    /// How a listed line, or one cell of it, departs from the grid's look.
    RowStyle line_style(int line, int column) const { return style_of(row_of(line), column); }
    /// A cell as it is shown.
    QString text(int line, int column) const;
    /// The font of the cells of plain rows.
    QFont cell_font() const;
    /// Where a cell, or with line -1 a heading, lies in the viewport.
    QRect cell_rect(int line, int column) const;

    /// Pins a line of totals under the rows, a cell for each column, in place of the `Summed` ones.
    void set_totals(std::vector<Cell> totals);
    /// The caption in the first column of the `Summed` totals.
    void set_total_caption(const QString& caption);
    /// The pinned total of a column as it is shown.
    QString total_text(int column) const;

    /// Sorts the rows and shows the arrow; `std::nullopt` gives the order in which they came.
    void sort_by(std::optional<SortOrder> order);
    std::optional<SortOrder> sort_order() const { return order_; }
    /// Does what a click on the column's heading does.
    void click_heading(int column);
    void set_heading_sort(HeadingSort rule) { heading_sort_ = rule; }

    /// The display settings in force, with their real sizes.
    GridDisplay display() const;
    void set_display(const GridDisplay& display);
    /// Keeps the first `count` columns in view while the others scroll sideways; the rest of the display
    /// stays.
    void set_frozen_columns(int count);
    /// Gives the columns these widths, in pixels, in place of their own; spare room is still shared out.
    void set_column_widths(std::vector<int> widths);
    /// Takes the form's list colours in place of its grid colours, and drops the rules.
    void look_like_list();
    /// Takes the colours of another kind of form than the one that holds it.
    void wear(std::shared_ptr<const Scheme> scheme);
    /// Asks the layout for the height of that many lines.
    void set_lines_wanted(int lines);
    /// Makes a letter jump to the next row whose text in the column begins with it.
    void jump_by_letter(int column) { jump_column_ = column; }
    /// Jumps as that letter typed into the grid does, also while the keyboard is elsewhere.
    void jump_to(QChar letter);

    /// Works the filter, the order and the totals out again after rows have changed; the current row stays.
    void refresh();

    /// Whether a column that is shown can be typed into.
    bool is_editable() const;
    /// The column that typing goes into; -1 for a grid that is not typed into.
    int typing_column() const { return edit_column_; }
    /// Whether a cell is being typed into.
    bool is_editing() const { return open_editor_ != nullptr; }
    /// Makes Enter on a cell that is not being typed into go on to the next cell, as Enter after typing does,
    /// in place of opening it; past the last cell it leaves for the next field. Typing, Delete, Backspace and
    /// a double click still open the cell.
    void set_enter_moves_on(bool moves_on = true) { enter_moves_on_ = moves_on; }
    /// Opens the editor of a cell, for a window that leads the user from cell to cell.
    void edit_cell(int line, int column);
    /// Stores the cell that is being typed into; false when that is refused.
    bool finish_edit();
    bool leaving(Leave leave) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The highlight has moved, or other rows have come under it.
    void current_changed();
    /// A cell was clicked; its line is now current.
    void clicked(int column);
    /// The current line was double-clicked.
    void double_clicked();
    /// A column's heading was clicked, after any sorting that this does.
    void heading_clicked(int column);
    /// The columns have other widths, or were scrolled sideways.
    void columns_moved();

protected:
    /// What the user may do with the current row; `Grid` fills them in.
    struct Hooks {
        Action activate;
        std::function<void(int column)> tick;
        std::function<void(QPoint)> menu;
        std::function<bool(int column)> heading;
    };
    /// A column that is typed into.
    struct Editor {
        QPointer<QLineEdit> field;
        std::function<bool()> load;
        std::function<bool()> store;
    };

    explicit GridView(const QString& name);

    virtual int row_count() const = 0;
    virtual Cell value(int row, int column) const = 0;
    virtual RowStyle style_of(int row, int column) const = 0;
    virtual bool passes(int row) const = 0;
    virtual bool pinned(int row) const = 0;
    /// The text of a column's `SortKey` for a row.
    virtual QString sort_text(int row, int column) const = 0;

    int row_of(int line) const { return lines_.at(static_cast<size_t>(line)); }
    void set_formats(std::vector<ColumnFormat> formats);
    /// Lists new rows, with the highlight on that line, or on none when it is -1.
    void reset(int line);
    void add_editor(int column, Editor editor);

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    Hooks hooks_;

private:
    class Painter;

    void list_lines();
    void sort_lines();
    void order_lines_by(int column);
    void sum_columns();
    bool move_by_key(const QKeyEvent& event);
    void activate();
    bool tick(int column);

    void lay_out();
    std::vector<int> natural_widths() const;
    /// Measures the widest text of each column's first lines, when they are listed: a resize reads no rows,
    /// which their owner may be about to replace.
    void measure_texts();
    /// For each column, how much wider it would have to be to hold the widest text that was measured.
    std::vector<int> shortfalls() const;
    int line_height() const;
    int heading_height() const;
    int totals_height() const;
    int column_left(int column) const;
    int column_at(int x) const;
    int line_at(int y) const;

    bool edit_by_key(QKeyEvent& event);
    bool begin_edit();
    void close_editor();
    bool step_edit_column(int by);
    /// Moves to the next cell that takes typing, on this line or the next; false past the last one.
    bool go_on_after_edit();

    std::vector<ColumnFormat> formats_;
    std::vector<int> widths_;
    std::vector<int> given_widths_;
    std::vector<int> widest_texts_;
    std::vector<int> lines_;
    std::vector<Cell> totals_;
    bool totals_given_ = false;
    QString total_caption_ = "Total";
    int current_ = -1;
    std::optional<SortOrder> order_;
    bool ordered_by_click_ = false;
    HeadingSort heading_sort_ = HeadingSort::ByKind;
    GridDisplay display_;
    bool list_look_ = false;
    std::shared_ptr<const Scheme> own_scheme_;
    int lines_wanted_ = 10;
    int jump_column_ = -1;
    QChar last_letter_;
    std::map<int, Editor> editors_;
    int edit_column_ = -1;
    bool enter_moves_on_ = false;
    QLineEdit* open_editor_ = nullptr;
};

/// Lets the user change a grid's frozen columns, row height, font size and rules. False when they went back.
bool frmdispsetting(GridView& grid);

} // namespace ui
