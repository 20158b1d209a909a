#pragma once

#include <QWidget>

#include "framework/chart.h"

namespace ui {

/// A small bar chart without axes, whose bars carry their figures; it stands inside a page.
class Bars : public QWidget {
public:
    Bars(Chart chart, const QColor& colour);
    QSize minimumSizeHint() const override { return {220, 110}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_of(std::size_t series) const;
    void paint_legend(QPainter& painter) const;

    Chart chart_;
    QColor colour_;
};

} // namespace ui
