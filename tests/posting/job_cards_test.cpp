#include "posting/job_cards.h"

#include <gtest/gtest.h>

namespace posting {
namespace {

TEST(JobCards, EachBookTakesTheDiscountOnItsOwnBase) {
    const JobLine gst{.amt = 118, .tax_amt = 9, .cgst_amt = 9, .discount = 10};
    // The discounts come to 1.6665 and 1.611 before they are taken to the paisa.
    const JobLine odd{.amt = 33.33_d, .tax_amt = 1.11_d, .cgst_amt = 1.11_d, .discount = 5};
    const JobCard card{.rounded = true, .lines = {gst, odd}};
    const struct {
        DiscountOn base;
        Decimal gst, odd;
    } cases[] = {
        {DiscountOn::amount, 88.20_d, 29.44_d},
        {DiscountOn::amount_less_tax_amt, 98.10_d, 30.61_d},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(gst.labour(test.base), test.gst) << int(test.base);
        EXPECT_EQ(odd.labour(test.base), test.odd) << int(test.base);
        EXPECT_EQ(card.labour(test.base), test.gst + test.odd) << int(test.base);
    }

    const JobCardValue value = jcard_amt(card);
    EXPECT_EQ(value.xamt, 117.64_d);
    EXPECT_EQ(value.xtax_amt, 20.22_d);
    EXPECT_EQ(value.cgst_amt, 10.11_d);
    EXPECT_EQ(value.mrnd_amt, 0.14_d);
    EXPECT_EQ(value.mtotamt, 138);

    // On the amount less `tax_amt` the labour keeps the CGST: 98.10 + 30.61, and the SGST 9 + 1.11 beside it.
    const JobCardValue day_book = jcard_amt(card, DiscountOn::amount_less_tax_amt);
    EXPECT_EQ(day_book.xamt, 128.71_d);
    EXPECT_EQ(day_book.xtax_amt, 10.11_d);
    EXPECT_EQ(day_book.mrnd_amt, 0.18_d);
    EXPECT_EQ(day_book.mtotamt, 139);
}

} // namespace
} // namespace posting
