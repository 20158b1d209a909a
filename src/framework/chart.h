#pragma once

#include <QStringList>
#include <vector>

#include "core/decimal.h"

class Session;

namespace ui {

/// One figure for each label of a chart.
struct Series {
    QString name;
    std::vector<Decimal> values;
};

/// A bar chart: a group of bars for each label, a bar in it for each series.
struct Chart {
    QString heading;
    QString subtitle = {};
    QString label_axis = {};
    QString value_axis = {};
    QStringList labels = {};
    std::vector<Series> series = {};
    bool legend = false;
};

/// Shows a chart until the user goes back.
void frmchart(Session& session, const Chart& chart);

} // namespace ui
