/*
 * Lays a small settings frame over a list and runs the caller's action when Save is pressed.
 * `open` stores that action, shows the frame and puts the focus in its first field. The frame
 * places itself again whenever its layout changes.
 */
#include "masters/common/ui/order_panel.h"

#include <QBoxLayout>
#include <QEvent>
#include <algorithm>

namespace masters {

OrderPanel::OrderPanel(ui::Form& form, ui::GridView& list) : QFrame(&form), list_(list) {
    setObjectName("cnrOrderSetting");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* save = new ui::Button({"Image2", "Save", "save"}, [this] {
        // Runs before the panel closes, so an action that throws leaves it open with what was
        // typed.
        save_();
        put_away();
    });
    auto* close = new ui::Button({"Image1", "Close", "cancel"}, [this] { put_away(); });
    auto* column = new QVBoxLayout(this);
    column->addWidget(fields_);
    column->addWidget(ui::side_by_side({nullptr, save, close}));
    hide();

    form.chain().on_key(this, Qt::Key_Escape, [this] { put_away(); });
    connect(&list, &ui::GridView::clicked, this, &QWidget::hide);
}

void OrderPanel::open(ui::Action save) {
    save_ = std::move(save);
    show();
    raise();
    place();
    const std::vector<QWidget*> stops = ui::form_of(this)->chain().fields();
    // Needs at least one field of the panel among the form's stops.
    const auto first =
        std::ranges::find_if(stops, [this](const QWidget* stop) { return isAncestorOf(stop); });
    (*first)->setFocus(Qt::TabFocusReason);
}

bool OrderPanel::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        place();
    // Here an ancestor was hidden, not the panel itself. Hiding it explicitly keeps it from coming
    // back with the form.
    if (event->type() == QEvent::Hide && !event->spontaneous() && !isHidden())
        hide();
    return QFrame::event(event);
}

void OrderPanel::place() {
    QRect frame(QPoint(), sizeHint());
    frame.moveBottomRight(list_.mapTo(parentWidget(), list_.rect().bottomRight()));
    setGeometry(frame);
}

void OrderPanel::put_away() {
    // The focus moves first, while the panel is still visible, so that it lands on the list.
    list_.setFocus();
    hide();
}

} // namespace masters
