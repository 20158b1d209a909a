/*
 * Draws a title in a tab on top of a framed box that holds one widget. The constructor stacks the
 * title label above the contents, and `paintEvent` paints the tab and the frame behind them. The
 * two halves agree only through the shared `tab_height` and `padding`, so a change to either
 * constant moves both the layout and the drawing.
 */
#include "masters/common/ui/tabbed_box.h"

#include "framework/fields.h"
#include "framework/theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <algorithm>

namespace masters {
namespace {

constexpr int tab_height = 32;
constexpr int padding = 18;
/// Between the two lines of the frame's right side.
constexpr int gap = 2;

} // namespace

TabbedBox::TabbedBox(QWidget* contents) : title_(ui::value_label("lblHeading")) {
    QFont font = title_->font();
    font.setPixelSize(ui::theme().title_size + 2);
    title_->setFont(font);
    title_->setAlignment(Qt::AlignCenter);
    title_->setForegroundRole(QPalette::LinkVisited);
    // With no top margin and this fixed height, the label covers the strip from 0 to `tab_height`
    // that `paintEvent` fills as the tab.
    title_->setFixedHeight(tab_height);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, 0, padding, padding);
    column->setSpacing(padding);
    column->addWidget(title_);
    column->addWidget(contents);
    column->addStretch();
}

void TabbedBox::set_title(const QString& title) { title_->setText(title); }

void TabbedBox::paintEvent(QPaintEvent*) {
    const ui::BandColours& colours = ui::scheme_of(this).band;
    const int right = width() - 1;
    const int bottom = height() - 1;
    // The tab takes the middle half of the box, or as much more as a long title needs.
    const int title_width = title_->fontMetrics().horizontalAdvance(title_->text()) + 2 * padding;
    // In a box 400 wide, a `title_width` of 150 gives min(100, 125) = 100; one of 300 gives 50,
    // and one over 400 is held at 0.
    const int tab_left = std::max(0, std::min(width() / 4, (width() - title_width) / 2));
    const int tab_right = right - tab_left;

    QPainter painter(this);
    QLinearGradient ramp(0, 0, 0, tab_height);
    ramp.setStops({{0, colours.top}, {1, colours.bottom}});
    painter.fillRect(tab_left, 0, tab_right - tab_left, tab_height, ramp);
    painter.setPen(colours.strip);
    painter.drawPolygon(QPolygon{{0, tab_height},
                                 {tab_left, tab_height},
                                 {tab_left, 0},
                                 {tab_right, 0},
                                 {tab_right, tab_height},
                                 {right, tab_height},
                                 {right, bottom},
                                 {0, bottom}});
    // The second line follows the frame's right side from the tab's top, along the shoulder and
    // down, `gap` pixels inside it.
    painter.drawPolyline(QPolygon{{tab_right - gap, 0},
                                  {tab_right - gap, tab_height + gap},
                                  {right - gap, tab_height + gap},
                                  {right - gap, bottom}});
}

} // namespace masters
