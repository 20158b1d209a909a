/*
 * Draws the program's widgets over the Fusion style, with button colours from theme_ and those of
 * fields, frames and scroll bars from the option's palette. The draw overrides pick out the
 * elements they paint themselves and hand the others to QProxyStyle; a button's face and caption
 * arrive as separate calls that test the same gradient mode. The size and rectangle overrides must
 * agree with the painting: the scroll bar's width, the indicators' side and the room for a combo
 * box's arrow matter to both.
 */
#include "framework/style.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "framework/icons.h"

namespace ui {
namespace {

constexpr int field_padding = 10;
constexpr int indicator_side = 16;
constexpr int scroll_bar_width = 12;

bool has(const QStyleOption& option, QStyle::StateFlag flag) { return option.state.testFlag(flag); }

// Focus, hover, a press and a checked state count alike; a disabled button is not selected,
// whatever its other flags say.
bool is_selected(const QStyleOption& button) {
    return has(button, QStyle::State_Enabled) &&
           (button.state &
            (QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On));
}

// The percentage is of the full range of 255, not of the channel: 10 adds 25, so 100 becomes 125
// and 240 stops at 255.
QColor brightened(const QColor& colour, int percent) {
    const auto lift = [&](int channel) { return std::clamp(channel + 255 * percent / 100, 0, 255); };
    return {lift(colour.red()), lift(colour.green()), lift(colour.blue())};
}

QColor greyed(const QColor& colour) {
    const int level = (colour.red() + colour.green() + colour.blue()) * 33 / 100;
    return {level, level, level};
}

QColor edge_of(const QStyleOption& field) {
    const QColor rule = field.palette.color(QPalette::Mid);
    if (!has(field, QStyle::State_Enabled))
        return rule;
    return has(field, QStyle::State_HasFocus) ? field.palette.color(QPalette::Link) : rule.darker(118);
}

void draw_strokes(QPainter& painter, const QPolygonF& points, const QColor& colour, qreal width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    painter.restore();
}

void draw_indicator(const QStyleOption& option, QPainter& painter, bool round) {
    const QRect box =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {indicator_side, indicator_side}, option.rect);
    // Half the side turns the square into a circle. The dot drawn later is 8 wide with the same
    // radius of 8, which Qt limits to half its width, so it is round too.
    const qreal radius = round ? indicator_side / 2.0 : 3;
    if (!has(option, QStyle::State_On)) {
        draw_rounded(painter, box, option.palette.base(), edge_of(option).darker(115), radius);
        return;
    }
    const QColor fill =
        option.palette.color(has(option, QStyle::State_Enabled) ? QPalette::Link : QPalette::Mid);
    draw_rounded(painter, box, fill, fill, radius);
    const QPointF at = box.topLeft();
    if (round)
        draw_rounded(painter, box.adjusted(4, 4, -4, -4), Qt::white, {}, radius);
    else
        draw_strokes(painter, {at + QPointF(4, 8.5), at + QPointF(7, 11.5), at + QPointF(12, 5)}, Qt::white,
                     2);
}

void draw_combo_box(const QStyleOption& option, QPainter& painter) {
    draw_rounded(painter, option.rect, option.palette.base(), edge_of(option));
    // The arrow spans 7 to 15 pixels from the right edge, within the 20 that subControlRect()
    // keeps free of text; change them together.
    const QPointF tip(option.rect.right() - 11, option.rect.center().y() + 3);
    draw_strokes(painter, {tip + QPointF(-4, -4), tip, tip + QPointF(4, -4)},
                 option.palette.color(QPalette::Text), 1.5);
}

void draw_progress(const QStyleOptionProgressBar& bar, QPainter& painter) {
    draw_rounded(painter, bar.rect, bar.palette.mid(), {}, 3);
    // An empty range has no share to show and would divide by zero below, so the bare track
    // remains.
    if (bar.maximum <= bar.minimum)
        return;
    QRect done = bar.rect;
    // Multiplies before dividing, in 64 bits to leave room for large values: 200 pixels at 25 in a
    // range of 0 to 50 give 100. A value below the minimum gives a negative width, and nothing is
    // drawn over the track.
    done.setWidth(
        static_cast<int>(qint64{done.width()} * (bar.progress - bar.minimum) / (bar.maximum - bar.minimum)));
    if (done.width() > 1)
        draw_rounded(painter, done, bar.palette.link(), {}, 3);
}

} // namespace

