#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include <map>

namespace platform {

namespace {

/// Text is set this many times too large and painted scaled down. Every point size is then a whole number of
/// pixels, and no device rounds the letter widths, so that columns line up alike on screen and on paper.
constexpr double magnification = 12;
constexpr double points_per_inch = 72;

/// The installed family with the measures of a named one. An unknown fixed-pitch name must stay fixed-pitch.
QString installed_family(const QString& family) {
    static const std::map<QString, QString> equivalents{
        {"courier", "Liberation Mono"},  {"courier new", "Liberation Mono"},
        {"consolas", "Liberation Mono"}, {"fangsong", "Liberation Mono"},
        {"dotumche", "Liberation Mono"}, {"times new roman", "Liberation Serif"},
        {"arial", "Liberation Sans"},
    };
    const auto found = equivalents.find(family.trimmed().toLower());
    return found == equivalents.end() ? family : found->second;
}

struct Face {
    QFont font;
    QFontMetricsF metrics;
};

Face make_face(const Font& wanted) {
    QFont font(installed_family(wanted.family));
    font.setPixelSize(qRound(std::max(1, wanted.points) * magnification * units_per_inch / points_per_inch));
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    font.setItalic(wanted.italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return {font, QFontMetricsF(font)};
}

/// Paints the marks of a page, making each face once.
class MarkPainter {
public:
    explicit MarkPainter(QPainter& painter) : painter_(painter), page_(painter.transform()) {}

    void operator()(const TextMark& mark) {
        const Face& face = face_of(mark.font);
        const double box = mark.width * magnification;
        const bool measured = mark.align != Align::Left || mark.background.isValid();
        const double width = measured ? face.metrics.horizontalAdvance(mark.text) : 0;
        const double indent = mark.align == Align::Left    ? 0
                              : mark.align == Align::Right ? box - width
                                                           : (box - width) / 2;
        painter_.setTransform(QTransform(page_)
                                  .translate(mark.at.x(), mark.at.y())
                                  .rotate(-mark.rotation)
                                  .scale(1 / magnification, 1 / magnification));
        if (mark.background.isValid())
            painter_.fillRect(QRectF(0, 0, box > 0 ? box : width, face.metrics.height()), mark.background);
        painter_.setFont(face.font);
        painter_.setPen(mark.colour);
        painter_.drawText(QPointF(indent, face.metrics.ascent()), mark.text);
        painter_.setTransform(page_);
    }

    void operator()(const LineMark& mark) {
        painter_.setPen(QPen(mark.colour, mark.pen));
        painter_.drawLine(mark.line);
    }

    void operator()(const BoxMark& mark) {
        if (mark.filled)
            return painter_.fillRect(mark.box, mark.colour);
        painter_.setPen(QPen(mark.colour, mark.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.drawRect(mark.box);
    }

    void operator()(const PictureMark& mark) {
        const QSizeF size = QSizeF(mark.image.size()).scaled(mark.box.size(), Qt::KeepAspectRatio);
        painter_.drawImage(QRectF(mark.box.topLeft(), size), mark.image);
    }

private:
    const Face& face_of(const Font& font) {
        for (const auto& [known, face] : faces_) {
            if (known == font)
                return face;
        }
        return faces_.emplace_back(font, make_face(font)).second;
    }

    QPainter& painter_;
    QTransform page_;
    std::vector<std::pair<Font, Face>> faces_;
};

QPageSize::PageSizeId size_id(Paper paper) {
    switch (paper) {
    case Paper::A3: return QPageSize::A3;
    case Paper::A4: return QPageSize::A4;
    case Paper::A5: return QPageSize::A5;
    case Paper::MonarchEnvelope: return QPageSize::EnvelopeMonarch;
    }
    return QPageSize::A4;
}

} // namespace

Font Font::bolded() const {
    Font font = *this;
    font.bold = true;
    return font;
}

Font Font::resized(int change) const {
    Font font = *this;
    font.points += change;
    return font;
}

double Font::width_of(const QString& text) const {
    return make_face(*this).metrics.horizontalAdvance(text) / magnification;
}

double Font::line_height() const { return make_face(*this).metrics.height() / magnification; }

Font times(int points, bool bold) { return {.family = "Times New Roman", .points = points, .bold = bold}; }

QPageLayout PageFormat::layout() const {
    if (sheet_mm)
        return {QPageSize(*sheet_mm, QPageSize::Millimeter, {}, QPageSize::ExactMatch),
                QPageLayout::Portrait,
                {}};
    const auto turn = orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    return {QPageSize(size_id(paper)), turn, {}};
}

QSizeF PageFormat::size() const { return layout().fullRect(QPageLayout::Inch).size() * units_per_inch; }

std::span<const Page> Canvas::pages() const {
    const bool last_is_unused = pages_.size() > 1 && pages_.back().empty();
    return std::span(pages_).first(pages_.size() - (last_is_unused ? 1 : 0));
}

void paint(QPainter& painter, const Page& page) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    MarkPainter mark_painter(painter);
    for (const Mark& mark : page)
        std::visit(mark_painter, mark);
    painter.restore();
}

} // namespace platform
