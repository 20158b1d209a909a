/*
 * Paints a chart as groups of upright bars, one group for each label and one bar in it for each
 * series. paintEvent works out all positions afresh from the widget's size and font, so nothing
 * has to be kept in step on a resize. All bars share one scale, set by the highest value of any
 * series.
 */
#include "framework/bars.h"

#include <QPainter>
#include <algorithm>

#include "framework/theme.h"

namespace ui {
namespace {

const QColor quiet_text(0x5b, 0x6b, 0x7c);
const QColor base_line(0xd9, 0xe1, 0xea);

/// An amount in three or four characters: thousands, lakhs or crores.
QString in_short(Decimal amount) {
    // Must run from the largest unit down, as the first that fits is taken. 1,50,000 gives "1.5L",
    // 25,00,000 gives "25L" and 999 stays "999"; the sign plays no part in the choice.
    constexpr std::pair<int, const char*> units[] = {{10'000'000, "Cr"}, {100'000, "L"}, {1000, "K"}};
    for (const auto& [size, mark] : units) {
        if (amount.abs() >= size)
            return (amount / size).text(amount.abs() / size < 10 ? 1 : 0) + mark;
    }
    return amount.text(0);
}

} // namespace

Bars::Bars(Chart chart, const QColor& colour) : chart_(std::move(chart)), colour_(colour) {
    QFont small = font();
    small.setPixelSize(theme().label_size - 1);
    setFont(small);
}

/// The last series, which is the newest, has the full colour.
QColor Bars::colour_of(std::size_t series) const {
    return series + 1 == chart_.series.size() ? colour_ : blend(colour_, Qt::white, 65);
}

void Bars::paint_legend(QPainter& painter) const {
    const int line = fontMetrics().height();
    int left = 4;
    for (std::size_t series = 0; series < chart_.series.size(); ++series) {
        painter.fillRect(left, line / 4, line / 2 + 1, line / 2 + 1, colour_of(series));
        painter.drawText(left + line, fontMetrics().ascent(), chart_.series[series].name);
        // One line height for the mark, the name's width, and another line height as the gap
        // before the next mark.
        left += 2 * line + fontMetrics().horizontalAdvance(chart_.series[series].name);
    }
}

void Bars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(quiet_text);
    if (chart_.legend)
        paint_legend(painter);

    // Starting at 1 keeps the division below from meeting zero when all values are zero. Each
    // series must hold at least one value for its maximum to be taken.
    Decimal highest = 1;
    for (const Series& series : chart_.series)
        highest = std::max(highest, std::ranges::max(series.values));
    const double line = fontMetrics().height() + 4;
    const double base = height() - line;
    // Leaves a line above the tallest bar for its figure, and a further one for the legend if
    // there is one.
    const double room = base - line * (chart_.legend ? 2 : 1);
    const double slot = static_cast<double>(width()) / static_cast<double>(chart_.labels.size());
    const auto count = static_cast<double>(chart_.series.size());
    // The bars of a group fill four fifths of its slot, up to 40 pixels each. At a width of 300
    // with 5 labels and 2 series, the slot is 60, a bar 24 and the margin on either side 6.
    const double bar = std::min(slot * 0.8 / count, 40.0);

    painter.fillRect(QRectF(0, base, width(), 1), base_line);
    for (int place = 0; place < chart_.labels.size(); ++place) {
        painter.drawText(QRectF(place * slot, base + 2, slot, line), Qt::AlignCenter, chart_.labels[place]);
        double left = place * slot + (slot - bar * count) / 2;
        for (std::size_t series = 0; series < chart_.series.size(); ++series, left += bar) {
            // Each series needs a value for every label, since the label's place is the index.
            const Decimal value = chart_.series[series].values[static_cast<std::size_t>(place)];
            // A negative value gets no bar, but its figure is still written, just above the base
            // line.
            const double tall = std::max(0.0, (value / highest).to_double() * room);
            painter.fillRect(QRectF(left + 1, base - tall, bar - 2, tall).toRect(), colour_of(series));
            if (!value.is_zero())
                painter.drawText(QRectF(left, base - tall - line, bar, line),
                                 Qt::AlignCenter | Qt::TextDontClip, in_short(value));
        }
    }
}

} // namespace ui
