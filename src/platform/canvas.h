#pragma once

#include "platform/print_line.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>

#include <optional>
#include <span>
#include <variant>

class QPainter;

namespace platform {

/// Every position and length on a page is in these units.
inline constexpr double units_per_inch = 96;

/// A face on paper. Its measures are the same on every device, and need a QGuiApplication.
struct Font {
    QString family = "Courier New";
    int points = 10;
    bool bold = false;
    bool underline = false;
    bool italic = false;

    /// The same face in bold.
    Font bolded() const;
    /// The same face, `change` points larger.
    Font resized(int change) const;
    /// The width of `text`.
    double width_of(const QString& text) const;
    /// The distance from one line to the next.
    double line_height() const;

    bool operator==(const Font&) const = default;
};

/// The face of report headings.
Font times(int points, bool bold = false);

enum class Paper { A3, A4, A5, MonarchEnvelope };
enum class Orientation { Portrait, Landscape };

/// The sheet that is drawn on.
struct PageFormat {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    /// A printer may shrink the page into its printable area. Off for forms and cheques, where places count.
    bool may_shrink = false;
    /// A sheet of its own size in millimetres, upright, in place of the paper: a cheque leaf.
    std::optional<QSizeF> sheet_mm;

    /// The sheet without margins, for a printer or a PDF writer.
    QPageLayout layout() const;
    /// 794 by 1123 for upright A4.
    QSizeF size() const;
};

/// A text on the line whose top is `at.y()`, aligned in the `width` to the right of `at.x()`. It is not cut.
struct TextMark {
    QPointF at;
    QString text;
    Font font = {};
    double width = 0;
    Align align = Align::Left;
    QColor colour = Qt::black;
    QColor background = {}; ///< none when invalid
    double rotation = 0;    ///< degrees, anticlockwise around `at`
};

/// A straight line.
struct LineMark {
    QLineF line;
    double pen = 1;
    QColor colour = Qt::black;
};

/// The outline of a box, or a filled one.
struct BoxMark {
    QRectF box;
    double pen = 1;
    QColor colour = Qt::black;
    bool filled = false;
};

/// A picture, scaled into its box with its proportions kept.
struct PictureMark {
    QRectF box;
    QImage image;
};

using Mark = std::variant<TextMark, LineMark, BoxMark, PictureMark>;
/// What is drawn on one page, in order.
using Page = std::vector<Mark>;

/// Records what is drawn, page by page; `page_output.h` and the preview play it back.
class Canvas {
public:
    explicit Canvas(PageFormat format = {}) : format_(format) {}

    const PageFormat& format() const { return format_; }
    /// Draws on the current page.
    void draw(Mark mark) { pages_.back().push_back(std::move(mark)); }
    /// Goes on with a new page. A last page on which nothing is drawn does not count.
    void new_page() { pages_.emplace_back(); }
    /// The pages, at least one.
    std::span<const Page> pages() const;

private:
    PageFormat format_;
    std::vector<Page> pages_{1};
};

/// Plays a page on a painter that is scaled to page units.
void paint(QPainter& painter, const Page& page);

} // namespace platform
