/*
 * Draws a form's heading: a coloured strip, a gradient below it, the title and optional rows of
 * captions. The background colours are looked up in the form's scheme at each paint, while the
 * text colours come through the palette roles that Scheme::palette fills. The captions sit
 * together in one container widget, which set_captions discards and rebuilds as a whole.
 */
#include "framework/title_band.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <utility>

#include "framework/fields.h"
#include "framework/theme.h"

namespace ui {
namespace {

constexpr int strip_height = 3;
constexpr int title_enlargement = 4;

} // namespace

TitleBand::TitleBand(const QString& title) : title_(value_label("lblTitle", title)) {
    setObjectName("title");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont font = title_->font();
    // The size is read once here, so a later theme does not change it; the default of 13 gives 17
    // pixels.
    font.setPixelSize(theme().title_size + title_enlargement);
    title_->setFont(font);
    title_->setAlignment(Qt::AlignCenter);
    title_->setForegroundRole(QPalette::LinkVisited);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, strip_height + 7, 14, 8);
    column->setSpacing(3);
    column->addWidget(title_);
}

QString TitleBand::title() const { return title_->text(); }

void TitleBand::set_title(const QString& title) { title_->setText(title); }

void TitleBand::set_captions(const std::vector<std::vector<Caption>>& lines, int centred_lines) {
    // Deleting the container takes its labels and layout with it. The pointer is null before the
    // early return, so an empty list leaves no captions behind.
    delete std::exchange(captions_, nullptr);
    if (lines.empty())
        return;
    captions_ = new QWidget;
    auto* column = new QVBoxLayout(captions_);
    column->setContentsMargins({});
    column->setSpacing(2);
    // Runs on across the lines, so labels get odd numbers and values even ones: the second caption
    // is label3 and label4, even on a new row.
    int count = 0;
    for (const auto& line : lines) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        column->addLayout(row);
        // A stretch on both sides centres the row; without this one the closing stretch pushes it
        // to the left.
        if (centred_lines-- > 0)
            row->addStretch();
        for (const Caption& caption : line) {
            if (&caption != &line.front())
                row->addSpacing(28);
            row->addWidget(value_label("label" + QString::number(++count), caption.label, false));
            QLabel* value = value_label("label" + QString::number(++count), caption.value);
            value->setForegroundRole(QPalette::BrightText);
            row->addWidget(value);
        }
        row->addStretch();
    }
    layout()->addWidget(captions_);
    // Must follow addWidget, which gives the container its parent; shown without one, it would
    // open as a window of its own.
    captions_->show();
}

void TitleBand::paintEvent(QPaintEvent*) {
    const BandColours& colours = scheme_of(this).band;
    // The ramp starts below the strip, so its top colour is not hidden when the strip is painted
    // over the fill.
    QLinearGradient ramp(0, strip_height, 0, height());
    ramp.setStops({{0, colours.top}, {1, colours.bottom}});
    QPainter painter(this);
    painter.fillRect(rect(), ramp);
    painter.fillRect(0, 0, width(), strip_height, colours.strip);
}

} // namespace ui
