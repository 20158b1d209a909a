#pragma once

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

} // namespace shell
