/*
 * Checks that a chart without figures, or with nothing but zeros, still gets a vertical axis with
 * some height. The steps that read the axis are registered first; the chart window then runs them
 * and closes on their Esc, so the scale is filled in by the time it returns.
 */
#include "framework/chart.h"

#include <QChartView>
#include <QValueAxis>

#include "support/windows/window_test.h"

namespace {

struct Charts : WindowTest {
    /// The scale of the chart's figures, as the chart window shows it.
    std::pair<double, double> scale_of(const ui::Chart& chart) {
        std::pair<double, double> scale;
        on_dialog([&] {
            const auto& view = find<QChartView>("chart");
            // The cast is unchecked, so the first vertical axis has to be a QValueAxis.
            const auto* axis = static_cast<const QValueAxis*>(view.chart()->axes(Qt::Vertical).front());
            scale = {axis->min(), axis->max()};
            press("Esc");
        });
        ui::frmchart(session, chart);
        return scale;
    }
};

TEST_F(Charts, FiguresThatAreAllZeroOrNoneStillGetAScale) {
    const ui::Chart charts[] = {
        {.heading = "None", .series = {{"Debit", {}}}},
        {.heading = "Zero", .labels = {"Apr", "May"}, .series = {{"Debit", {0_d, 0_d}}}},
    };
    for (const ui::Chart& chart : charts) {
        const auto [low, high] = scale_of(chart);
        // Equal ends would fail too.
        EXPECT_LT(low, high) << chart.heading.toStdString();
    }
}

} // namespace
