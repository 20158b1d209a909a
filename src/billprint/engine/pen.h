#pragma once

#include "platform/canvas.h"

namespace billprint {

/// A text style of drawn pages: 0 plain, 1 bold, 4 underlined, 5 both.
platform::Font font_of(const QString& name, int size, int style);

/// A stored colour number (red, green times 256 and blue times 65536), or none for a negative one.
QColor colour_of(int stored);

/// Draws a run's pages at a write position that moves down the sheet, as the format's steps place things.
/// Positions are units of the page, 96 an inch.
class Pen {
public:
    explicit Pen(platform::PageFormat format);

    /// The write position: the top of the current line (`CUR_TOP`).
    double cur_top = 0;
    /// Where the usable page ends (`FOOTER_AT`): the sheet's height, since footer and margins are 0.
    double footer_at = 0;
    /// The sheet's height (`PAGE_HEIGHT`).
    double page_height = 0;

    /// A text whose left edge stands at `x` on the current line.
    void text_at(double x, const QString& text, const platform::Font& font, QColor colour = Qt::black,
                 double rotation = 0);
    /// A text aligned in a box of `width` on the current line, on a background where one is given.
    void text_in_box(double left, double width, const QString& text, const platform::Font& font,
                     platform::Align align, QColor colour = Qt::black, QColor background = {},
                     double rotation = 0);
    /// A rule across the current position.
    void hor_line(double from, double to);
    void draw_line(double top, double left, double bottom, double right, double pen = 1);
    void draw_box(double top, double left, double bottom, double right, double pen,
                  QColor colour = Qt::black);
    void paint_box(double top, double left, double bottom, double right, QColor colour);
    /// A picture scaled into the box; a file that cannot be read draws nothing.
    void draw_picture(double top, double left, double bottom, double right, const QString& file);
    /// Down by one line of the font.
    void next_line(const platform::Font& font);
    /// Goes on at the top of a new page.
    void new_page();

    const platform::Canvas& canvas() const { return canvas_; }
    /// Whether anything at all was drawn.
    bool drawn() const;

private:
    platform::Canvas canvas_;
};

} // namespace billprint
