/*
 * Pins down how the tax on free goods is worked out and shown, from a single line up to the ledger
 * of a period. The first two tests need no database: they feed figures straight into
 * free_goods_tax and into a FreeTaxLedger. The fixture then saves purchases and sales through
 * Books and reads them back with free_tax_ledger, purchases on the debit side and sales on the
 * credit side.
 */
#include "reports/free_goods_tax/ledger.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using namespace reports;
using samples::Gst;

TEST(FreeGoodsTax, IsTheShareOfTheLinesTaxThatFallsOnItsFreeUnits) {
    struct Case {
        const char *quantity, *free, *deal, *vat, *expected;
    };
    // With no deal, the free units are weighed against bought plus free: 6.00 * 2 / (10 + 2) =
    // 1.00. With a deal, the quantity plays no part: 5.50 * 1 / (10 + 1) = 0.50 and 10.00 * 1 / (2
    // + 1) = 3.33. An empty free text beside a deal of 1 gives the whole tax, and two zeros give
    // nothing.
    for (const Case& line : std::initializer_list<Case>{{"10", "2", "", "6.00", "1.00"},
                                                        {"11", "10", "1", "5.50", "0.50"},
                                                        {"7", "2", "1", "10.00", "3.33"},
                                                        {"5", "", "1", "4.00", "4.00"},
                                                        {"5", "0", "0", "4.00", "0.00"}})
        EXPECT_EQ(free_goods_tax(Decimal(line.quantity), line.free, line.deal, Decimal(line.vat)),
                  Decimal(line.expected))
            << line.quantity << " free " << line.free << " deal " << line.deal;
}

TEST(FreeGoodsTax, TotalsAndBalanceReadAsTheLedgerShowsThem) {
    FreeTaxLedger ledger{.debit = 456_d, .credit = 90.50_d};
    EXPECT_EQ(ledger.totals_line(), "Total Dr.:456.00  Cr.:90.50");
    EXPECT_EQ(ledger.balance_line(), "Balance :Dr.365.50");
    // 456.00 less 1,23,456.00 is negative, so the side turns to Cr. and the amount loses its sign.
    ledger.credit = 123456_d;
    EXPECT_EQ(ledger.balance_line(), "Balance :Cr.1,23,000.00");
}

class FreeGoodsLedger : public testing::Test {
protected:
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("ASHA MEDICALS");
    const int veda = books.supplier("VEDA LABS");
};

TEST_F(FreeGoodsLedger, ListsTheTaxedFreeGoodsOfLiveDocumentsOnly) {
    books.purchase(veda, "2025-05-02")
        .line("Zinc", 10, "100.00", Gst{12})
        .free(2)
        .set("vat_on_fr", "Y")
        .set("invno", "V-9")
        .set_line("vat_amt", "60.00")
        .save();
    books.cancel(books.purchase(veda, "2025-05-03")
                     .line("Zinc", 10, "100.00", Gst{12})
                     .free(2)
                     .set("vat_on_fr", "Y")
                     .set_line("vat_amt", "60.00")
                     .save());
    // Here the mark for taxed free goods sits on the line, not on the document as in the
    // purchases.
    books.sale(asha, "2025-05-04")
        .line("Zinc", 10, "100.00", Gst{12})
        .free(5)
        .set_line("tax_o_free", "Y")
        .set_line("vat_amt", "30.00")
        .save();
    // Free goods on which no tax is charged add nothing.
    books.sale(asha, "2025-05-05")
        .line("Zinc", 10, "100.00", Gst{12})
        .free(5)
        .set_line("vat_amt", "30.00")
        .save();

    const FreeTaxLedger ledger = free_tax_ledger(company.year(), QDate(2025, 5, 1), QDate(2025, 5, 31));
    ASSERT_EQ(ledger.rows.size(), 2);
    EXPECT_EQ(ledger.rows[0].descr, "V-9 Date 02/05/2025");
    EXPECT_EQ(ledger.rows[0].dr_amt, 10_d) << "2 of 12 units of 60.00";
    EXPECT_EQ(ledger.rows[1].cr_amt, 10_d) << "5 of 15 units of 30.00";
    ASSERT_EQ(ledger.items.size(), 1) << "an item bought and sold is one summary row";
    EXPECT_EQ((std::pair(ledger.items[0].dr_amt, ledger.items[0].cr_amt)), std::pair(10_d, 10_d));
    // An empty end date yields no rows, although the same start date found two above.
    EXPECT_TRUE(free_tax_ledger(company.year(), QDate(2025, 5, 1), {}).rows.empty());
}

} // namespace
