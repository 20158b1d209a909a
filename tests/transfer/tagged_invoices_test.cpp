#include "transfer/tagged_invoices.h"

#include <gtest/gtest.h>

namespace transfer {
namespace {

TEST(TakeRates, ClearsThePairsThatRepeatTheNewFirst) {
    const Decimal rate("11.00"), mrp("13.00");
    EXPECT_EQ(take_rates({Decimal("10"), Decimal("12"), rate, mrp, rate, mrp}, rate, mrp),
              (ItemRates{rate, mrp, {}, {}, {}, {}}));
}

} // namespace
} // namespace transfer
