#include "samples/books.h"
#include "support/test_company.h"

namespace samples {
namespace {

class Builder : public testing::Test {
protected:
    /// The first row of a query whose columns are given as one list, as text with blanks between.
    std::string row(const std::string& columns, const std::string& from) {
        return company.db()
            .value<QString>("SELECT CONCAT_WS(' ', " + columns + ") FROM " + from)
            .toStdString();
    }

    TestCompany company;
    Books books{company.db()};
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
};

TEST_F(Builder, SaleAddsUpItsLinesChargesAndKeptReturn) {
    const Saved bill = books.sale(party, "2025-04-10")
                           .line("Zinc 20", 11, "100.00", Gst{18})
                           .deal(10, 1)
                           .discount(10)
                           .scheme(30)
                           .line("Zinc 20", 2, "50.00", Gst{12})
                           .returned()
                           .charge(books.expense("Freight"), "100.00", Gst{5})
                           .rounded()
                           .save();

    // 1,000 less 130 bears 156.60 of tax; the return is 112 and the freight 105.
    EXPECT_EQ(bill.total, 1020);
    EXPECT_EQ(row("prd_amt, disc_per_amt, scm_amt, cst_amt, tot_qnt", "bsales1"),
              "1000.00 100.00 30.00 78.30 11.000");
    EXPECT_EQ(row("salepur, with_bill, amount", "return1"), "J Y 112.00");
    EXPECT_EQ(row("rec_type, stock", "purch1"), "G 2.0000");
}

TEST_F(Builder, TaxInsideTheRateOfAnOutOfStateBillIsIgst) {
    const int far =
        books.customer("Far Chemists", {{"city_code", books.city("Surat", {{"out_state", 'Y'}})}});

    EXPECT_EQ(books.sale(far, "2025-04-10").line("Zinc 20", 10, 118, Gst{18}).tax_in_rate().save().total,
              1180);
    EXPECT_EQ(row("prd_amt, cst_amt, igst_amt", "c_order1"), "1000.00 0.00 180.00");
}

TEST_F(Builder, LineTakesTheOldestBatchesAndLeavesTheRestAsAnEstimate) {
    const Saved stock = books.purchase(supplier, "2025-04-02")
                            .line("Zinc 20", 4, 90)
                            .free(2)
                            .batch("Z1", "122027", 120)
                            .line("Zinc 20", 3, 90)
                            .save();
    books.sale(party, "2025-04-10").line("Zinc 20", 10, 100).save();

    EXPECT_THAT(stock.batches, testing::ElementsAre(1, 2));
    EXPECT_EQ(row("flat_rate", "purch1 ORDER BY p_rec_no"), "60.0000000");
    EXPECT_EQ(row("GROUP_CONCAT(p_rec_no, ':', quantity ORDER BY auto_id)", "c_order3"),
              "1:6.000,2:3.000,0:1.000");
    EXPECT_EQ(row("batch, exp_dt", "c_order1"), "Z1 122027");
}

TEST_F(Builder, SettlementsFollowEditsAndCancellations) {
    const Saved bill = books.sale(party, "2025-04-10").line("Zinc 20", 10, 100).save();
    const Saved receipt = books.receipt(party, "2025-04-20", 700).settles(bill, 600).save();
    EXPECT_EQ(row("GROUP_CONCAT(sorc_type, amount ORDER BY rct_rec_no)", "rct_det"), "S600.00,A100.00");

    books.receipt(party, "2025-04-20", 250).settles(bill, 250).save_over(receipt);
    books.sale(party, "2025-04-10").line("Zinc 20", 9, 100).save_over(bill);
    EXPECT_EQ(row("bill_no, total, paid_amt", "bsales"), "1 900.00 250.00");

    books.cancel(receipt);
    EXPECT_EQ(row("paid_amt, (SELECT COUNT(*) FROM rct_det)", "c_order"), "0.00 0");
}

} // namespace
} // namespace samples
