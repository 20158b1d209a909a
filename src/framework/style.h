#pragma once

#include <QProxyStyle>

#include "framework/theme.h"

class QStyleOptionButton;
class QStyleOptionComboBox;

namespace ui {

/// The room between the edge of a framed text box and its text, on either side.
inline constexpr int text_inset = 3;

/// The application's style: flat, rounded controls, and buttons in the company's gradient. It reads a form's
/// accent from the palette's `Link` role and its rules from `Mid`.
class Style : public QProxyStyle {
    Q_OBJECT
public:
    Style();

    const Theme& theme() const { return theme_; }
    void set_theme(const Theme& theme) { theme_ = theme; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;

private:
    void draw_button_face(const QStyleOption& option, QPainter& painter) const;
    void draw_button_label(const QStyleOptionButton& option, QPainter& painter, const QWidget* widget) const;

    Theme theme_;
};

/// The fill of a button's face in a gradient mode from 1 to 9.
QBrush button_gradient(int mode, const QRectF& face, const QColor& first, const QColor& second);

/// Paints a rounded box just inside the rectangle; an invalid edge colour leaves it without a border.
void draw_rounded(QPainter& painter, const QRect& box, const QBrush& fill, const QColor& edge,
                  qreal radius = 4);

} // namespace ui
