#include "framework/chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsLayout>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <iterator>

#include "framework/form.h"

namespace ui {
namespace {

constexpr QRgb series_colours[] = {0x1f5c99, 0xe08a1e, 0x2a9d7c, 0xb8433a, 0x7a5ca8, 0x5fa8d8,
                                   0x8a9a2b, 0xd46f9c, 0x6b7785, 0xe3c04b, 0x14544f, 0x8c5a32};

QBarSeries* bars_of(const Chart& chart) {
    auto* bars = new QBarSeries;
    bars->setBarWidth(0.72);
    for (const Series& series : chart.series) {
        auto* set = new QBarSet(series.name.toHtmlEscaped());
        for (const Decimal value : series.values)
            set->append(value.to_double());
        set->setColor(series_colours[static_cast<size_t>(bars->count()) % std::size(series_colours)]);
        set->setBorderColor(Qt::transparent);
        QObject::connect(set, &QBarSet::hovered, set, [&series](bool over, int index) {
            QToolTip::showText(QCursor::pos(),
                               over ? series.values.at(static_cast<size_t>(index)).text(2) : QString());
        });
        bars->append(set);
    }
    return bars;
}

/// A label broken between words into lines of about that many letters.
QString folded(const QString& label, qsizetype letters) {
    QStringList lines;
    for (const QString& word : label.split(' ', Qt::SkipEmptyParts)) {
        if (lines.isEmpty() || lines.back().size() + word.size() >= letters)
            lines << word;
        else
            lines.back() += ' ' + word;
    }
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return "<center>" + lines.join("<br>") + "</center>";
}

QBarCategoryAxis* label_axis(const Chart& chart) {
    constexpr qsizetype letters_across = 130;
    constexpr qsizetype most_level_labels = 13;
    const bool upright = chart.labels.size() > most_level_labels;
    auto* axis = new QBarCategoryAxis;
    for (const QString& label : chart.labels) {
        // The axis drops a label that it already has, and the bars would then stand under the wrong ones.
        QString unique = folded(label, upright ? letters_across : letters_across / chart.labels.size());
        while (axis->categories().contains(unique))
            unique += ' ';
        axis->append(unique);
    }
    axis->setLabelsAngle(upright ? -90 : 0);
    axis->setTruncateLabels(false);
    axis->setGridLineVisible(false);
    axis->setTitleText(chart.label_axis);
    return axis;
}

QChart* drawing_of(const Chart& chart, const Scheme& scheme) {
    auto* drawing = new QChart;
    QBarSeries* bars = bars_of(chart);
    drawing->addSeries(bars);
    auto* values = new QValueAxis;
    values->setTitleText(chart.value_axis);
    const std::pair<QAbstractAxis*, Qt::Alignment> axes[] = {{label_axis(chart), Qt::AlignBottom},
                                                             {values, Qt::AlignLeft}};
    for (const auto& [axis, side] : axes) {
        drawing->addAxis(axis, side);
        bars->attachAxis(axis);
        axis->setLabelsFont(theme().label_font());
        axis->setLabelsColor(scheme.form.fore);
        axis->setLinePenColor(scheme.grid_line);
        axis->setGridLineColor(scheme.grid_line);
    }
    // Bars that are all zero, or none at all, give the scale no span to divide.
    if (!(values->max() > values->min()))
        values->setRange(0, 1);
    values->applyNiceNumbers();
    values->setLabelFormat(values->max() - values->min() < 10 ? "%.2f" : "%.0f");
    drawing->setLocale({QLocale::English, QLocale::India});
    drawing->setLocalizeNumbers(true);
    drawing->legend()->setVisible(chart.legend);
    drawing->legend()->setAlignment(Qt::AlignBottom);
    drawing->legend()->setFont(theme().label_font());
    drawing->setBackgroundBrush(scheme.grid.back);
    drawing->setBackgroundRoundness(0);
    drawing->layout()->setContentsMargins(0, 0, 0, 0);
    return drawing;
}

/// More labels than can be read side by side are shown a page at a time, on one scale.
void add_paging(Form& form, QBarCategoryAxis* axis) {
    constexpr int page = 40;
    if (axis->count() <= page)
        return;
    const auto turn = [axis](int by) {
        const int shown = static_cast<int>(axis->categories().indexOf(axis->min()));
        const int first = std::clamp(shown + by, 0, axis->count() - page);
        axis->setRange(axis->at(first), axis->at(first + page - 1));
    };
    form.add_hot_key(Qt::Key_PageUp, "Previous", [turn] { turn(-page); });
    form.add_hot_key(Qt::Key_PageDown, "Next", [turn] { turn(page); });
    turn(0);
}

} // namespace

void frmchart(Session& session, const Chart& chart) {
    Dialog dialog(session, {"frmChart", chart.heading, Look::StockStatement, Extent::Full});
    if (!chart.subtitle.isEmpty())
        dialog.band().set_captions({{{chart.subtitle, {}}}});
    auto* view = dialog.add(new QChartView(drawing_of(chart, dialog.scheme())), 1);
    view->setObjectName("chart");
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    add_paging(dialog, static_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).front()));
    dialog.add_button(cmdback, [&] { dialog.dismiss(); });
    dialog.exec();
}

} // namespace ui
