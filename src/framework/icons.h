#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace ui {

/// One of the line drawings in `framework/icons/`, by its file name without ".svg". A button redraws it in
/// the colour of its caption.
QIcon icon(const QString& name, const QColor& colour = QColor(0x1f, 0x2d, 0x3d));

/// A line drawing in another colour.
QPixmap tinted(QPixmap drawing, const QColor& colour);

} // namespace ui
