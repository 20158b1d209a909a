#pragma once

#include <QFrame>

namespace ui {

/// A small framed window that floats over a form without taking the keyboard from it.
class Floating : public QFrame {
    Q_OBJECT
public:
    Floating(const QString& name, QWidget* owner);

    /// Shows it under a field, or above when the main window has no room below.
    void show_under(const QWidget* field);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
