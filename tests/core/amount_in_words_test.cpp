/*
 * Pins the exact wording, blanks included, of the two functions that write an amount in words by
 * crore, lakh, thousand, hundred and paise.
 */
#include "core/amount_in_words.h"

#include <gtest/gtest.h>

TEST(AmountInWords, WritesEveryGroupWithItsBlanks) {
    // The uneven blanks are part of the expected text: a single-digit thousand brings one in
    // front, and an empty rest leaves two before ONLY or the ampersand. 19.999 is rounded to 20.00
    // before it is worded. Crores are worded as a number of their own: 12001200019 is 1200 crore,
    // 12 lakh and 19.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Zero ONLY"},
        {"0.50", "Zero & FIFTY PAISE ONLY"},
        {"45", "FORTY FIVE ONLY"},
        {"100.50", "ONE HUNDRED  & FIFTY PAISE ONLY"},
        {"110", "ONE HUNDRED TEN ONLY"},
        {"1000", " ONE THOUSAND  ONLY"},
        {"101001", "ONE LAKH  ONE THOUSAND ONE ONLY"},
        {"1000000", "TEN LAKH  ONLY"},
        {"2345678.05", "TWENTY THREE LAKH FORTY FIVE THOUSAND SIX HUNDRED SEVENTY EIGHT & FIVE PAISE ONLY"},
        {"19.999", "TWENTY ONLY"},
        {"10000000", "ONE CRORE  ONLY"},
        {"12001200019", "ONE THOUSAND TWO HUNDRED CRORE TWELVE LAKH NINETEEN ONLY"},
        {"-12", "MINUS TWELVE ONLY"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(digtochr(Decimal(amount)).toStdString(), words);
}

TEST(AmountInWords, TheLettersFormWritesLacsAndZeroBehindRupees) {
    // With the prefix "Rs. ", the blank in front of a single-digit thousand makes two, as in
    // 1234.50. 120500007 splits into 12 crore, 5 lac and 7, and the empty thousands are left out.
    const std::pair<const char*, const char*> cases[] = {
        {"1234.50", "Rs.  ONE THOUSAND TWO HUNDRED THIRTY FOUR & FIFTY PAISE ONLY"},
        {"250000", "Rs. TWO Lac FIFTY THOUSAND  ONLY"},
        {"1200000", "Rs. TWELVE Lac  ONLY"},
        {"110011", "Rs. ONE Lac TEN THOUSAND ELEVEN ONLY"},
        {"105000", "Rs. ONE Lac  FIVE THOUSAND  ONLY"},
        {"101", "Rs. ONE HUNDRED ONE ONLY"},
        {"0.75", "Rs. Zero & SEVENTY FIVE PAISE ONLY"},
        {"0.05", "Rs. Zero & FIVE PAISE ONLY"},
        {"0", "Rs. Zero ONLY"},
        {"10000000", "Rs. ONE CRORE  ONLY"},
        {"120500007", "Rs. TWELVE CRORE FIVE Lac SEVEN ONLY"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(digtochar(Decimal(amount)).toStdString(), words) << amount;
}
