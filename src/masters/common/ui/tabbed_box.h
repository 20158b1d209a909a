#pragma once

#include <QWidget>

class QLabel;

namespace masters {

/// The main box of a small master, with its title in a tab above it and one frame round the two.
class TabbedBox : public QWidget {
public:
    explicit TabbedBox(QWidget* contents);

    void set_title(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_;
};

} // namespace masters
