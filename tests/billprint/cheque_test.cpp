/*
 * Checks the texts of a cheque, the marks that compose_cheque puts on a canvas and the size of the
 * sheet. The leaf tests build format rows with element, compose them onto a fresh Canvas and read
 * back its first page. Where position does not matter, drawn reduces that page to a line count and
 * a list of texts; CrossingPlaces reads the marks themselves, because it measures coordinates.
 */
#include "billprint/documents/cheque.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

using platform::Font;

TEST(ChequeTexts, DateBoxesFiguresAndFonts) {
    const QDate date(2024, 4, 5);
    // Day, month and year run together: 5 April 2024 is 05042024, one digit to a box. Style 2
    // takes the same digits in pairs, so the year spans two boxes.
    EXPECT_EQ(date_boxes(date, 1), (std::vector<QString>{"0", "5", "0", "4", "2", "0", "2", "4"}));
    EXPECT_EQ(date_boxes(date, 0).size(), 8u);
    EXPECT_EQ(date_boxes(date, 2), (std::vector<QString>{"05", "04", "20", "24"}));

    // The flag drops the decimals of a whole amount but keeps real paise, as in 1,50,000.50.
    // Digits group the Indian way, the last three and then pairs.
    EXPECT_EQ(cheque_figures(150000, true), "1,50,000");
    EXPECT_EQ(cheque_figures(150000, false), "1,50,000.00");
    EXPECT_EQ(cheque_figures(Decimal("150000.50"), true), "1,50,000.50");
    EXPECT_EQ(cheque_figures(Decimal("123456789"), false), "12,34,56,789.00"); // beyond a crore

    const Font report{"Arial", 10};
    EXPECT_EQ(cheque_font("", report), report);
    // A font text reads family, size, then B for bold. A part left out falls back to the report's
    // font, so ",14" stays Arial.
    const Font bold = cheque_font("Courier New,12,B", report);
    EXPECT_EQ(bold.family, "Courier New");
    EXPECT_EQ(bold.points, 12);
    EXPECT_TRUE(bold.bold);
    const Font partial = cheque_font(",14", report);
    EXPECT_EQ(partial.family, "Arial");
    EXPECT_EQ(partial.points, 14);
    EXPECT_FALSE(partial.bold);
    EXPECT_EQ(cheque_font(",99999999999", report).points, 999) << "no larger than a size can be";
}

TEST(ChequeTexts, WordsSplitWithoutLosingAny) {
    const Font font{"Courier New", 10};
    const QString words = "Rupees One Lakh Twenty Three Thousand Only";
    EXPECT_EQ(split_words(words, font, 10000), std::pair(words, QString()));

    // The width is measured in the font used for the split and includes the space after "Lakh", so
    // "Twenty" is the first word that does not fit. The space at the break belongs to neither
    // part.
    const double width = font.width_of("Rupees One Lakh ");
    const auto [first, second] = split_words(words, font, width);
    EXPECT_EQ(first, "Rupees One Lakh");
    EXPECT_EQ(second, "Twenty Three Thousand Only");

    // A first word wider than the line stands alone on it.
    EXPECT_EQ(split_words(words, font, 5),
              std::pair(QString("Rupees"), QString("One Lakh Twenty Three Thousand Only")));

    // However wide the line, the first holds at most 70 characters.
    const QString long_words = QString("Word ").repeated(20).trimmed();
    // The twenty words make 99 characters. Fourteen of them take 69 and a fifteenth would make 74,
    // so the 70 limit decides the break, not the width.
    const auto [line1, line2] = split_words(long_words, font, 100000);
    EXPECT_LE(line1.size(), 70);
    EXPECT_EQ(line1 + " " + line2, long_words);
}

struct Drawn {
    int lines = 0;
    std::vector<QString> texts;
};

// Indexes the first page without a check, so the canvas must have one even when nothing was
// crossed. Marks other than lines and texts are ignored.
Drawn drawn(const platform::Canvas& canvas) {
    Drawn result;
    for (const auto& mark : canvas.pages()[0]) {
        if (std::holds_alternative<platform::LineMark>(mark))
            ++result.lines;
        else if (const auto* text = std::get_if<platform::TextMark>(&mark))
            result.texts.push_back(text->text);
    }
    return result;
}

// The fixed place, 20 from the left and 10 from the top, is what CrossingPlaces measures against.
rows::Chqformat element(const char* name, int style = 0, const char* width = "0") {
    rows::Chqformat row;
    row.fld_name = name;
    row.f_style = style;
    row.f_width = Decimal(width);
    row.f_left = 20;
    row.f_top = 10;
    return row;
}

bool has(const Drawn& d, const QString& text) { return std::ranges::find(d.texts, text) != d.texts.end(); }

TEST(ChequeLeaf, CrossingsByStyleAndChoice) {
    const Font report{"Arial", 10};
    struct Case {
        int style;
        Crossing crossing;
        int lines;
        const char* words; ///< the crossing's words, or none
    };
    // Style 1 writes the words in capitals, 0 and 3 in mixed case. CrossOnly keeps the two lines
    // without words.
    const Case cases[] = {{1, Crossing::AccountPayee, 2, "A/C PAYEE"}, {1, Crossing::CrossOnly, 2, nullptr},
                          {0, Crossing::AccountPayee, 2, "A/c Payee"}, {0, Crossing::CrossOnly, 2, nullptr},
                          {3, Crossing::AccountPayee, 2, "A/c Payee"}, {1, Crossing::Nothing, 0, nullptr},
                          {0, Crossing::Nothing, 0, nullptr}};
    for (const Case& c : cases) {
        platform::Canvas canvas;
        compose_cheque(canvas, {element("CHQ_CROSS", c.style)}, {"Asha", QDate(2024, 4, 5), 0, c.crossing},
                       report);
        const Drawn d = drawn(canvas);
        EXPECT_EQ(d.lines, c.lines) << c.style;
        // Looks for both spellings, so that words in the wrong case also fail a crossing that
        // should have none.
        EXPECT_EQ(has(d, "A/C PAYEE") || has(d, "A/c Payee"), c.words != nullptr) << c.style;
        if (c.words) {
            EXPECT_TRUE(has(d, c.words)) << c.style;
        }
    }
}

