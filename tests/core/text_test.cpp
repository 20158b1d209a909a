/*
 * Checks how figures, texts and dates become what is shown or stored, through plain functions that
 * need no database. Several tests run a table of cases through one loop, so a new case is a new
 * row. Expected texts are exact, blanks included, because padding is part of the result.
 */
#include "core/dates.h"
#include "core/picture.h"
#include "core/text.h"

#include <gtest/gtest.h>

/// A number, the picture it is shown in and the text it gives.
struct PictureCase {
    const char *picture, *number, *expected;
};

TEST(Picture, PutsCommasAtItsOwnPlacesAndStarsWhatDoesNotFit) {
    // Rounding comes before fitting: 99999.5 becomes 100,000, seven characters for a picture of
    // six, hence the stars. A minus needs a place too and may take that of the zero before the
    // point, as in -.50; a figure that rounds to zero loses it.
    const PictureCase cases[] = {
        {"9999,99,999.99", "123456789.5", "1234,56,789.50"},
        {"99999,999.99", "1234567", " 1234,567.00"},
        {"99,99,999.99", "999.995", "    1,000.00"},
        {"99,99,999.99", "-999", "     -999.00"},
        {"99,99,999.99", "-0.004", "        0.00"},
        {"99,999", "99999.5", "******"},
        {"999.99", "-100", "******"},
        {"9.99", "-0.5", "-.50"},
        {"99.99%", "12", "12.00%"},
        {"99.9%", "2.5", " 2.5%"},
        {"999%", "18.4", " 18%"},
        {"99%", "123", "***"},
    };
    for (const auto& [picture, number, expected] : cases)
        EXPECT_EQ(Picture(picture).format(Decimal(number)), expected);
}

TEST(Picture, WholeGroupsAFigureTooWideInTheIndianWayWhereThePictureGroups) {
    // Ten million has eight digits where 99,99,999.99 has seven, so the commas are set anew, three
    // digits and then twos: 1,00,00,000.00. A picture without commas adds none.
    const PictureCase cases[] = {
        {"99,99,999.99", "1234.5", "1,234.50"},
        {"99,99,999.99", "10000000", "1,00,00,000.00"},
        {"99,99,999.99", "-5000000", "-50,00,000.00"},
        {"999,99,999.99", "123456789012.345", "1,23,45,67,89,012.35"},
        {"9999999.99", "123456789", "123456789.00"},
        {"99999", "-123456", "-123456"},
    };
    for (const auto& [picture, number, expected] : cases)
        EXPECT_EQ(Picture(picture).whole(Decimal(number)), expected) << picture << ' ' << number;
}

TEST(Picture, FixedWidthGivesUpDecimalsBeforeDigits) {
    EXPECT_EQ(fixed_width(12.5_d, 7, 2), "  12.50");
    // 12345.67 takes eight characters, so one decimal goes and the rest is rounded; the eight
    // digits below have nothing to give up.
    EXPECT_EQ(fixed_width(12345.67_d, 7, 2), "12345.7");
    EXPECT_EQ(fixed_width(12345678, 7, 2), "*******");
}

TEST(Text, LeadingNumber) {
    const std::pair<const char*, Decimal> cases[] = {
        {"10+1", 10}, {"  2.5kg", 2.5_d}, {"-3.", -3}, {".5.5", 0.5_d},
        {"", 0},      {"x1", 0},          {"-", 0},    {"1,000", 1}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(leading_number(text), expected) << text;
}

TEST(Text, TrailingBlanksOfAPrefixCount) {
    EXPECT_TRUE(begins_with(u"SALES RETURN", u"SALE"));
    // A text that ends early matches blanks in the prefix, but in the next case the second S meets
    // a blank and fails.
    EXPECT_TRUE(begins_with(u"SALE", u"SALE   "));
    EXPECT_FALSE(begins_with(u"SALES RETURN", u"SALE   "));
    EXPECT_FALSE(begins_with(u"SAL", u"SALE"));
    EXPECT_TRUE(begins_with(u"Item Entry ", u"ITEM", Qt::CaseInsensitive));
}

TEST(Text, PaddingGivesTheExactWidth) {
    EXPECT_EQ(pad_right("abc", 5), "abc  ");
    EXPECT_EQ(pad_left("abc", 5, u'0'), "00abc");
    EXPECT_EQ(pad_centre("abc", 6), " abc  ");
    EXPECT_EQ(pad_left("abcdef", 4), "abcd");
    // The second character is two UTF-16 units; half of it would fit, so it is dropped whole and a
    // blank fills the width.
    EXPECT_EQ(pad_right("a\U0001F48A", 2), "a ");
    EXPECT_EQ(proper_case("ASHA medicals"), "Asha Medicals");
}

TEST(Dates, AreStoredAndShown) {
    const QDate day(2024, 2, 9);
    EXPECT_EQ(ymd(day), "20240209");
    EXPECT_EQ(dmy(day), "09/02/2024");
    EXPECT_EQ(dmy_short(day), "09/02/24");
    for (const auto& [shown, full, short_form] :
         {std::tuple{QDate(2005, 12, 31), "31/12/2005", "31/12/05"},
          std::tuple{QDate(2000, 1, 1), "01/01/2000", "01/01/00"},
          std::tuple{QDate(999, 7, 4), "04/07/0999", "04/07/99"}, std::tuple{QDate(), "", ""}}) {
        EXPECT_EQ(dmy(shown), full);
        EXPECT_EQ(dmy_short(shown), short_form);
    }
    EXPECT_EQ(date_from_ymd("20240209"), day);
    EXPECT_EQ(date_from_ymd("2024-02-09"), day);
    // In turn: empty, a 29 February outside a leap year, seven digits, letters, and a month and
    // day of zero.
    for (const char* text : {"", "20230229", "2024020", "2024AB09", "00000000"})
        EXPECT_FALSE(date_from_ymd(text).isValid()) << text;
}

TEST(Dates, TheFinancialYearTurnsInApril) {
    EXPECT_EQ(financial_year_of({2025, 3, 31}), (Period{{2024, 4, 1}, {2025, 3, 31}}));
    EXPECT_EQ(financial_year_of({2025, 4, 1}), (Period{{2025, 4, 1}, {2026, 3, 31}}));
}
