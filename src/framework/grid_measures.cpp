#include "framework/grid_measures.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

#include "framework/grid_view.h"
#include "framework/theme.h"

namespace ui {
namespace {

/// Names and particulars: they can be cut short, and they can use spare room.
bool is_elastic(const ColumnFormat& column) {
    return column.chars >= 12 && !column.has(AlignRight) && !column.has(AlignCentre);
}

/// Adds `amount` (which may be negative) to the widths, in proportion to the weights.
void share_out(std::vector<int>& widths, const std::vector<int>& weights, int amount) {
    int weight_left = std::reduce(weights.begin(), weights.end());
    for (size_t index = 0; index < widths.size() && weight_left > 0; ++index) {
        const int share = amount * weights[index] / weight_left;
        widths[index] += share;
        amount -= share;
        weight_left -= weights[index];
    }
}

} // namespace

QString heading_of(const ColumnFormat& column) {
    QStringList lines = column.heading.split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join('\n');
}

QFont heading_font(QFont font) {
    // A pixel smaller than the cells, unless they are already as small as a font can be.
    if (font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    font.setBold(true);
    return font;
}

GridDisplay GridView::display() const {
    return {display_.frozen_columns, line_height(), cell_font().pixelSize(), display_.lines};
}

void GridView::set_display(const GridDisplay& display) {
    display_ = display;
    lay_out();
    updateGeometry();
}

void GridView::set_frozen_columns(int count) {
    display_.frozen_columns = count;
    lay_out();
    viewport()->update();
}

void GridView::set_column_widths(std::vector<int> widths) {
    given_widths_ = std::move(widths);
    lay_out();
    updateGeometry();
}

void GridView::wear(std::shared_ptr<const Scheme> scheme) {
    own_scheme_ = std::move(scheme);
    viewport()->update();
}

void GridView::look_like_list() {
    list_look_ = true;
    display_.lines = GridLines::None;
}

void GridView::set_lines_wanted(int lines) {
    lines_wanted_ = lines;
    updateGeometry();
}

QFont GridView::cell_font() const {
    QFont font = testAttribute(Qt::WA_SetFont) ? this->font() : theme().text_font();
    if (display_.font_size > 0)
        font.setPixelSize(display_.font_size);
    return font;
}

int GridView::line_height() const {
    const int text = QFontMetrics(cell_font()).height();
    return display_.row_height > 0 ? std::max(display_.row_height, text) : text + 8;
}

int GridView::heading_height() const {
    qsizetype lines = 0;
    for (const ColumnFormat& format : formats_)
        if (!format.heading.isEmpty() && !format.has(Hidden))
            lines = std::max(lines, format.heading.count('\n') + 1);
    return lines == 0 ? 0 : static_cast<int>(lines) * QFontMetrics(heading_font(cell_font())).height() + 13;
}

int GridView::totals_height() const { return totals_.empty() ? 0 : line_height() + 4; }

int GridView::page_lines() const {
    return std::max(1, (viewport()->height() - heading_height() - totals_height()) / line_height());
}

std::vector<int> GridView::natural_widths() const {
    if (given_widths_.size() == formats_.size())
        return given_widths_;
    const QFontMetrics cells(cell_font());
    const QFontMetrics headings(heading_font(cell_font()));
    std::vector<int> widths;
    for (const ColumnFormat& format : formats_) {
        const int text = format.chars * cells.horizontalAdvance(is_elastic(format) ? 'E' : '0');
        const int heading =
            headings.size(0, heading_of(format)).width() + (format.has(Sortable) ? arrow_room : 0);
        widths.push_back(format.has(Hidden) ? 0 : std::max(text, heading) + 2 * cell_padding);
    }
    return widths;
}

void GridView::measure_texts() {
    // The first lines stand for the rest, so that a long list is laid out as fast as a short one.
    constexpr int lines_measured = 200;
    const QFontMetrics plain(cell_font());
    QFont bold_font = cell_font();
    bold_font.setBold(true);
    const QFontMetrics bold(bold_font);
    widest_texts_.assign(formats_.size(), 0);
    for (size_t index = 0; index < formats_.size(); ++index) {
        const ColumnFormat& format = formats_[index];
        if (format.has(Hidden) || format.has(Wrapped) || format.has(AsButton))
            continue;
        const int column = static_cast<int>(index);
        int widest = totals_.empty() ? 0 : bold.horizontalAdvance(total_text(column));
        for (int line = 0; line < std::min(line_count(), lines_measured); ++line) {
            const int row = row_of(line);
            const RowStyle style = style_of(row, column);
            if (style.spans || style.kind == RowStyle::Remark)
                continue;
            const bool is_bold =
                style.bold || style.kind == RowStyle::GroupHeading || style.kind == RowStyle::GroupTotal;
            widest = std::max(widest, (is_bold ? bold : plain).horizontalAdvance(text(line, column)));
        }
        widest_texts_[index] = widest;
    }
}

std::vector<int> GridView::shortfalls() const {
    std::vector<int> shortfalls(widths_.size());
    if (widest_texts_.size() != widths_.size())
        return shortfalls;
    // A cell holds its text within the padding at its left and all but two points of that at its right.
    for (size_t index = 0; index < widths_.size(); ++index)
        if (widths_[index] > 0)
            shortfalls[index] = std::max(0, widest_texts_[index] + cell_padding + 2 - widths_[index]);
    return shortfalls;
}

void GridView::lay_out() {
    widths_ = natural_widths();
    std::vector<int> elastic = widths_;
    for (size_t index = 0; index < elastic.size(); ++index)
        if (!is_elastic(formats_[index]))
            elastic[index] = 0;
    const int give = std::reduce(elastic.begin(), elastic.end());
    const auto spare = [this] { return viewport()->width() - std::reduce(widths_.begin(), widths_.end()); };
    // Room to spare goes first to the columns whose texts would be cut short or whose figures shrunk.
    if (spare() > 0) {
        const std::vector<int> wanting = shortfalls();
        const int wanted = std::reduce(wanting.begin(), wanting.end());
        if (wanted > 0)
            share_out(widths_, wanting, std::min(spare(), wanted));
    }
    // Names give up to a third of their room so that the columns fit; where even that is not enough the grid
    // scrolls sideways, and then it has no reason to cut them short.
    if (spare() >= -give / 3)
        share_out(widths_, elastic, std::min(spare(), list_look_ ? QWIDGETSIZE_MAX : give / 3));
    if (spare() > 0)
        share_out(widths_, std::vector(widths_), spare());

    horizontalScrollBar()->setRange(0, std::max(0, -spare()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(viewport()->width() / 10);
    verticalScrollBar()->setRange(0, std::max(0, line_count() - page_lines()));
    verticalScrollBar()->setPageStep(page_lines());
    viewport()->update();
    emit columns_moved();
}

QSize GridView::sizeHint() const {
    const std::vector<int> widths = natural_widths();
    const int frame = 2 * frameWidth();
    return {std::reduce(widths.begin(), widths.end()) + verticalScrollBar()->sizeHint().width() + frame,
            heading_height() + lines_wanted_ * line_height() + totals_height() + frame};
}

QSize GridView::minimumSizeHint() const {
    return sizeHint().boundedTo({160, heading_height() + 3 * line_height()});
}

int GridView::column_left(int column) const {
    const int left = std::reduce(widths_.begin(), widths_.begin() + std::min(column, column_count()));
    return column < display_.frozen_columns ? left : left - horizontalScrollBar()->value();
}

int GridView::column_at(int x) const {
    for (int index = 0; index < column_count(); ++index)
        if (const int left = column_left(index); x >= left && x < left + widths_[static_cast<size_t>(index)])
            return index;
    return -1;
}

int GridView::line_at(int y) const {
    if (y < heading_height() || y >= viewport()->height() - totals_height())
        return -1;
    const int line = verticalScrollBar()->value() + (y - heading_height()) / line_height();
    return line < line_count() ? line : -1;
}

QRect GridView::cell_rect(int line, int column) const {
    const int width = widths_.at(static_cast<size_t>(column));
    if (line < 0)
        return {column_left(column), 0, width, heading_height()};
    const int top = heading_height() + (line - verticalScrollBar()->value()) * line_height();
    return {column_left(column), top, width, line_height()};
}

void GridView::resizeEvent(QResizeEvent*) {
    lay_out();
    if (current_ >= 0)
        set_current_line(current_);
}

void GridView::scrollContentsBy(int dx, int) {
    if (dx != 0)
        emit columns_moved();
    if (open_editor_)
        open_editor_->setGeometry(cell_rect(current_, edit_column_));
    viewport()->update();
}

} // namespace ui
