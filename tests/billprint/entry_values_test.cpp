/*
 * Checks two things a bill derives from stored entries: the scheme amount of a line and its marker
 * for VAT on MRP. The scheme test works on plain structs. The batch test writes purchases, batches
 * and their links to sale lines into a test database, then changes those rows between calls to
 * show which record decides the marker.
 */
#include "billprint/values/entry_values.h"
#include "db/error.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

TEST(EntrySchemes, ByRateAndByPercent) {
    SchemeEntry line;
    line.quantity = 24;
    line.free = "2";
    line.rate_scm = 2;
    line.rt_scm_typ = 2;
    SchemeWorking working{12, 1, 0, 0, 0};
    EXPECT_EQ(calc_scm(line, working), Decimal("4.33")); // 2 × 26 ÷ 12
    // Once the line's unit equals its second unit, the division by 12 drops out: 2 × 26 = 52.
    line.qnt_u_cd = line.unit2_cd = 5;
    EXPECT_EQ(calc_scm(line, working), 52);
    line.free = "10+2"; // a deal's free goods lie inside the quantity
    EXPECT_EQ(calc_scm(line, working), 48);

    SchemeEntry percent;
    percent.disc_scm = 10;
    SchemeWorking amounts{1, 1, 1000, 100, 50};
    // Type 0 takes 10% of 1000 and type 2 takes it of 1000 - 100 = 900. Type 3 also counts the 50:
    // code A gives 10% of 1050, while code C takes the 100 off as well and gives 10% of 950.
    const struct {
        int type;
        char calcode;
        int scheme;
    } cases[] = {{0, 'B', 100}, {2, 'B', 90}, {3, 'A', 105}, {3, 'C', 95}};
    for (const auto& c : cases) {
        percent.ds_scm_typ = c.type;
        percent.calcode = c.calcode;
        EXPECT_EQ(calc_scm(percent, amounts), c.scheme) << c.type << c.calcode;
    }
}

TEST(EntryVatOnMrp, PurchaseLine) {
    EXPECT_EQ(pr_vat_on('M', 'M'), 'M');
    EXPECT_EQ(pr_vat_on('M', ' '), ' ');
}

TEST(EntryVatOnMrp, SaleLinesByTheirBatches) {
    TestCompany company;
    samples::Books books{company.db()};
    auto& db = company.db();
    const int bought = books.insert("purchase", {{"vat_on", "M"}});
    const int batch = books.insert("purch1", {{"pno", bought}, {"vat_on", "M"}, {"rec_type", "P"}});
    const int opening = books.insert("purch1", {{"vat_on", "M"}, {"rec_type", "O"}});
    rows::COrder header;
    std::vector<rows::COrder1> lines(4);
    for (int n = 0; n < 4; ++n)
        lines[n].s_rec_no = 100 + n;
    // This line has a marker of its own, so the results show whether it or the batch wins.
    lines[3].vat_on = 'M';
    books.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", 100}, {"p_rec_no", batch}});
    books.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", 101}, {"p_rec_no", opening}});
    books.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", 102}, {"p_rec_no", 0}});
    // With the purchase's marker emptied, its batch yields a blank even though the batch row says
    // M. The opening batch names no purchase and goes by its own M.
    db.exec("UPDATE purchase SET vat_on = '' WHERE pno = ?", {bought});
    books.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", 103}, {"p_rec_no", batch}});

    EXPECT_EQ(pr_vat_on(db, false, header, lines), (std::vector<char>{' ', 'M', ' ', ' '}));
    db.exec("UPDATE purchase SET vat_on = 'M' WHERE pno = ?", {bought});
    EXPECT_EQ(pr_vat_on(db, false, header, lines), (std::vector<char>{'M', 'M', ' ', 'M'}));
    // Without batches each line keeps its own marker, none on a bill of invoice type N.
    EXPECT_EQ(pr_vat_on(db, true, header, lines), (std::vector<char>{' ', ' ', ' ', 'M'}));
    header.inv_type = 'N';
    EXPECT_EQ(pr_vat_on(db, true, header, lines), (std::vector<char>{' ', ' ', ' ', ' '}));

    // Batches that cannot be read give no markers at all, but the server's words.
    db.exec("RENAME TABLE purch1 TO gone");
    EXPECT_THROW(
        {
            try {
                pr_vat_on(db, false, header, lines);
            } catch (const db::Error& error) {
                EXPECT_TRUE(QString(error.what()).endsWith("/Bill_Print")) << error.what();
                // Rethrown so that EXPECT_THROW still sees the error once its text is checked.
                throw;
            }
        },
        db::Error);
    db.exec("RENAME TABLE gone TO purch1");
}

} // namespace
} // namespace billprint
