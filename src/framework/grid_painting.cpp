// The painting of a grid. Only the lines in view are ever asked for their values.

#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <algorithm>

#include "framework/grid_measures.h"
#include "framework/grid_view.h"
#include "framework/theme.h"

namespace ui {
namespace {

// Share of the line colour that ink_of() mixes into the ground of odd-numbered lines, in percent.
constexpr int stripe_percent = 16;

// AlignRight wins where a column has both flags; a column with neither stands at the left.
Qt::Alignment alignment_of(const ColumnFormat& column) {
    if (column.has(AlignRight))
        return Qt::AlignRight | Qt::AlignVCenter;
    return column.has(AlignCentre) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// Lives for a single paint event. The columns are painted in one or two passes; each pass fills
// places_ with its visible columns, and the lines, headings and totals of that pass all take their
// horizontal extent from there.
class GridView::Painter {
public:
    // A scheme of the grid's own goes before the one scheme_of() finds. The QPainter opens on the
    // viewport here, so a Painter may be made only while a paint event is being handled.
    explicit Painter(const GridView& grid)
        : grid_(grid), scheme_(grid.own_scheme_ ? *grid.own_scheme_ : scheme_of(&grid)),
          painter_(grid.viewport()), font_(grid.cell_font()) {}

    // Paints the scrolling columns first and the frozen ones over them, since a column scrolled to
    // the left may lie where the frozen ones stand. The frozen count is held to the number of
    // columns, so a setting of 3 in a grid of 2 freezes both.
    void paint() {
        const QRect view = grid_.viewport()->rect();
        const int frozen = std::min(grid_.display_.frozen_columns, grid_.column_count());
        // Covers what no cell reaches: the space right of the last column and below the last line.
        painter_.fillRect(view, plain_ink().back);
        paint_columns(frozen, grid_.column_count());
        if (frozen == 0)
            return;
        const int edge = grid_.cell_rect(-1, frozen - 1).right();
        // Holds the second pass to the frozen columns, so that the fill below wipes out whatever
        // slid under them and leaves the rest alone. With an edge at 119 the clip is 120 wide and
        // takes in pixels 0 to 119, the dividing line at 119 included.
        painter_.setClipRect(0, 0, edge + 1, view.height());
        painter_.fillRect(view, plain_ink().back);
        paint_columns(0, frozen);
        painter_.fillRect(edge, 0, 1, view.height(), scheme_.grid_line.darker(120));
    }

private:
    const Ink& plain_ink() const { return grid_.list_look_ ? scheme_.list : scheme_.grid; }
    // The values of GridLines are tested as bits, so a setting that holds both bits answers yes
    // for either direction.
    bool has_lines(GridLines lines) const {
        return static_cast<int>(grid_.display_.lines) & static_cast<int>(lines);
    }

    // Paints the columns from first up to but not including end. Hidden ones get no place, so
    // neighbours in places_ are neighbours on the screen, which the joining of cells in
    // paint_line() and paint_totals() relies on.
    void paint_columns(int first, int end) {
        places_.clear();
        for (int index = first; index < end; ++index)
            if (!grid_.column(index).has(Hidden))
                places_.push_back({index, grid_.cell_rect(-1, index)});
        // The scroll bar counts lines, not pixels.
        const int top = grid_.verticalScrollBar()->value();
        const int last = std::min(grid_.line_count() - 1, top + grid_.page_lines());
        const int height = grid_.line_height();
        const int below_headings = grid_.heading_height();
        for (int line = top; line <= last; ++line)
            paint_line(line, below_headings + (line - top) * height, height);
        // Headings and totals come after the lines, because the cut-off line at the bottom may
        // reach into the totals and has to be painted over.
        paint_headings();
        paint_totals();
    }

    // Later choices override earlier ones: plain ink, stripe, kind of row, then the style's own
    // colours, each of the two taken only if valid. The current line leaves before all that and
    // shows none of the row's colours.
    Ink ink_of(int line, const RowStyle& style) const {
        if (line == grid_.current_)
            return grid_.list_look_ ? scheme_.list_selected : scheme_.grid_selected;
        Ink ink = plain_ink();
        // Goes by the line on the screen and not by the row, so the stripes still alternate after
        // sorting or filtering.
        if (line % 2 == 1 && !grid_.list_look_)
            ink.back = blend(ink.back, scheme_.grid_line, stripe_percent);
        if (style.kind == RowStyle::GroupHeading)
            ink = scheme_.group_heading;
        if (style.kind == RowStyle::GroupTotal)
            ink = scheme_.group_total;
        return {style.fore.isValid() ? style.fore : ink.fore, style.back.isValid() ? style.back : ink.back};
    }

    // Starts afresh from the cell font each time, so nothing carries over from the previous cell.
    // The remark's size is reckoned in pixels: the cell font must have its size set in pixels, as
    // QFont::pixelSize() gives -1 for one set in points. 13 pixels become 11.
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

    // Values and styles are asked for by row, the ink by line, since the current line and the
    // stripes belong to the position on the screen.
    void paint_line(int line, int top, int height) {
        const int row = grid_.row_of(line);
        for (size_t at = 0; at < places_.size(); ++at) {
            const int index = places_[at].column;
            const RowStyle style = grid_.style_of(row, index);
            const Cell cell = grid_.value(row, index);
            QRect box(places_[at].heading.left(), top, places_[at].heading.width(), height);
            // Only a text that shows something may spread over its neighbours, and not in a
            // right-aligned column, where a wider box would move it away from its own edge.
            const bool spans = style.spans && std::holds_alternative<QString>(cell) &&
                               !is_empty(row, index) && !grid_.column(index).has(AlignRight);
            // Moving at along with the box skips the cells it swallows; painted in their own turn,
            // they would fill over the text. With a text in place 0, places 1 and 2 empty and 3
            // filled, the box covers 0 to 2 and the loop goes on at 3.
            while (spans && at + 1 < places_.size() && is_empty(row, places_[at + 1].column))
                box.setRight(places_[++at].heading.right());
            painter_.setFont(font_of(style));
            paint_cell(box, grid_.column(index), cell, ink_of(line, style));
            if (has_lines(GridLines::Horizontal))
                painter_.fillRect(box.left(), box.bottom(), box.width(), 1, scheme_.grid_line);
            if (line == grid_.current_ && index == grid_.edit_column_ && grid_.hasFocus())
                outline(box);
        }
        // Comes after the cells, as each of them fills its whole box and would cover the strip.
        if (line == grid_.current_ && grid_.hasFocus())
            painter_.fillRect(0, top, 3, height, scheme_.band.strip);
    }

    // A bool counts as filled whatever its text, because it is painted as a tick box.
    bool is_empty(int row, int column) const {
        const Cell cell = grid_.value(row, column);
        return !std::holds_alternative<bool>(cell) && grid_.column(column).text(cell).isEmpty();
    }

    // The caller sets the font first; all measuring here uses the painter's current one. The kinds
    // are tried in a fixed order: a bool is a tick box whatever the column's flags, then AsButton
    // goes before Wrapped, and Wrapped before AlignRight and Squeezed.
    void paint_cell(const QRect& box, const ColumnFormat& format, const Cell& cell, const Ink& ink) {
        painter_.fillRect(box, ink.back);
        if (has_lines(GridLines::Vertical))
            rule_off(box, blend(ink.back, scheme_.grid_line, 75));
        if (const auto* ticked = std::get_if<bool>(&cell))
            return paint_tick(box, *ticked);
        // The text may run into the right padding up to 2 pixels from the side. In a box 100 wide
        // the room is 86 and a text of up to 91 stays whole; TextDontClip lets it draw beyond the
        // room.
        const QRect room = box.adjusted(cell_padding, 0, -cell_padding, 0);
        QString text = format.text(cell);
        if (format.has(AsButton))
            return paint_button(room, text);
        if (format.has(Wrapped))
            return paint_wrapped(room, text, ink.fore);
        if (format.has(AlignRight))
            shrink_to_fit(text, room.width());
        else if (format.has(Squeezed))
            return paint_squeezed(room, format, text, ink.fore);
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
        // Multiplies before dividing, as these are whole numbers. A figure needing 130 in a room
        // of 93 gets 13 * 100 / 130, thus 10 pixels.
        smaller.setPixelSize(std::max(6, smaller.pixelSize() * (room + cell_padding) / needed));
        // Stays set after this cell; that does no harm because paint_line() and paint_totals() set
        // the font before each one.
        painter_.setFont(smaller);
    }

    // A name cut short can be another one: its letters narrow instead, while they stay readable. One that
    // would need them narrower goes on in a second line of smaller letters where the row is high enough for
    // two, and is cut as any other text where it is not.
    void paint_squeezed(const QRect& room, const ColumnFormat& format, const QString& text,
                        const QColor& colour) {
        const int width = room.width() + cell_padding - 2;
        const int needed = painter_.fontMetrics().horizontalAdvance(text);
        const int flags = static_cast<int>(alignment_of(format)) | Qt::TextSingleLine | Qt::TextDontClip;
        painter_.setPen(colour);
        if (needed <= width)
            return painter_.drawText(room, flags, text);
        // The same as asking whether width / needed is at least squeeze_floor. A text of 120 in a
        // width of 90 would be drawn at 0.75, if the floor allows that.
        if (needed * squeeze_floor <= width)
            return draw_narrowed(room, flags, text, double(width) / needed);
        if (!paint_in_two_lines(room, format, text))
            painter_.drawText(room, flags, painter_.fontMetrics().elidedText(text, Qt::ElideRight, width));
    }

    // Moves the origin to the room's corner, so that scaling does not shift the text sideways. The
    // rectangle is widened by the same factor, which keeps centring and right alignment true: a
    // room of 90 at 0.75 becomes 120 units, which are 90 pixels again on the screen.
    void draw_narrowed(const QRect& room, int flags, const QString& text, double factor) {
        painter_.save();
        painter_.translate(room.left(), room.top());
        painter_.scale(factor, 1.0);
        painter_.drawText(QRectF(0, 0, room.width() / factor, room.height()), flags, text);
        painter_.restore();
    }

    // The text broken at the space nearest its middle, each half in letters small enough for two lines to
    // stand in the row, narrowed as far as a squeezed text may be; false where it would not show whole so.
    bool paint_in_two_lines(const QRect& room, const ColumnFormat& format, const QString& text) {
        constexpr int smallest_letters = 9;
        const qsizetype middle = text.size() / 2;
        qsizetype cut = -1;
        // Of two spaces equally near, the first stays. In "ab cd ef" the middle is 4 and the
        // spaces are at 2 and 5, so the lines are "ab cd" and "ef".
        for (qsizetype at = 0; at < text.size(); ++at)
            if (text[at] == ' ' && (cut < 0 || std::abs(at - middle) < std::abs(cut - middle)))
                cut = at;
        if (cut < 0)
            return false;
        const QStringList lines{text.left(cut).trimmed(), text.mid(cut + 1).trimmed()};
        QFont small = painter_.font();
        while (small.pixelSize() > smallest_letters && 2 * QFontMetrics(small).height() > room.height())
            small.setPixelSize(small.pixelSize() - 1);
        const QFontMetrics metrics(small);
        const int width = room.width() + cell_padding - 2;
        // Has to be asked again, since the loop also ends when the letters have reached their
        // smallest size.
        if (2 * metrics.height() > room.height())
            return false;
        // Both halves are tested before anything is drawn, so after false the caller can still
        // paint the cut text on a clean ground.
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) * squeeze_floor > width)
                return false;
        painter_.save();
        painter_.setFont(small);
        // Each half gets a place exactly as high as its line, so the vertical centring is taken
        // out; the horizontal part of the alignment stays.
        const int flags = (static_cast<int>(alignment_of(format)) & ~Qt::AlignVCenter) | Qt::AlignTop |
                          Qt::TextSingleLine | Qt::TextDontClip;
        const int top = room.top() + (room.height() - 2 * metrics.height()) / 2;
        for (int at = 0; at < 2; ++at) {
            const QRect place(room.left(), top + at * metrics.height(), room.width(), metrics.height());
            const int needed = metrics.horizontalAdvance(lines[at]);
            if (needed <= width)
                painter_.drawText(place, flags, lines[at]);
            else
                draw_narrowed(place, flags, lines[at], double(width) / needed);
        }
        painter_.restore();
        return true;
    }

