// The measures and the painting of a grid. Only the lines in view are ever asked for their values.

#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <algorithm>
#include <numeric>

#include "framework/grid_view.h"
#include "framework/theme.h"

namespace ui {
namespace {

constexpr int cell_padding = 7;
constexpr int arrow_room = 12;
constexpr int stripe_percent = 16;

/// Names and particulars: they can be cut short, and they can use spare room.
bool is_elastic(const ColumnFormat& column) {
    return column.chars >= 12 && !column.has(AlignRight) && !column.has(AlignCentre);
}

Qt::Alignment alignment_of(const ColumnFormat& column) {
    if (column.has(AlignRight))
        return Qt::AlignRight | Qt::AlignVCenter;
    return column.has(AlignCentre) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

QString heading_of(const ColumnFormat& column) {
    QStringList lines = column.heading.split('\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join('\n');
}

QFont heading_font(QFont font) {
    font.setPixelSize(font.pixelSize() - 1);
    font.setBold(true);
    return font;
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

GridDisplay GridView::display() const {
    return {display_.frozen_columns, line_height(), cell_font().pixelSize(), display_.lines};
}

void GridView::set_display(const GridDisplay& display) {
    display_ = display;
    lay_out();
    updateGeometry();
}

void GridView::set_column_widths(std::vector<int> widths) {
    given_widths_ = std::move(widths);
    lay_out();
    updateGeometry();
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

void GridView::lay_out() {
    widths_ = natural_widths();
    std::vector<int> elastic = widths_;
    for (size_t index = 0; index < elastic.size(); ++index)
        if (!is_elastic(formats_[index]))
            elastic[index] = 0;
    const int give = std::reduce(elastic.begin(), elastic.end());
    const auto spare = [this] { return viewport()->width() - std::reduce(widths_.begin(), widths_.end()); };
    share_out(widths_, elastic, std::clamp(spare(), -give / 3, list_look_ ? QWIDGETSIZE_MAX : give / 3));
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
    set_current_line(current_);
}

void GridView::scrollContentsBy(int dx, int) {
    if (dx != 0)
        emit columns_moved();
    if (open_editor_)
        open_editor_->setGeometry(cell_rect(current_, edit_column_));
    viewport()->update();
}

class GridView::Painter {
public:
    explicit Painter(const GridView& grid)
        : grid_(grid), scheme_(scheme_of(&grid)), painter_(grid.viewport()), font_(grid.cell_font()) {}

    void paint() {
        const QRect view = grid_.viewport()->rect();
        const int frozen = std::min(grid_.display_.frozen_columns, grid_.column_count());
        painter_.fillRect(view, plain_ink().back);
        paint_columns(frozen, grid_.column_count());
        if (frozen == 0)
            return;
        const int edge = grid_.cell_rect(-1, frozen - 1).right();
        painter_.setClipRect(0, 0, edge + 1, view.height());
        painter_.fillRect(view, plain_ink().back);
        paint_columns(0, frozen);
        painter_.fillRect(edge, 0, 1, view.height(), scheme_.grid_line.darker(120));
    }

private:
    const Ink& plain_ink() const { return grid_.list_look_ ? scheme_.list : scheme_.grid; }
    bool has_lines(GridLines lines) const {
        return static_cast<int>(grid_.display_.lines) & static_cast<int>(lines);
    }

    void paint_columns(int first, int end) {
        places_.clear();
        for (int index = first; index < end; ++index)
            if (!grid_.column(index).has(Hidden))
                places_.push_back({index, grid_.cell_rect(-1, index)});
        const int top = grid_.verticalScrollBar()->value();
        const int last = std::min(grid_.line_count() - 1, top + grid_.page_lines());
        const int height = grid_.line_height();
        const int below_headings = grid_.heading_height();
        for (int line = top; line <= last; ++line)
            paint_line(line, below_headings + (line - top) * height, height);
        paint_headings();
        paint_totals();
    }

    Ink ink_of(int line, const RowStyle& style) const {
        if (line == grid_.current_)
            return grid_.list_look_ ? scheme_.list_selected : scheme_.grid_selected;
        Ink ink = plain_ink();
        if (line % 2 == 1 && !grid_.list_look_)
            ink.back = blend(ink.back, scheme_.grid_line, stripe_percent);
        if (style.kind == RowStyle::GroupHeading)
            ink = scheme_.group_heading;
        if (style.kind == RowStyle::GroupTotal)
            ink = scheme_.group_total;
        return {style.fore.isValid() ? style.fore : ink.fore, style.back.isValid() ? style.back : ink.back};
    }

    QFont font_of(const RowStyle& style) const {
        QFont font = font_;
        font.setBold(style.bold || style.kind == RowStyle::GroupHeading ||
                     style.kind == RowStyle::GroupTotal);
        if (style.kind == RowStyle::Remark) {
            font.setItalic(true);
            font.setPixelSize(font.pixelSize() - 2);
        }
        return font;
    }

    void paint_line(int line, int top, int height) {
        const int row = grid_.row_of(line);
        for (size_t at = 0; at < places_.size(); ++at) {
            const int index = places_[at].column;
            const RowStyle style = grid_.style_of(row, index);
            const Cell cell = grid_.value(row, index);
            QRect box(places_[at].heading.left(), top, places_[at].heading.width(), height);
            const bool spans = style.spans && std::holds_alternative<QString>(cell) &&
                               !is_empty(row, index) && !grid_.column(index).has(AlignRight);
            while (spans && at + 1 < places_.size() && is_empty(row, places_[at + 1].column))
                box.setRight(places_[++at].heading.right());
            painter_.setFont(font_of(style));
            paint_cell(box, grid_.column(index), cell, ink_of(line, style));
            if (has_lines(GridLines::Horizontal))
                painter_.fillRect(box.left(), box.bottom(), box.width(), 1, scheme_.grid_line);
            if (line == grid_.current_ && index == grid_.edit_column_ && grid_.hasFocus())
                outline(box);
        }
        if (line == grid_.current_ && grid_.hasFocus())
            painter_.fillRect(0, top, 3, height, scheme_.band.strip);
    }

    bool is_empty(int row, int column) const {
        const Cell cell = grid_.value(row, column);
        return !std::holds_alternative<bool>(cell) && grid_.column(column).text(cell).isEmpty();
    }

    void paint_cell(const QRect& box, const ColumnFormat& format, const Cell& cell, const Ink& ink) {
        painter_.fillRect(box, ink.back);
        if (has_lines(GridLines::Vertical))
            rule_off(box, blend(ink.back, scheme_.grid_line, 75));
        if (const auto* ticked = std::get_if<bool>(&cell))
            return paint_tick(box, *ticked);
        const QRect room = box.adjusted(cell_padding, 0, -cell_padding, 0);
        QString text = format.text(cell);
        if (format.has(AsButton))
            return paint_button(room, text);
        if (format.has(Wrapped))
            return paint_wrapped(room, text, ink.fore);
        if (format.has(AlignRight))
            shrink_to_fit(text, room.width());
        else
            text = painter_.fontMetrics().elidedText(text, Qt::ElideRight, room.width() + cell_padding - 2);
        painter_.setPen(ink.fore);
        painter_.drawText(
            room, static_cast<int>(alignment_of(format)) | Qt::TextSingleLine | Qt::TextDontClip, text);
    }

    // A figure that lost its first digits would read as another one.
    void shrink_to_fit(const QString& figure, int room) {
        const int needed = painter_.fontMetrics().horizontalAdvance(figure);
        if (needed <= room + cell_padding)
            return;
        QFont smaller = painter_.font();
        smaller.setPixelSize(std::max(6, smaller.pixelSize() * (room + cell_padding) / needed));
        painter_.setFont(smaller);
    }

    void paint_button(const QRect& room, const QString& caption) {
        const QSize wanted =
            painter_.fontMetrics().size(0, caption) + QSize(4 * cell_padding, 2 * cell_padding);
        QRect face({}, wanted.boundedTo(room.size()));
        face.moveCenter(room.center());
        painter_.fillRect(face, scheme_.grid_heading.back);
        outline(face);
        painter_.setPen(scheme_.grid_heading.fore);
        painter_.drawText(face, Qt::AlignCenter, caption);
    }

    void paint_wrapped(const QRect& room, const QString& text, const QColor& colour) {
        const bool fits = painter_.boundingRect(room, Qt::TextWordWrap, text).height() <= room.height();
        painter_.setPen(colour);
        painter_.drawText(room, Qt::TextWordWrap | (fits ? Qt::AlignVCenter : Qt::AlignTop), text);
    }

    void paint_tick(const QRect& box, bool ticked) {
        QStyleOption option;
        option.rect = box;
        option.palette = scheme_.palette();
        option.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        grid_.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter_);
    }

    void rule_off(const QRect& box, const QColor& colour) {
        if (box.right() < grid_.viewport()->width() - 1)
            painter_.fillRect(box.right(), box.top(), 1, box.height(), colour);
    }

    void outline(const QRect& box) {
        painter_.setPen(scheme_.band.strip);
        painter_.drawRect(box.adjusted(0, 0, -1, -1));
    }

    void paint_headings() {
        painter_.setFont(heading_font(font_));
        for (const auto& [index, box] : places_) {
            if (box.isEmpty())
                return;
            const ColumnFormat& format = grid_.column(index);
            painter_.fillRect(box, scheme_.grid_heading.back);
            painter_.fillRect(box.left(), box.bottom(), box.width(), 1, scheme_.grid_line);
            rule_off(box, scheme_.grid_line);
            painter_.setPen(scheme_.grid_heading.fore);
            painter_.drawText(box.adjusted(cell_padding, 0, -cell_padding, 0),
                              static_cast<int>(alignment_of(format)), heading_of(format));
            if (grid_.order_ && grid_.order_->column == index)
                paint_arrow(box, format.has(AlignRight));
        }
    }

    void paint_arrow(const QRect& box, bool at_left) {
        const QPointF centre(at_left ? box.left() + 10 : box.right() - 10, box.center().y() + 1);
        const qreal rise = grid_.order_->descending ? -2.5 : 2.5;
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(scheme_.grid_heading.fore);
        painter_.drawPolygon(
            QPolygonF{centre + QPointF(-4, rise), centre + QPointF(4, rise), centre - QPointF(0, rise)});
        painter_.restore();
    }

    void paint_totals() {
        const int height = grid_.totals_height();
        if (height == 0)
            return;
        const int top = grid_.viewport()->height() - height;
        const auto total = [&](size_t at) -> const Cell& {
            return grid_.totals_[static_cast<size_t>(places_[at].column)];
        };
        for (size_t at = 0; at < places_.size(); ++at) {
            const size_t own = at;
            QRect box(places_[at].heading.left(), top, places_[at].heading.width(), height);
            ColumnFormat format = grid_.column(places_[own].column);
            if (own == 0 && std::holds_alternative<QString>(total(own)))
                format.flags = AlignLeft;
            while (!format.has(AlignRight) && at + 1 < places_.size() && total(at + 1) == Cell())
                box.setRight(places_[++at].heading.right());
            painter_.setFont(font_of({.bold = true}));
            paint_cell(box, format, total(own), scheme_.grid_heading);
            painter_.fillRect(box.left(), top, box.width(), 1, scheme_.grid_line.darker(115));
        }
    }

    struct Place {
        int column;
        QRect heading;
    };

    const GridView& grid_;
    const Scheme& scheme_;
    QPainter painter_;
    QFont font_;
    std::vector<Place> places_;
};

void GridView::paintEvent(QPaintEvent*) { Painter(*this).paint(); }

} // namespace ui
