/*
 * Turns the format's stored fonts, colours and positions into marks on a canvas. Text and
 * horizontal rules take their height from the shared `cur_top`, so a caller moves it before
 * drawing the next line; lines, boxes and pictures carry their own places and leave it alone.
 */
#include "billprint/engine/pen.h"

#include <QImageReader>

namespace billprint {

// An empty name gives Courier New and a size of 0 or less gives 10 points. Styles other than 1, 4
// and 5 come out plain.
platform::Font font_of(const QString& name, int size, int style) {
    const QString family = name.trimmed();
    return {.family = family.isEmpty() ? QStringLiteral("COURIER NEW") : family,
            .points = size > 0 ? size : 10,
            .bold = style == 1 || style == 5,
            .underline = style == 4 || style == 5};
}

QColor colour_of(int stored) {
    if (stored < 0)
        return {};
    // Red sits in the lowest byte: 33023 is 255 + 128 * 256, so red 255, green 128, blue 0.
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

Pen::Pen(platform::PageFormat format) : canvas_(format) {
    page_height = format.size().height();
    footer_at = page_height;
}

void Pen::text_at(double x, const QString& text, const platform::Font& font, QColor colour, double rotation) {
    canvas_.draw(platform::TextMark{
        .at = {x, cur_top}, .text = text, .font = font, .colour = colour, .rotation = rotation});
}

void Pen::text_in_box(double left, double width, const QString& text, const platform::Font& font,
                      platform::Align align, QColor colour, QColor background, double rotation) {
    canvas_.draw(platform::TextMark{.at = {left, cur_top},
                                    .text = text,
                                    .font = font,
                                    .width = width,
                                    .align = align,
                                    .colour = colour,
                                    .background = background,
                                    .rotation = rotation});
}

void Pen::hor_line(double from, double to) {
    canvas_.draw(platform::LineMark{.line = {from, cur_top, to, cur_top}});
}

void Pen::draw_line(double top, double left, double bottom, double right, double pen) {
    // The parameters put the vertical place first, while the mark wants x before y, so the pairs
    // are swapped here.
    canvas_.draw(platform::LineMark{.line = {left, top, right, bottom}, .pen = pen});
}

void Pen::draw_box(double top, double left, double bottom, double right, double pen, QColor colour) {
    canvas_.draw(platform::BoxMark{
        .box = QRectF(QPointF(left, top), QPointF(right, bottom)), .pen = pen, .colour = colour});
}

void Pen::paint_box(double top, double left, double bottom, double right, QColor colour) {
    canvas_.draw(platform::BoxMark{.box = QRectF(QPointF(left, top), QPointF(right, bottom)),
                                   .pen = 0,
                                   .colour = colour,
                                   .filled = true});
}

void Pen::draw_picture(double top, double left, double bottom, double right, const QString& file) {
    QImageReader reader(file);
    const QImage image = reader.read();
    if (!image.isNull())
        canvas_.draw(
            platform::PictureMark{.box = QRectF(QPointF(left, top), QPointF(right, bottom)), .image = image});
}

void Pen::next_line(const platform::Font& font) { cur_top += font.line_height(); }

// The canvas turns first, then the position returns to the very top; a caller that wants a gap
// sets it afterwards.
void Pen::new_page() {
    canvas_.new_page();
    cur_top = 0;
}

bool Pen::drawn() const {
    // Looks at every page, since a page can be opened and left empty.
    for (const auto& page : canvas_.pages())
        if (!page.empty())
            return true;
    return false;
}

} // namespace billprint