    // The face is the caption with 14 pixels at either side and 7 above and below, cut down to the
    // room where the cell is smaller.
    void paint_button(const QRect& room, const QString& caption) {
        const QSize wanted =
            painter_.fontMetrics().size(0, caption) + QSize(4 * cell_padding, 2 * cell_padding);
        QRect face({}, wanted.boundedTo(room.size()));
        face.moveCenter(room.center());
        painter_.fillRect(face, scheme_.grid_heading.back);
        outline(face);
        // Must follow outline(), which leaves its own colour in the pen.
        painter_.setPen(scheme_.grid_heading.fore);
        painter_.drawText(face, Qt::AlignCenter, caption);
    }

    // A text too high for the cell starts at the top, so that its beginning is what shows;
    // centred, it would lose lines at both ends.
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

    // Draws in the last pixel column of the box, and not where that is the viewport's own edge: in
    // a viewport 300 wide a box ending at 298 gets a line, one ending at 299 none.
    void rule_off(const QRect& box, const QColor& colour) {
        if (box.right() < grid_.viewport()->width() - 1)
            painter_.fillRect(box.right(), box.top(), 1, box.height(), colour);
    }

    // drawRect() with a thin pen reaches one pixel beyond the size it is given, hence the smaller
    // rectangle. The pen keeps this colour afterwards.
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
            // The arrow of the order takes its room from the heading's side away from the text's alignment,
            // so that a heading which fills its column narrows beside it rather than under it.
            const bool sorted = grid_.order_ && grid_.order_->column == index;
            const bool arrow_at_left = format.has(AlignRight);
            QRect room = box.adjusted(cell_padding, 0, -cell_padding, 0);
            if (sorted)
                room.adjust(arrow_at_left ? arrow_room + 2 : 0, 0, arrow_at_left ? 0 : -arrow_room - 2, 0);
            paint_heading_lines(room, format, heading_of(format).split('\n'));
            if (sorted)
                paint_arrow(box, arrow_at_left);
        }
    }

    // Each line of a heading that the column's room cuts narrows as a long name does.
    void paint_heading_lines(const QRect& room, const ColumnFormat& format, const QStringList& lines) {
        const int spacing = painter_.fontMetrics().lineSpacing();
        const int count = static_cast<int>(lines.size());
        // Centres the lines as one block: two lines of 15 in a room 40 high start 5 below its top.
        int top = room.top() + (room.height() - count * spacing) / 2;
        for (const QString& line : lines) {
            paint_squeezed(QRect(room.left(), top, room.width(), spacing), format, line,
                           scheme_.grid_heading.fore);
            top += spacing;
        }
    }

    // Called only for the sorted column, so order_ is set. As y grows downwards, a positive rise
    // puts the base below the tip and the arrow points up for ascending; descending turns it over.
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
        // Looks up by column number, not by place, since places_ leaves out hidden columns. A
        // non-empty totals_ must therefore have an entry for each column, which set_totals() and
        // sum_columns() see to.
        const auto total = [&](size_t at) -> const Cell& {
            return grid_.totals_[static_cast<size_t>(places_[at].column)];
        };
        for (size_t at = 0; at < places_.size(); ++at) {
            const size_t own = at;
            QRect box(places_[at].heading.left(), top, places_[at].heading.width(), height);
            ColumnFormat format = grid_.column(places_[own].column);
            // Works on a copy of the format. A text in the first place drops all the column's
            // other flags, so it can run on over empty totals even if its column is right-aligned.
            if (own == 0 && std::holds_alternative<QString>(total(own)))
                format.flags = AlignLeft;
            // own remembers the place the box began with, while at moves past the empty totals it
            // takes in.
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
    // Filled anew by each pass of paint_columns().
    std::vector<Place> places_;
};

// The temporary Painter ends with this statement, which closes its QPainter before the event is
// over. The event's region is not looked at; the whole viewport is painted.
void GridView::paintEvent(QPaintEvent*) { Painter(*this).paint(); }

} // namespace ui
