#include "framework/grid_footer.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "framework/fields.h"
#include "framework/grid_measures.h"
#include "framework/grid_view.h"
#include "framework/style.h"
#include "framework/theme.h"

namespace ui {
namespace {

constexpr int padding = 7;

int line_height() { return QFontMetrics(theme().text_font()).height() + 10; }

/// How far a widget's text stands in from its side: its margins, and those of its layout or label.
int own_inset(const QWidget* widget, Qt::AlignmentFlag side) {
    QMargins margins = widget->contentsMargins();
    if (const QLayout* layout = widget->layout())
        margins += layout->contentsMargins();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        margins += label->margin();
    return side == Qt::AlignLeft ? margins.left() : margins.right();
}

} // namespace

Figure::Figure(const QString& caption_name, const QString& amount_name)
    : caption_(value_label(caption_name, {}, false)), amount_(value_label(amount_name)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, 0, padding, 0);
    row->setSpacing(padding);
    row->addWidget(caption_);
    row->addWidget(amount_);
    enlarge(false);
}

void Figure::set(const QString& caption, const QString& amount) {
    const Scheme& scheme = scheme_of(this);
    QPalette colours;
    colours.setColor(QPalette::WindowText, stands_out_ ? scheme.form.fore : scheme.input.fore);
    amount_->setPalette(colours);
    amount_->setText(amount.simplified());
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
    setVisible(!amount.isEmpty());
}

QString Figure::caption() const { return caption_->text(); }

void Figure::enlarge(bool enlarged) {
    QFont font = theme().text_font();
    font.setPixelSize(font.pixelSize() + (enlarged ? 1 : 0));
    font.setBold(enlarged);
    amount_->setFont(font);
}

void Figure::enterEvent(QEnterEvent*) { enlarge(true); }

void Figure::leaveEvent(QEvent*) { enlarge(false); }

void Figure::paintEvent(QPaintEvent*) {
    if (!stands_out_)
        return;
    QPainter painter(this);
    draw_rounded(painter, rect(), scheme_of(this).input.back, scheme_of(this).grid_line, 4);
}

GridFooter::GridFooter(const GridView* grid) : grid_(grid) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(grid, &GridView::columns_moved, this, &GridFooter::arrange);
}

void GridFooter::place(QWidget* widget, int line, int column, Qt::AlignmentFlag side) {
    if (std::erase_if(places_, [&](const Place& place) { return place.widget == widget; }) == 0)
        widget->setParent(this);
    places_.push_back({widget, line, column, side});
    std::ranges::stable_sort(places_, {},
                             [](const Place& place) { return std::pair(place.line, -place.column); });
    arrange();
}

void GridFooter::follow(const GridView* grid) {
    if (grid == grid_)
        return;
    disconnect(grid_, &GridView::columns_moved, this, &GridFooter::arrange);
    grid_ = grid;
    connect(grid_, &GridView::columns_moved, this, &GridFooter::arrange);
    arrange();
}

std::vector<std::vector<GridFooter::Place>> GridFooter::lines() const {
    std::vector<std::vector<Place>> lines;
    for (const Place& place : places_) {
        if (place.widget->isHidden())
            continue;
        if (lines.empty() || lines.back().back().line != place.line)
            lines.emplace_back();
        lines.back().push_back(place);
    }
    return lines;
}

QSize GridFooter::sizeHint() const { return {0, static_cast<int>(lines().size()) * line_height()}; }

// A figure's text stands where the grid sets the texts of its column, within the cells' padding. A figure
// that is wider than its column pushes its neighbours to the left. One placed under a column that a grid
// followed since lacks waits where it stands until it is placed again.
void GridFooter::arrange() {
    for (int top = 0; const std::vector<Place>& line : lines()) {
        int limit = width();
        for (const Place& place : line) {
            if (place.column >= grid_->column_count())
                continue;
            const QRect column = grid_->cell_rect(-1, place.column).translated(grid_->frameWidth(), 0);
            const int wanted = place.widget->sizeHint().width();
            const int inset = std::max(0, cell_padding - own_inset(place.widget, place.side));
            const int left =
                place.side == Qt::AlignLeft ? column.left() + inset : column.right() + 1 - inset - wanted;
            limit = std::min(left, limit - wanted);
            place.widget->setGeometry(limit, top, wanted, line_height());
        }
        top += line_height();
    }
    updateGeometry();
}

bool GridFooter::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
        arrange();
    return QWidget::event(event);
}

} // namespace ui
