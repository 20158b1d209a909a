// The sale statement's value of goods returned under calculation code A with an amount off, held to what the
// bill's total and the customer's ledger take for them.

#include "statement_fixture.h"

namespace salesstmt {
namespace {

using ::testing::ElementsAre;

class ReturnedAmountOff : public StatementFixture {};

/// Asha buys 5 iron at 100 with GST 12% (560) under code A and returns 1 at 100 with 2 off, GST 6 + 6 on the
/// whole 100. On the bill the return is 100 + 12 - 2 = 110, as the bill's total (450) takes it: the
/// statement valued it at 112. A return beside the bill under A is valued without its amount off and credits
/// 112, which the statement keeps.
TEST_F(ReturnedAmountOff, GoodsReturnedOnTheirBillUnderCodeAGiveTheirAmountOff) {
    books.sale(party, "2025-06-01")
        .calcode('A')
        .line(iron, 5, 100, samples::Gst{12})
        .line(iron, 1, 100, samples::Gst{12})
        .returned()
        .discount_amount(2)
        .save();
    const auto bill =
        books.sale(party, "2025-06-02").calcode('A').line(iron, 5, 100, samples::Gst{12}).save();
    books.return_beside(bill, party, "2025-06-02")
        .calcode('A')
        .line(iron, 1, 100, samples::Gst{12})
        .discount_amount(2)
        .save();

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    std::vector<Decimal> values;
    for (const DetailRow& row : build(criteria).tsldtl)
        if (row.tran_type == 'R')
            values.push_back(row.ret_val);
    std::sort(values.begin(), values.end());
    EXPECT_THAT(values, ElementsAre(Decimal(110), Decimal(112)));
}

} // namespace
} // namespace salesstmt
