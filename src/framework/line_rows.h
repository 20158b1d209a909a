#pragma once

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSpacerItem>
#include <QWidget>
#include <vector>

namespace ui {

/// A column of the first line of typed lines, of a fixed width so that headings and totals stand above and
/// below their fields.
struct LineColumn {
    QString heading;
    int chars;
};

/// The two headings, side by side, under one of which a field of each line stands by a value of its line,
/// as an amount stands under Debit or Credit. Their totals stand under them.
struct SplitHeadings {
    int column = 0;                    ///< the first of the two, in the columns of the first line
    QString first_name, second_name;   ///< of the heading labels
    QString first_total, second_total; ///< of the total labels
    /// The first widget of the second line moves with the split field: its right edge stands under the right
    /// edge of the same heading, as a voucher row's comment does.
    bool second_line_follows = false;
};

/// Lines of a document that the user types, each of two lines: its fields in columns under headings, then a
/// comment and labels. The owner adds and removes lines; the view keeps the focused field in sight.
class LineRows : public QWidget {
    Q_OBJECT
public:
    /// The columns that follow `headings.column` are the two headings themselves.
    LineRows(const QString& name, std::vector<LineColumn> columns, SplitHeadings headings);

    /// Adds a line: a field (or null) for each column, the one under the headings in its first place; and
    /// the widgets of the second line, from the left edge of the second column. Returns the line's index.
    int add_line(std::vector<QWidget*> fields, std::vector<QWidget*> second_line);
    /// Removes the lines from that index on, and their widgets.
    void remove_lines_from(int index);
    int count() const { return static_cast<int>(lines_.size()); }
    /// The widget that holds a line, such as for its top.
    QWidget* line(int index) const { return lines_.at(static_cast<size_t>(index)).holder; }

    /// Stands the line's split field under the first heading (0) or the second (1).
    void place_under(int line, int heading);
    /// Which heading the line's split field stands under.
    int heading_of(int line) const { return lines_.at(static_cast<size_t>(line)).heading; }
    /// The label of a heading, to show it or to read where it stands.
    QLabel* heading_label(int heading) const { return heading == 0 ? first_ : second_; }
    /// Shows the totals under the two headings.
    void set_totals(const QString& first, const QString& second);

    /// Brings the field into view: a field in the last 60 pixels of the view or below it is scrolled up to 30
    /// pixels above the view's lower edge, unless it lies within the first screenful; a field above the
    /// view comes to its top.
    void keep_in_view(const QWidget* field);
    /// Makes a field leave the view as it is when it gets the focus, as a box that drops a list does.
    void stay_on_entry(QWidget* field) { steady_.push_back(field); }
    QScrollArea& view() const { return *view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        QWidget* holder;
        QWidget* split;        ///< the cell of the two headings, whose field moves
        QWidget* field;        ///< the field that stands under a heading
        QWidget* second_first; ///< the first widget of the second line
        QSpacerItem* indent;   ///< before it
        int heading = 0;
    };

    int width_of(int column) const;
    QWidget* strip(const std::vector<QWidget*>& cells);
    void watch(QWidget* widget);

    std::vector<LineColumn> columns_;
    SplitHeadings headings_;
    QScrollArea* view_;
    QWidget* content_;
    QLabel* first_;
    QLabel* second_;
    QLabel* first_total_;
    QLabel* second_total_;
    std::vector<Line> lines_;
    std::vector<QPointer<QWidget>> steady_;
};

} // namespace ui
