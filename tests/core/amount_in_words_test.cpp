#include "core/amount_in_words.h"

#include <gtest/gtest.h>

TEST(AmountInWords, WritesEveryGroupWithItsBlanks) {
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
