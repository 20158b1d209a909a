/*
 * Turns one cheque and the rows of its stored format into marks on a canvas. compose_cheque looks
 * up each element's row by name, converts its millimetres to canvas units and draws crossing,
 * date, payee, amount, company and signature captions in that order. The helpers it calls settle
 * the font, the figures, the date texts and the break of the words, and they depend on their
 * arguments alone. The sheet size is worked out separately from a paper code, without the format.
 */
#include "billprint/documents/cheque.h"

#include "core/amount_in_words.h"
#include "core/picture.h"
#include "core/text.h"

#include <algorithm>
#include <map>

namespace billprint {
namespace {

// Formats are stored in millimetres and the canvas counts units per inch, so every stored length
// passes through this factor; 25.4 mm give exactly one inch of units.
constexpr double units_per_mm = platform::units_per_inch / 25.4;
constexpr double inch = platform::units_per_inch;
/// The crossing's own place on the leaf, and its size, for the crossing pictures.
constexpr double crossing_left = 10, crossing_top = 12, crossing_width = 40, crossing_height = 14;

double mm(Decimal millimetres) { return millimetres.to_double() * units_per_mm; }

// Stored names are compared trimmed and without regard to case, and the first match wins when a
// name occurs twice. The pointer leads into `format`, so it holds only while that vector lives
// unchanged.
const rows::Chqformat* find_row(const std::vector<rows::Chqformat>& format, const char* name) {
    for (const auto& row : format)
        if (row.fld_name.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

/// A row of the format, or the empty reading of one that it lacks: no place, no width, style 0, no texts.
const rows::Chqformat& row_of(const std::vector<rows::Chqformat>& format, const char* name) {
    static const rows::Chqformat none;
    const auto* row = find_row(format, name);
    return row ? *row : none;
}

// A row with f_left 20 and f_top 10 is drawn at 20 mm across and 18 mm down. The crossing pictures
// don't pass through here and so lack the 8 mm.
QPointF place(const rows::Chqformat& row) { return {mm(row.f_left), mm(row.f_top + 8)}; }

QString framed(const rows::Chqformat& row, const QString& text) {
    return row.prefix.trimmed() + text + row.suffix.trimmed();
}

} // namespace

platform::PageFormat cheque_sheet(int paper_code) {
    static const std::map<int, QSizeF> papers{
        {1, {215.9, 279.4}}, {5, {215.9, 355.6}},  {8, {297, 420}},  {9, {210, 297}},
        {11, {148, 210}},    {20, {104.8, 241.3}}, {27, {110, 220}}, {28, {162, 229}},
    };
    // Sizes are width by height in millimetres. Any code outside the table, 0 included, falls back
    // to the leaf.
    platform::PageFormat sheet;
    const auto paper = papers.find(paper_code);
    sheet.sheet_mm = paper == papers.end() ? QSizeF(203.0, 92.9) : paper->second;
    return sheet;
}

// Starts from the report font and replaces only what the text supplies: "Arial,12,B" sets all
// three parts, while ",12" keeps the report's face. Bold is cleared first, so a bold report font
// still gives normal weight when the text is blank or has no style.
platform::Font cheque_font(const QString& text, const platform::Font& report) {
    platform::Font font = report;
    font.bold = false;
    if (is_blank(text))
        return font;
    const QStringList parts = text.split(',');
    if (!parts[0].trimmed().isEmpty())
        font.family = parts[0].trimmed();
    // The cap is applied before the conversion to int, so an oversized stored number can't reach
    // the font.
    constexpr int largest_points = 999;
    if (parts.size() > 1 && leading_number(parts[1]) > 0)
        font.points = std::min<Decimal>(leading_number(parts[1]), largest_points).to_int();
    // Everything after the second comma counts as the style, so "Arial,12,B,x" is compared as
    // "B,x" and isn't bold.
    if (parts.size() > 2)
        font.bold = parts.mid(2).join(',').trimmed().compare("B", Qt::CaseInsensitive) == 0;
    return font;
}

QString cheque_figures(Decimal amount, bool whole_rupees) {
    static constexpr Picture with_paise("99,99,99,999.99");
    static constexpr Picture whole("99,99,99,999");
    // Paise are dropped only when there are none to lose: with `whole_rupees` set, 1500.00 takes
    // the whole picture but 1500.50 still prints its paise.
    return whole_rupees && amount.trunc() == amount ? whole.trimmed(amount) : with_paise.trimmed(amount);
}

std::pair<QString, QString> split_words(const QString& words, const platform::Font& font, double width) {
    const QString text = trim_right(words);
    // Both limits must hold for a single line; 75 characters are split even where a narrow font
    // would fit them.
    if (font.width_of(text) <= width && text.size() <= 70)
        return {text, {}};
    qsizetype cut = -1;
    // Tries the text up to each blank in turn and remembers the last that fits. It stops at the
    // first that doesn't, since longer beginnings are no narrower.
    for (qsizetype blank = text.indexOf(' '); blank >= 0; blank = text.indexOf(' ', blank + 1)) {
        const QString first = trim_right(text.left(blank));
        if (first.size() > 70 || font.width_of(first) > width)
            break;
        cut = blank;
    }
    if (cut < 0)
        cut = text.indexOf(' ');
    // A single word has no place to break and is returned whole, even when it is wider than the
    // line.
    if (cut < 0)
        return {text, {}};
    return {trim_right(text.left(cut)), text.mid(cut).trimmed()};
}

// 5 March 2024 becomes "05032024", giving eight boxes of one digit, or "05", "03", "20", "24" in
// the other styles. An invalid date formats as an empty string, so it yields no boxes or four
// empty ones.
std::vector<QString> date_boxes(QDate date, int style) {
    const QString digits = date.toString("ddMMyyyy");
    if (style == 0 || style == 1) {
        std::vector<QString> boxes;
        for (const QChar digit : digits)
            boxes.emplace_back(digit);
        return boxes;
    }
    return {digits.mid(0, 2), digits.mid(2, 2), digits.mid(4, 2), digits.mid(6, 2)};
}

void compose_cheque(platform::Canvas& canvas, const std::vector<rows::Chqformat>& format,
                    const Cheque& cheque, const platform::Font& report) {
    using platform::LineMark;
    using platform::TextMark;

    if (cheque.crossing != Crossing::Nothing) {
        const auto& cross = row_of(format, "CHQ_CROSS");
        const bool payee_only = cheque.crossing == Crossing::AccountPayee;
        if (cross.f_style == 1) {
            // The crossing pictures: two slanting lines, the first with the words between them.
            const double left = crossing_left * units_per_mm, top = crossing_top * units_per_mm;
            // The box of 40 by 14 mm has a gap of a third of its height, about 4.67 mm. The first
            // line runs from (10, 21.33) to (45.33, 12) and the second from (14.67, 26) to (50,
            // 16.67), which makes them parallel.
            const double width = crossing_width * units_per_mm, height = crossing_height * units_per_mm;
            const double gap = height / 3;
            canvas.draw(LineMark{QLineF(left, top + height - gap, left + width - gap, top)});
            canvas.draw(LineMark{QLineF(left + gap, top + height, left + width, top + gap)});
            if (payee_only)
                canvas.draw(TextMark{{left + gap, top + height / 2 - report.line_height() / 2},
                                     "A/C PAYEE",
                                     report.resized(-2),
                                     width - 2 * gap,
                                     platform::Align::Centre,
                                     Qt::black,
                                     {},
                                     0});
        } else {
            // The words go to the format's place; the lines beside them in style 0, and at the crossing's
            // own place in the other styles.
            if (payee_only)
                canvas.draw(TextMark{place(cross), "A/c Payee", report});
            const QPointF lines = cross.f_style == 0
                                      ? place(cross)
                                      : QPointF(crossing_left * units_per_mm, crossing_top * units_per_mm);
            for (const double offset : {-0.02, 0.2}) {
                const double y = lines.y() + offset * inch;
                canvas.draw(LineMark{QLineF(lines.x(), y, lines.x() + 0.76 * inch, y)});
            }
        }
    }

    const auto& date = row_of(format, "CHQ_DATE");
    const int style = find_row(format, "CHQ_DATE") ? date.f_style : 1;
    // The row's width spans eight digits. At 40 mm a digit takes 5 mm, so single digits advance by
    // 5 mm, while the four pairs start at 0, 6.5, 13 and about 17.17 mm: the year's halves stand
    // closer together.
    const double box = mm(date.f_width) / 8;
    const platform::Font date_font = cheque_font(date.font_name, report);
    QPointF at = place(date);
    const auto boxes = date_boxes(cheque.date, style);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        canvas.draw(TextMark{at, boxes[i], date_font});
        if (boxes.size() == 8)
            at.rx() += box;
        else
            at.rx() += i < 2 ? 1.3 * box : box / 1.2;
    }

    const auto& payee = row_of(format, "CHQ_PAYEE");
    platform::Font payee_font = cheque_font(payee.font_name, report);
    // The cut to 70 characters comes after framing, so a long name can push out the format's
    // suffix.
    const QString payee_text = framed(payee, cheque.payee.trimmed()).left(70);
    // Shrinks the font step by step until the payee fits, but not once it is down to 6 points; a
    // text still too wide then is drawn as it is.
    while (payee_font.width_of(payee_text) > mm(payee.f_width) && payee_font.points > 6)
        payee_font = payee_font.resized(-1);
    canvas.draw(TextMark{place(payee), payee_text, payee_font});

    if (!cheque.amount.is_zero()) {
        const auto& figures = row_of(format, "CHQ_AMOUNT");
        canvas.draw(TextMark{place(figures),
                             framed(figures, cheque_figures(cheque.amount, figures.f_style == 1)),
                             cheque_font(figures.font_name, report)});
        // The prefix and suffix are put around the words before the split, so the suffix closes
        // whichever line comes last. The second line takes only its place from its own row; its
        // font is that of the first.
        const auto& line1 = row_of(format, "CHQ_LINE1");
        const platform::Font words_font = cheque_font(line1.font_name, report);
        const auto [first, second] =
            split_words(framed(line1, digtochr(cheque.amount).trimmed()), words_font, mm(line1.f_width));
        canvas.draw(TextMark{place(line1), first, words_font});
        if (!second.isEmpty())
            canvas.draw(TextMark{place(row_of(format, "CHQ_LINE2")), second, words_font});
    }

    const auto& company = row_of(format, "CHQ_COMPANY");
    if (!company.fld_desc.trimmed().isEmpty())
        canvas.draw(
            TextMark{place(company), company.fld_desc.trimmed(), cheque_font(company.font_name, report)});
    // The second caption follows the first on the same height, 0.1 inch after its end, and needs
    // the first to be present. Only the text of its row is used, not its place.
    const auto& sign1 = row_of(format, "CHQ_SIGN1");
    if (!sign1.fld_desc.trimmed().isEmpty()) {
        const QString caption = sign1.fld_desc.trimmed();
        canvas.draw(TextMark{place(sign1), caption, report});
        const auto& sign2 = row_of(format, "CHQ_SIGN2");
        if (!sign2.fld_desc.trimmed().isEmpty())
            canvas.draw(TextMark{{place(sign1).x() + report.width_of(caption) + 0.1 * inch, place(sign1).y()},
                                 sign2.fld_desc.trimmed(),
                                 report});
    }
}

} // namespace billprint
