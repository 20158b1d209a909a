#include "shell/ui/panels.h"

#include "framework/theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace shell {
namespace {

const QColor quiet_text(0x5b, 0x6b, 0x7c);
const QColor hairline(0xd9, 0xe1, 0xea);

/// An amount in three or four characters: thousands, lakhs or crores.
QString in_short(Decimal amount) {
    constexpr std::pair<int, const char*> units[] = {{10'000'000, "Cr"}, {100'000, "L"}, {1000, "K"}};
    for (const auto& [size, mark] : units) {
        if (amount.abs() >= size)
            return (amount / size).text(amount.abs() / size < 10 ? 1 : 0) + mark;
    }
    return amount.text(0);
}

} // namespace

Panel::Panel(const QString& name, const QString& heading, QWidget* content)
    : heading_(new QToolButton), content_(content) {
    setObjectName(name);
    heading_->setObjectName("header");
    heading_->setText(heading);
    heading_->setFocusPolicy(Qt::NoFocus);
    heading_->setStyleSheet(QString("border: none; background: none; color: #17212b; font: bold %1px")
                                .arg(ui::theme().text_size));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 12);
    column->addWidget(heading_);
    column->addWidget(content, 1);
}

void Panel::make_foldable() {
    constexpr int unfolded_height = 200;
    setMaximumHeight(unfolded_height);
    heading_->setCursor(Qt::PointingHandCursor);
    connect(heading_, &QAbstractButton::clicked, this,
            [this] { content_->setHidden(!content_->isHidden()); });
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hairline);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

Bars::Bars(ui::Chart chart, const QColor& colour) : chart_(std::move(chart)), colour_(colour) {
    QFont small = font();
    small.setPixelSize(ui::theme().label_size - 1);
    setFont(small);
}

/// The last series, which is the newest, has the full colour.
QColor Bars::colour_of(std::size_t series) const {
    return series + 1 == chart_.series.size() ? colour_ : ui::blend(colour_, Qt::white, 65);
}

void Bars::paint_legend(QPainter& painter) const {
    const int line = fontMetrics().height();
    int left = 4;
    for (std::size_t series = 0; series < chart_.series.size(); ++series) {
        painter.fillRect(left, line / 4, line / 2 + 1, line / 2 + 1, colour_of(series));
        painter.drawText(left + line, fontMetrics().ascent(), chart_.series[series].name);
        left += 2 * line + fontMetrics().horizontalAdvance(chart_.series[series].name);
    }
}

void Bars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(quiet_text);
    if (chart_.legend)
        paint_legend(painter);

    Decimal highest = 1;
    for (const ui::Series& series : chart_.series)
        highest = std::max(highest, std::ranges::max(series.values));
    const double line = fontMetrics().height() + 4;
    const double base = height() - line;
    const double room = base - line * (chart_.legend ? 2 : 1);
    const double slot = static_cast<double>(width()) / static_cast<double>(chart_.labels.size());
    const auto count = static_cast<double>(chart_.series.size());
    const double bar = std::min(slot * 0.8 / count, 40.0);

    painter.fillRect(QRectF(0, base, width(), 1), hairline);
    for (int place = 0; place < chart_.labels.size(); ++place) {
        painter.drawText(QRectF(place * slot, base + 2, slot, line), Qt::AlignCenter, chart_.labels[place]);
        double left = place * slot + (slot - bar * count) / 2;
        for (std::size_t series = 0; series < chart_.series.size(); ++series, left += bar) {
            const Decimal value = chart_.series[series].values[static_cast<std::size_t>(place)];
            const double tall = std::max(0.0, (value / highest).to_double() * room);
            painter.fillRect(QRectF(left + 1, base - tall, bar - 2, tall).toRect(), colour_of(series));
            if (!value.is_zero())
                painter.drawText(QRectF(left, base - tall - line, bar, line),
                                 Qt::AlignCenter | Qt::TextDontClip, in_short(value));
        }
    }
}

} // namespace shell