void draw_rounded(QPainter& painter, const QRect& box, const QBrush& fill, const QColor& edge, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge.isValid() ? QPen(edge) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    // Half a pixel inward puts the one-pixel pen on pixel centres, so the outline is crisp and
    // stays inside the box.
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

// Modes 1 to 4 run from first to second along one of the four lines, 5 to 8 take the same lines
// with second in the middle, and 9 or more glow from the centre. Mode 6 gives (6 - 1) % 4 = 1, top
// to bottom. The mode must be at least 1, which drawPrimitive() checks before it asks for a face.
QBrush button_gradient(int mode, const QRectF& face, const QColor& first, const QColor& second) {
    constexpr int radial_mode = 9;
    constexpr int directions = 4;
    if (mode >= radial_mode) {
        // In object mode the painted shape is a unit square; sqrt(0.5) is the distance from its
        // centre to a corner, where first is reached.
        QRadialGradient glow(0.5, 0.5, std::sqrt(0.5));
        glow.setCoordinateMode(QGradient::ObjectMode);
        glow.setStops({{0, second}, {1, first}});
        return glow;
    }
    const QLineF lines[directions] = {{face.topLeft(), face.topRight()},
                                      {face.topLeft(), face.bottomLeft()},
                                      {face.topLeft(), face.bottomRight()},
                                      {face.topRight(), face.bottomLeft()}};
    const QLineF& line = lines[(mode - 1) % directions];
    QLinearGradient ramp(line.p1(), line.p2());
    ramp.setStops(mode > directions ? QGradientStops{{0, first}, {0.5, second}, {1, first}}
                                    : QGradientStops{{0, first}, {1, second}});
    return ramp;
}

Style::Style() : QProxyStyle("Fusion") {}

void Style::draw_button_face(const QStyleOption& option, QPainter& painter) const {
    const ButtonLook& look = theme_.buttons;
    const bool enabled = has(option, State_Enabled);
    // The order decides: disabled comes before pressed, and pressed before selected. A disabled
    // button shows the grey of its selected colours, not of its normal ones.
    const auto shade = [&](const QColor& normal, const QColor& selected) {
        if (!enabled)
            return greyed(selected);
        if (has(option, State_Sunken))
            return brightened(selected, look.pressed_brightness);
        return is_selected(option) ? selected : normal;
    };
    const QBrush face =
        button_gradient(look.gradient_mode, option.rect, shade(look.first, look.selected_first),
                        shade(look.second, look.selected_second));
    // The company's border colour is darkened, so that a pale one still outlines the button.
    QColor edge =
        has(option, State_HasFocus) ? option.palette.color(QPalette::Link) : look.border.darker(132);
    if (look.edge == ButtonEdge::HotTracking && !is_selected(option))
        edge = look.border;
    QRect box = option.rect;
    // A darker shape is laid down first and the face over it, 1 pixel narrower and 2 shorter, so
    // that a rim at the right and bottom shows as depth. When pressed, the face fills the box and
    // the rim goes.
    if (look.edge == ButtonEdge::Raised && !has(option, State_Sunken)) {
        draw_rounded(painter, box, edge.darker(125), {});
        box.adjust(0, 0, -1, -2);
    }
    draw_rounded(painter, box, face, edge);
}

void Style::draw_button_label(const QStyleOptionButton& option, QPainter& painter,
                              const QWidget* widget) const {
    QColor colour = is_selected(option) ? QColor(Qt::red) : theme_.buttons.caption;
    if (!has(option, State_Enabled))
        colour = Qt::gray;
    QStyleOptionButton label = option;
    label.palette.setColor(QPalette::ButtonText, colour);
    // A mask icon has a shape but no colours of its own, so it takes the caption's; the device
    // pixel ratio keeps it sharp on dense screens.
    if (option.icon.isMask())
        label.icon =
            tinted(option.icon.pixmap(option.iconSize, painter.device()->devicePixelRatio()), colour);
    // Goes straight to the base, since this class's own drawControl() would call this method
    // again.
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, &painter, widget);
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A gradient mode of 0 leaves the button's face to Fusion. drawControl() makes the same test
    // for the caption, and the two must stay alike.
    if (element == PE_PanelButtonCommand && theme_.buttons.gradient_mode > 0) {
        draw_button_face(*option, *painter);
    } else if (element == PE_PanelLineEdit && frame && frame->lineWidth > 0) {
        draw_rounded(*painter, option->rect, option->palette.base(), edge_of(*option));
    } else if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
        draw_indicator(*option, *painter, element == PE_IndicatorRadioButton);
    } else if (element == PE_FrameFocusRect) {
        // draw_button_face() already shows the focus in the button's edge.
        if (!qobject_cast<const QPushButton*>(widget))
            draw_rounded(*painter, option->rect, Qt::NoBrush, option->palette.color(QPalette::Link), 3);
    } else if (element == PE_Frame) {
        draw_rounded(*painter, option->rect, Qt::NoBrush, option->palette.color(QPalette::Mid), 0);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    // Either cast gives null for an option of another type, hence the tests below. A progress bar
    // with visible text goes to the base, because draw_progress() draws no text.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (element == CE_PushButtonLabel && button && theme_.buttons.gradient_mode > 0)
        draw_button_label(*button, *painter, widget);
    else if (element == CE_ProgressBar && bar && !bar->textVisible)
        draw_progress(*bar, *painter);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
    if (control == CC_ComboBox) {
        draw_combo_box(*option, *painter);
    } else if (control == CC_ScrollBar) {
        painter->fillRect(option->rect, option->palette.window());
        const QRect handle =
            subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2);
        const int depth = option->state & (State_MouseOver | State_Sunken) ? 150 : 118;
        draw_rounded(*painter, handle, option->palette.color(QPalette::Mid).darker(depth), {});
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                              const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The height follows the font alone, so these three kinds of field line up in a row; the width
    // stays the base's.
    if (type == CT_LineEdit || type == CT_ComboBox || type == CT_SpinBox)
        size.setHeight(option->fontMetrics.height() + field_padding);
    if (type == CT_ComboBox)
        size.rwidth() += field_padding;
    if (type == CT_PushButton)
        size.setHeight(theme_.buttons.height);
    return size;
}

