// The sale statement's value of goods returned under calculation code A with an amount off, held to what the
// bill's total and the customer's ledger take for them.

#include "salesstmt/invoice_summary.h"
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

/// How a returned line is stored: where it was returned, under which code, with which percent, and what its
/// stored discount holds.
struct Returned {
    char calcode;
    enum Where { OwnReturn, OnItsBill, Breakage } where;
    int percent; ///< the line's discount percent
    const char* stored =
        nullptr;   ///< `DISC_PER_AMT` as another program stores it; by default the percent alone
    Decimal books; ///< what the books take the line at, by hand
};

/// Each return is of 1 iron at 100 with GST 12% and 2 off. The books value a customer's returned line with
/// its amount off under every code but A (9.109), and under A too where the goods were returned on their bill
/// (they take it off after tax as the bill's lines do); tax is on 100, but on 98 under B and D, which take
/// the amount off before tax. Under C, D and blank the statement kept the amount off: 112 and 111.76; where
/// the stored discount already holds it (saved as the books value it), it took it twice under B: 107.76. Its
/// invoice summary took it off every return, a return of its own under A too: 110, and twice where the
/// stored discount holds it.
TEST_F(ReturnedAmountOff, AReturnedLineIsValuedAsTheBooksTakeItUnderEveryCode) {
    const std::vector<Returned> cases{
        {'A', Returned::OwnReturn, 0, nullptr, 112},      // 100 + 12
        {'A', Returned::OnItsBill, 0, nullptr, 110},      // 100 + 12 - 2
        {'B', Returned::OwnReturn, 0, nullptr, 109.76_d}, // 100 - 2 + 11.76
        {'B', Returned::OnItsBill, 0, nullptr, 109.76_d},
        {'C', Returned::OwnReturn, 0, nullptr, 110}, // 100 - 2 + 12
        {'D', Returned::OwnReturn, 0, nullptr, 109.76_d},
        {' ', Returned::OwnReturn, 0, nullptr, 110},
        {' ', Returned::OnItsBill, 0, nullptr, 110},
        {' ', Returned::Breakage, 0, nullptr, 110},
        {'B', Returned::OwnReturn, 0, "2.00", 109.76_d}, // the stored discount holds the 2
        {' ', Returned::OwnReturn, 0, "2.00", 110},
        {'A', Returned::OwnReturn, 0, "2.00", 112},   // under A the books take the percent alone
        {' ', Returned::OwnReturn, 10, nullptr, 100}, // 100 - (10 + 2) + 12
        {' ', Returned::OwnReturn, 10, "12.00", 100},
    };
    std::map<int, const Returned*> by_return;
    for (const Returned& returned : cases) {
        int number = 0;
        if (returned.where == Returned::OnItsBill) {
            number = books.sale(party, "2025-06-01")
                         .calcode(returned.calcode)
                         .line(iron, 5, 100, samples::Gst{12})
                         .line(iron, 1, 100, samples::Gst{12})
                         .returned()
                         .discount(returned.percent)
                         .discount_amount(2)
                         .save()
                         .kept_return;
        } else {
            auto entry = returned.where == Returned::Breakage ? books.customer_breakage(party, "2025-06-02")
                                                              : books.sale_return(party, "2025-06-02");
            entry.calcode(returned.calcode)
                .line(iron, 1, 100, samples::Gst{12})
                .discount(returned.percent)
                .discount_amount(2);
            if (returned.stored)
                entry.set_line("disc_per_amt", returned.stored);
            number = entry.save().key;
        }
        by_return[number] = &returned;
    }

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    criteria.options.with_cust_brk_return = true;
    const Statement statement = build(criteria);
    const auto describe = [](const Returned& returned) {
        return "code '" + std::string(1, returned.calcode) + "', " +
               (returned.where == Returned::OnItsBill  ? "on its bill"
                : returned.where == Returned::Breakage ? "broken"
                                                       : "its own return") +
               ", " + std::to_string(returned.percent) + "%, stored discount " +
               (returned.stored ? returned.stored : "the percent's");
    };
    std::size_t rows = 0;
    for (const DetailRow& row : statement.tsldtl)
        if (row.tran_type == 'R') {
            ++rows;
            const Returned& returned = *by_return.at(row.order_no);
            EXPECT_EQ(row.ret_val, returned.books) << describe(returned);
        }
    EXPECT_EQ(rows, cases.size());
    std::size_t summed = 0;
    for (const InvoiceRow& row : invoice_summary(company.db(), statement))
        if (row.ttype == 'R') {
            ++summed;
            const Returned& returned = *by_return.at(row.order_no.toInt());
            EXPECT_EQ(row.net_amt, returned.books) << "invoice summary: " << describe(returned);
            EXPECT_EQ(row.amount - row.disc_amt + row.tax(), row.net_amt) << describe(returned);
        }
    EXPECT_EQ(summed, cases.size());
}

} // namespace
} // namespace salesstmt