TEST(ChequeLeaf, CrossingPlaces) {
    // The format's crossing is 20 mm from the left and 10 mm (and the 8 mm) from the top; the layout's own
    // crossing place is 10 mm by 12 mm.
    const double mm = platform::units_per_inch / 25.4;
    // Returns a copy of the page, so the marks outlive the local canvas.
    const auto marks = [](int style) {
        platform::Canvas canvas;
        compose_cheque(canvas, {element("CHQ_CROSS", style)},
                       {"Asha", QDate(2024, 4, 5), 0, Crossing::AccountPayee}, Font{"Arial", 10});
        return canvas.pages()[0];
    };
    for (const int style : {0, 3}) {
        QPointF words;
        std::vector<QLineF> lines;
        for (const auto& mark : marks(style)) {
            if (const auto* text = std::get_if<platform::TextMark>(&mark); text && text->text == "A/c Payee")
                words = text->at;
            if (const auto* line = std::get_if<platform::LineMark>(&mark))
                lines.push_back(line->line);
        }
        EXPECT_NEAR(words.x(), 20 * mm, 0.01) << style;
        EXPECT_NEAR(words.y(), 18 * mm, 0.01) << style;
        ASSERT_EQ(lines.size(), 2u);
        // The words stand at the format's place in both styles, but style 3 moves the two lines to
        // the layout's own place.
        const double left = style == 0 ? 20 * mm : 10 * mm;
        const double top = style == 0 ? 18 * mm : 12 * mm;
        EXPECT_NEAR(lines[0].x1(), left, 0.01) << style;
        EXPECT_NEAR(lines[0].x2() - lines[0].x1(), 0.76 * 96, 0.01) << style;
        // The lines lie 1.92 units above the place and 19.2 below it, with the words' place
        // between them.
        EXPECT_NEAR(lines[0].y1(), top - 0.02 * 96, 0.01) << style;
        EXPECT_NEAR(lines[1].y1(), top + 0.2 * 96, 0.01) << style;
    }
}

TEST(ChequeLeaf, AmountPayeeAndCaptions) {
    const Font report{"Arial", 10};
    rows::Chqformat amount = element("CHQ_AMOUNT", 1);
    // The blanks inside the prefix and suffix must not reach the paper: "** " and " /-" print as
    // "**1,50,000/-".
    amount.prefix = "** ";
    amount.suffix = " /-";
    rows::Chqformat payee = element("CHQ_PAYEE", 0, "20");
    payee.font_name = "Arial,12";
    rows::Chqformat sign1 = element("CHQ_SIGN1");
    sign1.fld_desc = " Partner ";
    rows::Chqformat sign2 = element("CHQ_SIGN2");
    sign2.fld_desc = "Manager";
    const std::vector format{amount, payee, element("CHQ_LINE1", 0, "500"), sign1, sign2};
    const QString name = "A Very Long Name Of A Payee Indeed";

    platform::Canvas canvas;
    compose_cheque(canvas, format, {name, QDate(2024, 4, 5), 150000, Crossing::Nothing}, report);
    const Drawn d = drawn(canvas);
    EXPECT_TRUE(has(d, "**1,50,000/-"));
    EXPECT_TRUE(has(d, "Partner"));
    EXPECT_TRUE(has(d, "Manager"));
    // The payee shrinks to fit, but never below 6 points.
    for (const auto& mark : canvas.pages()[0])
        if (const auto* text = std::get_if<platform::TextMark>(&mark); text && text->text == name) {
            EXPECT_EQ(text->font.points, 6);
        }

    platform::Canvas blank;
    compose_cheque(blank, format, {name, QDate(2024, 4, 5), 0, Crossing::Nothing}, report);
    EXPECT_FALSE(has(drawn(blank), "**1,50,000/-"));
    // An amount of 0 leaves out both figures and words, so neither CHQ_AMOUNT nor CHQ_LINE1 adds a
    // text. The eight date boxes appear although this format has no row for them.
    EXPECT_EQ(drawn(blank).texts.size(), 8u + 1 + 2); // the date boxes, the payee and the captions
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST(ChequeSheet, TheLeafOrAStandardPaper) {
    EXPECT_EQ(cheque_sheet(0).sheet_mm, QSizeF(203.0, 92.9));
    // Paper 3 falls back to the leaf's size just as 0 does, while 9 gives A4.
    EXPECT_EQ(cheque_sheet(3).sheet_mm, QSizeF(203.0, 92.9));
    EXPECT_EQ(cheque_sheet(9).sheet_mm, QSizeF(210, 297));
    EXPECT_FALSE(cheque_sheet(0).may_shrink);
    // 203 mm across at 96 units an inch.
    EXPECT_NEAR(cheque_sheet(0).size().width(), 203.0 / 25.4 * 96, 0.5);
}

} // namespace
} // namespace billprint
