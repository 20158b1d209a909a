#pragma once

#include <QPainter>
#include <QWidget>

namespace ui {

/// Dims what lies under the form that has the keyboard, and keeps the mouse from it.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* over) : QWidget(over) { setGeometry(over->rect()); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(23, 33, 43, 64)); }
};

} // namespace ui
