#include "framework/lifetime.h"

#include <QApplication>
#include <QWidget>

namespace ui {
namespace {

/// What is running of the widget that owns it, and whether it has been ended meanwhile.
class Lifetime : public QObject {
public:
    explicit Lifetime(QWidget* owner) : QObject(owner) { setObjectName(name); }

    static Lifetime* of(const QWidget* widget) {
        return static_cast<Lifetime*>(widget->findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    }

    void end() {
        if (running == 0)
            parent()->deleteLater();
        else
            ended = true;
    }

    static constexpr char name[] = "lifetime";
    int running = 0;
    bool ended = false;
};

} // namespace

void lasts_while_busy(QWidget* widget) {
    if (!Lifetime::of(widget))
        new Lifetime(widget);
}

void delete_when_idle(QWidget* widget) {
    if (Lifetime* lifetime = Lifetime::of(widget))
        lifetime->end();
    else
        widget->deleteLater();
}

Busy::Busy(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (Lifetime* lifetime = Lifetime::of(widget)) {
            ++lifetime->running;
            held_.emplace_back(lifetime);
        }
    }
}

// The deletion is posted from the level of the loop that the outermost action runs in, so that it comes
// only once everything above that loop has returned.
Busy::~Busy() {
    for (const QPointer<QObject>& held : held_) {
        auto* lifetime = static_cast<Lifetime*>(held.data());
        if (lifetime && --lifetime->running == 0 && lifetime->ended)
            lifetime->parent()->deleteLater();
    }
}

bool lies_under_modal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* own = widget->window();
    return modal && own != modal && !modal->isAncestorOf(own);
}

} // namespace ui
