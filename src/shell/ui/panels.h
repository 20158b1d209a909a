#pragma once

#include "framework/chart.h"

#include <QWidget>

class QAbstractButton;

namespace shell {

/// A white card of the home page: a heading over its content.
class Panel : public QWidget {
public:
    Panel(const QString& name, const QString& heading, QWidget* content);

    /// Lets a click on the heading fold the content away and bring it back.
    void make_foldable();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAbstractButton* heading_;
    QWidget* content_;
};

/// A small bar chart without axes, whose bars carry their figures.
class Bars : public QWidget {
public:
    Bars(ui::Chart chart, const QColor& colour);
    QSize minimumSizeHint() const override { return {220, 110}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_of(std::size_t series) const;
    void paint_legend(QPainter& painter) const;

    ui::Chart chart_;
    QColor colour_;
};

} // namespace shell
