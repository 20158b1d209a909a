/*
 * Pins the arithmetic of Decimal: exact sums, twelve decimal places with halves rounded away from
 * zero, exceptions on overflow and division by zero, and strict reading and writing of text.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

TEST(Decimal, SumsAreExact) {
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ(1000000000000.01_d - 0.02_d, 999999999999.99_d);
}

TEST(Decimal, ProductsAndQuotientsRoundHalfAwayAtTheTwelfthPlace) {
    EXPECT_EQ(Decimal(10) / 11, 0.909090909091_d);
    EXPECT_EQ(Decimal(-2) / 3, -0.666666666667_d);
    // The product 0.0000000000005 is half a unit of the twelfth place and rounds up; with 4 in
    // place of 5 it falls to 0.
    EXPECT_EQ(0.000001_d * 0.0000005_d, 0.000000000001_d);
    EXPECT_EQ(-0.000001_d * 0.0000004_d, 0);
    EXPECT_EQ(percent_of(1234.50_d, 18), 222.21_d);
    // The remainder takes the sign of the dividend: -7.5 = -3 * 2 - 1.5.
    EXPECT_EQ(-7.5_d % 2, -1.5_d);
}

TEST(Decimal, LargeFiguresKeepEveryDigit) {
    // The result has 22 significant digits, more than a double can hold.
    EXPECT_EQ(999999999999.99_d * 1000000.5_d, 1000000499999989999.995_d);
    EXPECT_EQ(1000000499999989999.995_d / 1000000.5_d, 999999999999.99_d);
    EXPECT_EQ(2000000000000000_d / 3, 666666666666666.666666666667_d);
}

TEST(Decimal, Rounds) {
    // The brackets are needed: without them C++ reads 2.675_d.round as one token. For negatives
    // they also apply the sign before the rounding, so that -2.1 floors to -3.
    EXPECT_EQ((2.675_d).round(2), 2.68_d);
    EXPECT_EQ((-2.5_d).round(), -3);
    EXPECT_EQ((2.4999_d).round(), 2);
    // Negative places round to the left of the point, here to hundreds.
    EXPECT_EQ(Decimal(1250).round(-2), 1300);
    EXPECT_EQ((-2.679_d).trunc(2), -2.67_d);
    EXPECT_EQ((-2.1_d).floor(), -3);
    EXPECT_EQ((2.1_d).ceil(), 3);
    EXPECT_EQ((-2.9_d).to_int(), -2);
}

TEST(Decimal, OverflowAndDivisionByZeroThrow) {
    const Decimal huge("100000000000000000000000000");
    EXPECT_THROW(huge + huge, std::overflow_error);
    EXPECT_THROW(-huge - huge, std::overflow_error);
    EXPECT_THROW(huge * 2, std::overflow_error);
    EXPECT_THROW(huge / 0.5_d, std::overflow_error);
    // The value fits a Decimal but exceeds 2147483647, the largest 32-bit int.
    EXPECT_THROW(Decimal(3'000'000'000).to_int(), std::overflow_error);
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    EXPECT_THROW(Decimal(1) % 0, std::domain_error);
}

TEST(Decimal, ReadsOnlyPlainNumbers) {
    EXPECT_EQ(Decimal("+.5"), 0.5_d);
    // Digits past the twelfth place are rounded, not refused: ...012|50 becomes ...013.
    EXPECT_EQ(Decimal("0.12345678901250"), 0.123456789013_d);
    // parse() reports bad text by an empty result; the last text is a plain number but too large.
    for (const char* text : {"", "-", ".", "1.2.3", "1e3", " 1", "1,000", "999999999999999999999999999"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
}

TEST(Decimal, Writes) {
    EXPECT_EQ((-12.50_d).text(), "-12.5");
    EXPECT_EQ(Decimal(100).text(), "100");
    EXPECT_EQ((0.05_d).text(), "0.05");
    EXPECT_EQ(Decimal(7).text(2), "7.00");
    // A negative that rounds to zero loses its sign.
    EXPECT_EQ((-0.004_d).text(2), "0.00");
    EXPECT_EQ((9.5_d).text(0), "10");
}