QRect Style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    // Every framed text box keeps its text off the edge alike; one inside a spin box or a list has no frame.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return rect.adjusted(text_inset, 0, -text_inset, 0);
    return rect;
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(5, 1, -20, -1);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, part, widget);
    if (part == SC_ScrollBarAddLine || part == SC_ScrollBarSubLine)
        return {};
    // The bar has no arrows: the groove takes their room.
    QStyleOptionSlider longer = *bar;
    // QCommonStyle takes one bar width off each end for arrows, so the bar is made two widths
    // longer and the result moved back by one. A bar 100 high becomes 124, and its groove, from 12
    // to 112, shifts to 0 to 100. This rests on pixelMetric() giving the same scroll_bar_width.
    const QPoint arrow =
        bar->orientation == Qt::Vertical ? QPoint(0, scroll_bar_width) : QPoint(scroll_bar_width, 0);
    longer.rect.setBottomRight(bar->rect.bottomRight() + 2 * arrow);
    return QCommonStyle::subControlRect(control, &longer, part, widget).translated(-arrow);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_ScrollBarExtent: return scroll_bar_width;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return indicator_side;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* data) const {
    switch (hint) {
    // At 0, a combo box opens its list below itself and not as a menu over it.
    case SH_ComboBox_Popup:
    case SH_EtchDisabledText:
    case SH_DialogButtonBox_ButtonsHaveIcons: return 0;
    case SH_UnderlineShortcut: return 1;
    default: return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

} // namespace ui
