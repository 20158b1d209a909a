/*
 * Renders an SVG resource at three sizes, colours each through `tinted` and gathers them in one
 * icon, so that Qt can pick a size that suits the place it paints.
 */
#include "framework/icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui {

QIcon icon(const QString& name, const QColor& colour) {
    QSvgRenderer drawing(":/icons/" + name + ".svg");
    QIcon result;
    for (const int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed on.
            QPainter painter(&pixmap);
            drawing.render(&painter);
        }
        result.addPixmap(tinted(pixmap, colour));
    }
    result.setIsMask(true);
    return result;
}

QPixmap tinted(QPixmap drawing, const QColor& colour) {
    QPainter painter(&drawing);
    // The fill keeps the alpha of the drawing beneath it, so clear places stay clear and soft
    // edges stay soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(drawing.rect(), colour);
    painter.end();
    return drawing;
}

} // namespace ui
