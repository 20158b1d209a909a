/*
 * Draws the home page's white cards, with a heading button above the content, and lets a card fold
 * its content away on request.
 */
#include "shell/ui/panels.h"

#include "framework/theme.h"

#include <QBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace shell {
namespace {

const QColor hairline(0xd9, 0xe1, 0xea);

} // namespace

Panel::Panel(const QString& name, const QString& heading, QWidget* content)
    : heading_(new QToolButton), content_(content) {
    setObjectName(name);
    heading_->setObjectName("header");
    heading_->setText(heading);
    heading_->setFocusPolicy(Qt::NoFocus);
    heading_->setStyleSheet(QString("border: none; background: none; color: #17212b; font: bold %1px")
                                .arg(ui::theme().text_size));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 12);
    column->addWidget(heading_);
    column->addWidget(content, 1);
}

// The height is only capped, not fixed, so the card can shrink once its content is hidden.
void Panel::make_foldable() {
    constexpr int unfolded_height = 200;
    setMaximumHeight(unfolded_height);
    heading_->setCursor(Qt::PointingHandCursor);
    // isHidden() tells whether the content itself was hidden, even while the whole page is out of
    // view.
    connect(heading_, &QAbstractButton::clicked, this,
            [this] { content_->setHidden(!content_->isHidden()); });
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hairline);
    painter.setBrush(Qt::white);
    // The half pixel puts the middle of the one-pixel line on the middle of a pixel, so the border
    // is neither blurred nor cut off at the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace shell
