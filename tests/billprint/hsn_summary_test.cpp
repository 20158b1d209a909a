/*
 * Checks how a bill's lines are gathered into its HSN summary, with one row for each pair of HSN
 * row and GST rate. The first two tests hand lines made in memory to summarise_hsn, to pin down
 * the grouping, the quantity in cases and the taxable value for each calculation code. The last
 * one stores a sale and reads it through read_hsn_summary, which takes its lines from the billed
 * copy.
 */
#include "billprint/values/hsn_summary.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

// The quantity is fixed at 30 and the HSN code is the same for each line, so lines are kept apart
// by idhsn and rate alone.
HsnLine line(int idhsn, int gst, const char* value) {
    HsnLine l;
    l.idhsn = idhsn;
    l.hsncode = "3004";
    l.gst = gst;
    l.prd_amt = Decimal(value);
    l.tot_qnt = 30;
    return l;
}

TEST(HsnSummary, RowsByHsnRowAndRate) {
    HsnLine cased = line(1, 5, "100");
    cased.casesize = "12";
    cased.vat_amt = Decimal("2.5");
    cased.cst_amt = Decimal("2.5");
    // The two lines of HSN row 1 at 5 percent merge although another rate stands between them: 100
    // + 50 = 150. HSN row 2 has the same code and rate but stays a row of its own.
    const auto rows =
        summarise_hsn({cased, line(1, 12, "200"), line(1, 5, "50"), line(2, 5, "10")}, 'A', false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].gst, 5);
    EXPECT_EQ(rows[0].basic, 150);
    EXPECT_EQ(rows[0].quantity, Decimal("32.5")); // 30 in cases of 12, and 30
    EXPECT_EQ(rows[0].sgst, Decimal("2.5"));
    EXPECT_EQ(rows[1].gst, 12);
    EXPECT_EQ(rows[2].idhsn, 2);
}

TEST(HsnSummary, TaxableValueByCalculationCode) {
    HsnLine l = line(1, 5, "500");
    l.disc_per_amt = 50;
    l.scheme = 20;
    l.disc_amt = 10;
    l.oth_chr_am = 30;
    const struct {
        // From goods of 500, B takes off 50, 20 and 10 (420), C only the 50 (450) and D the 20 and
        // 10 (470). D with tax in the rate gives B's 420, a taxed charge adds 30 (530), and an
        // unknown code gives 0. Lower case works too.
        char code;
        char tax_in_rt;
        bool charges_taxed;
        int taxable;
    } cases[] = {{'B', ' ', false, 420}, {'c', ' ', false, 450}, {'D', ' ', false, 470},
                 {'D', 'Y', false, 420}, {' ', ' ', false, 500}, {'A', ' ', true, 530},
                 {'Z', ' ', false, 0}};
    for (const auto& c : cases) {
        l.tax_in_rt = c.tax_in_rt;
        EXPECT_EQ(summarise_hsn({l}, c.code, c.charges_taxed)[0].basic, c.taxable) << c.code << c.tax_in_rt;
    }
    l.tax_effect = 7;
    // The tax effect is added after the discount: 500 - 50 + 7.
    EXPECT_EQ(summarise_hsn({l}, 'C', false)[0].basic, 457);
}

TEST(HsnSummary, ReadFromTheBilledCopyOnly) {
    TestCompany company;
    samples::Books books{company.db()};
    const int hsn = books.insert("hsn", {{"hsncode", "30049099"}, {"hsn_descr", "Medicines"}});
    const int zinc = books.item("Zinc", {{"idhsn", hsn}});
    const int asha = books.customer("Asha Medicals");
    const auto challan = books.sale(asha, "2025-04-10").line(zinc, 3, "100.00").unbilled().save();
    // An unbilled challan has no billed copy to read, so its summary is empty.
    EXPECT_TRUE(read_hsn_summary(company.db(), challan.key).empty());

    // The billed copy holds 3 at 100 with 12 percent GST; code C takes the first discount off.
    const auto sale = books.sale(asha, "2025-04-10").line(zinc, 3, "100.00", samples::Gst{12}).save();
    company.db().exec("UPDATE bsales SET calcode = 'C' WHERE order_no = ?", {sale.key});
    company.db().exec("UPDATE bsales1 SET disc_per_amt = '30.00' WHERE order_no = ?", {sale.key});
    const int billed = company.db().value<int>("SELECT s_rec_no FROM bsales1 WHERE order_no = ?", {sale.key});
    // Tied to the billed line by that line's own key, which is why the key is looked up first.
    books.insert("vat_eff", {{"data_type", "S"}, {"sorc_rec", billed}, {"amount", 5}});
    const auto rows = read_hsn_summary(company.db(), sale.key);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].hsncode, "30049099");
    EXPECT_EQ(rows[0].hsn_descr, "Medicines");
    // 3 x 100 - 30 + 5. The tax below is the stored one, half of 12 percent on 300, and is not
    // worked out again from 275.
    EXPECT_EQ(rows[0].basic, 275);
    EXPECT_EQ(rows[0].quantity, 3);
    EXPECT_EQ(rows[0].cgst, 18);
    EXPECT_EQ(rows[0].gst, 12);
}

} // namespace
} // namespace billprint
