#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace ui {

class GridView;

/// An amount and its caption. The amount grows and turns bold under the pointer.
class Figure : public QWidget {
    Q_OBJECT
public:
    /// The names are those of its two labels.
    Figure(const QString& caption_name, const QString& amount_name);

    /// Shows an amount; an empty one hides the caption too.
    void set(const QString& caption, const QString& amount);
    QString caption() const;
    /// Sets it off as the figure that the others lead to.
    void stand_out() { stands_out_ = true; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void enlarge(bool enlarged);

    QLabel* caption_;
    QLabel* amount_;
    bool stands_out_ = false;
};

/// Lines of figures under a grid, each beneath a column. A line takes no room while all on it is hidden.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(const GridView* grid);

    /// Puts a widget on a line, flush with that side of the column, or moves it there.
    void place(QWidget* widget, int line, int column, Qt::AlignmentFlag side = Qt::AlignRight);
    /// Stands under another grid from now on, as the footer of views that show one grid at a time in one
    /// place does under the grid in view; the places keep their columns until they are placed again.
    void follow(const GridView* grid);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    struct Place {
        QWidget* widget;
        int line;
        int column;
        Qt::AlignmentFlag side;
    };

    /// What is not hidden, line by line, each line from the right.
    std::vector<std::vector<Place>> lines() const;
    void arrange();

    const GridView* grid_;
    std::vector<Place> places_;
};

} // namespace ui
