#include "framework/floating.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "framework/form.h"

namespace ui {

Floating::Floating(const QString& name, QWidget* owner)
    : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setContentsMargins(1, 1, 1, 1);
}

void Floating::show_under(const QWidget* field) {
    const QWidget* frame = field->window();
    const QRect area = qobject_cast<const Form*>(frame)
                           ? field->screen()->availableGeometry().united(frame->geometry())
                           : frame->geometry();
    const QRect anchor(field->mapToGlobal(QPoint()), field->size());
    QRect place(anchor.bottomLeft() + QPoint(0, 3), sizeHint());
    if (place.bottom() > area.bottom())
        place.moveBottom(anchor.top() - 3);
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() - place.width())));
    setGeometry(place);
    show();
    raise();
}

void Floating::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Link));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui
