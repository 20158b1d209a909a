/*
 * Builds a scrolling table of entry lines between a fixed strip of headings and one of totals. Two
 * neighbouring columns are split: each line has one field for both, which `place_under` moves
 * beneath either heading. `add_line` builds a line's widgets and watches them, so that a field
 * that gains the focus is scrolled into view. Headings, fields and totals line up because they all
 * take their widths from `width_of` and share the same spacing.
 */
#include "framework/line_rows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/lifetime.h"
#include "framework/theme.h"

namespace ui {
namespace {

constexpr int cell_spacing = 4;

QLabel* heading(const QString& name, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QHBoxLayout* row_layout(QWidget* holder) {
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    row->setSpacing(cell_spacing);
    return row;
}

} // namespace

LineRows::LineRows(const QString& name, std::vector<LineColumn> columns, SplitHeadings headings)
    : columns_(std::move(columns)), headings_(std::move(headings)), view_(new QScrollArea),
      content_(new QWidget) {
    setObjectName(name);
    // The split column needs a right-hand neighbour: `at` throws when either of the two does not
    // exist.
    const auto split = static_cast<size_t>(headings_.column);
    first_ = heading(headings_.first_name, columns_.at(split).heading, Qt::AlignRight);
    second_ = heading(headings_.second_name, columns_.at(split + 1).heading, Qt::AlignRight);
    first_total_ = heading(headings_.first_total, {}, Qt::AlignRight);
    second_total_ = heading(headings_.second_total, {}, Qt::AlignRight);

    std::vector<QWidget*> titles, totals;
    for (size_t column = 0; column < columns_.size(); ++column) {
        const bool is_split = column == split || column == split + 1;
        titles.push_back(column == split       ? first_
                         : column == split + 1 ? second_
                                               : heading({}, columns_[column].heading, Qt::AlignLeft));
        totals.push_back(column == split ? first_total_ : column == split + 1 ? second_total_ : nullptr);
        // The other columns get a blank widget, as `strip` needs one in every place to keep the
        // totals under their headings.
        if (!is_split)
            totals.back() = new QWidget;
    }

    auto* content_lines = new QVBoxLayout(content_);
    content_lines->setContentsMargins(2, 2, 2, 2);
    // The stretch stays last and takes up spare height, so that a few lines gather at the top;
    // `add_line` inserts before it.
    content_lines->addStretch();
    view_->setWidget(content_);
    view_->setWidgetResizable(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->addWidget(strip(titles));
    whole->addWidget(view_, 1);
    whole->addWidget(strip(totals));
}

// Room for that many digits in the theme's text font, and 8 pixels over: 10 characters with digits
// 7 wide make 78.
int LineRows::width_of(int column) const {
    return columns_.at(static_cast<size_t>(column)).chars *
               QFontMetrics(theme().text_font()).horizontalAdvance('0') +
           8;
}

QWidget* LineRows::strip(const std::vector<QWidget*>& cells) {
    auto* holder = new QWidget;
    QHBoxLayout* row = row_layout(holder);
    // The side margins equal those of `content_`, or the headings would stand beside their
    // columns.
    row->setContentsMargins(2, 0, 2, 0);
    for (size_t column = 0; column < cells.size(); ++column) {
        cells[column]->setFixedWidth(width_of(static_cast<int>(column)));
        row->addWidget(cells[column]);
    }
    row->addStretch();
    return holder;
}

// Takes `fields` by column number; a null or absent entry leaves a blank cell. The split field
// belongs at the first of its two columns, as the entry for the second is not read. Returns the
// index of the new line, which starts under the first heading.
int LineRows::add_line(std::vector<QWidget*> fields, std::vector<QWidget*> second_line) {
    const int split_column = headings_.column;
    auto* holder = new QWidget;
    // A line may be removed from inside a message of one of its own fields.
    lasts_while_busy(holder);
    auto* lines = new QVBoxLayout(holder);
    lines->setContentsMargins({});
    lines->setSpacing(2);

    auto* first = new QWidget;
    QHBoxLayout* first_row = row_layout(first);
    Line line{holder, nullptr, nullptr, nullptr, nullptr};
    for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
        if (column == split_column + 1)
            continue;
        QWidget* field =
            static_cast<size_t>(column) < fields.size() ? fields[static_cast<size_t>(column)] : nullptr;
        if (column == split_column) {
            // The two headings' cell has no layout: its one field is moved under either heading.
            line.split = new QWidget;
            // As wide as two cells and the spacing between them, so the columns after it stay in
            // line: 78 + 4 + 78 = 160.
            line.split->setFixedWidth(width_of(column) + cell_spacing + width_of(column + 1));
            line.field = field;
            if (field) {
                field->setParent(line.split);
                field->setFixedWidth(width_of(column));
                watch(field);
            }
            first_row->addWidget(line.split);
            continue;
        }
        QWidget* cell = field ? field : new QWidget;
        cell->setFixedWidth(width_of(column));
        first_row->addWidget(cell);
        watch(cell);
    }
    first_row->addStretch();
    lines->addWidget(first);

    auto* second = new QWidget;
    QHBoxLayout* second_row = row_layout(second);
    // Starts the second line at the second column; `place_under` may push it further right.
    line.indent = new QSpacerItem(width_of(0) + cell_spacing, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    second_row->addSpacerItem(line.indent);
    line.second_first = second_line.empty() ? nullptr : second_line.front();
    for (QWidget* widget : second_line) {
        second_row->addWidget(widget);
        watch(widget);
    }
    second_row->addStretch();
    lines->addWidget(second);

    auto* content_lines = static_cast<QVBoxLayout*>(content_->layout());
    // The line is not yet in `lines_`, so `count()` is its index and its place just before the
    // stretch.
    content_lines->insertWidget(count(), holder);
    // Shown at once, so that the focus can move into the new line straight away.
    holder->show();
    lines_.push_back(line);
    place_under(count() - 1, 0);
    return count() - 1;
}

// Removes from the end until `index` lines remain: 0 clears them all, and an index at or past the
// end changes nothing.
void LineRows::remove_lines_from(int index) {
    while (count() > index) {
        // The deletion waits for the event loop, so the holder can still be hidden and taken out
        // of the layout below, and the line vanishes at once.
        delete_when_idle(lines_.back().holder);
        lines_.back().holder->hide();
        static_cast<QVBoxLayout*>(content_->layout())->removeWidget(lines_.back().holder);
        lines_.pop_back();
    }
}

// Moves the split field under the first heading for 0 or the second for 1, keeping the first
// column's width under both. With that column 78 wide, the second place starts at 78 + 4 = 82.
void LineRows::place_under(int line, int heading) {
    Line& placed = lines_.at(static_cast<size_t>(line));
    placed.heading = heading;
    if (placed.field) {
        const int left = heading == 0 ? 0 : width_of(headings_.column) + cell_spacing;
        placed.field->setGeometry(left, 0, width_of(headings_.column), placed.field->sizeHint().height());
        placed.split->setFixedHeight(placed.field->sizeHint().height());
        // Giving the field its new parent in `add_line` hid it, so it has to be shown explicitly.
        placed.field->show();
    }
    if (headings_.second_line_follows && placed.second_first) {
        // The heading's right edge, less the widget.
        int right = 0;
        for (int column = 0; column <= headings_.column + heading; ++column)
            right += width_of(column) + (column > 0 ? cell_spacing : 0);
        const int indent = right - placed.second_first->sizeHint().width();
        // The second line's first widget ends where the heading does, but never starts left of the
        // second column. With columns of 100, 78 and 78, split at column 1, the second heading
        // ends at 264; a widget 60 wide is indented by 204, and by no less than 104 whatever its
        // width.
        placed.indent->changeSize(std::max(width_of(0) + cell_spacing, indent), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum);
        // A layout does not notice that its spacer has changed size until it is invalidated.
        placed.second_first->parentWidget()->layout()->invalidate();
    }
}

void LineRows::set_totals(const QString& first, const QString& second) {
    first_total_->setText(first);
    second_total_->setText(second);
}

void LineRows::keep_in_view(const QWidget* field) {
    if (!field || !content_->isAncestorOf(field))
        return;
    constexpr int bottom_band = 60;
    constexpr int above_bottom = 30;
    // A line added a moment ago has no place yet, and the view has not grown to hold it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar* bar = view_->verticalScrollBar();
    const int top = field->mapTo(content_, QPoint()).y();
    const int height = field->height();
    const int view_top = bar->value();
    const int view_height = view_->viewport()->height();
    // A field whose top lies in the last 60 pixels, or below them, is brought up until its bottom
    // is 30 above the view's. In a view 400 high, a field 24 high at 390 gives 390 - 400 + 30 + 24
    // = 44, which puts its bottom at 370; one at 350 ends at 374 and moves nothing while the view
    // is at the top.
    if (top > view_top + view_height - bottom_band) {
        // Near the bottom of the first screenful the view stays, unless that would cut the field off.
        if (top + height > view_height)
            bar->setValue(top - view_height + above_bottom + height);
    } else if (top < view_top) {
        bar->setValue(top);
    }
}

void LineRows::watch(QWidget* widget) { widget->installEventFilter(this); }

// Widgets listed in `steady_` take the focus without any scrolling. The event is only observed and
// goes on to its widget; the cast holds because `watch` accepts nothing but widgets.
bool LineRows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && std::ranges::find(steady_, watched) == steady_.end())
        keep_in_view(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
