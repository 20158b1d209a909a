// Sides and natures that another program stored in small letters: the server compares them without regard
// to case, and every report reads them as its statements do.

#include "dues/outstanding/one_balance.h"
#include "ledger/build.h"
#include "lookups/parties.h"
#include "samples/books.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace outstanding {
namespace {

/// Asha, kept bill by bill, opens at 500 'd' with one opening bill of 500 'd', buys 1 zinc at 100 with GST
/// 12% on 10/05 (112), pays 100 against it on 15/06 by a receipt of nature 'i' and is credited 50 of discount
/// on 20/07 by a journal whose lines are 'c' and 'd': 500 + 112 - 100 - 50 = 462 Dr. Veda opens at 300 'c'
/// and is paid 200 on 12/08 from the bank by a payment of nature 'o' with 5 of commission: 300 - 200 = 100
/// Cr; the bank takes in Asha's 100 and gives 205 (-105), and the commission account takes 5. Her outstanding
/// is the opening bill 500 and the sale's 12 less the 50 on account; Veda is owed 100. Read letter for
/// letter, Asha's opening counted nothing in the trial balance and her ledger (she closed at 12 against the
/// running totals' 462), the journal's credit stood as a debit in the trial balance, and the payment was a
/// receipt without its commission.
TEST(SmallLetters, ASideOrNatureInSmallLettersIsReadAsInCapitals) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int bank = books.bank("Bank");
    const int discount = books.expense("Discount");
    books.opening_bill(asha, "OB1", "2025-03-20", 500, {{"nature", "D"}});
    books.opening_balance(veda, -300);
    const auto sale = books.sale(asha, "2025-05-10").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.receipt(asha, "2025-06-15", 100).cheque(bank).settles(sale, 100).save();
    books.voucher("2025-07-20").debit(discount, 50).credit(asha, 50).save();
    books.payment(veda, "2025-08-12", 200).cheque(bank).commission(5).save();
    db::Connection& db = company.db();
    db.exec("UPDATE led_dbf SET opbalnat = LOWER(opbalnat) WHERE ledcode IN (?, ?)", {asha, veda});
    db.exec("UPDATE op_date SET nature = LOWER(nature)");
    db.exec("UPDATE vouchar SET cr_dr = LOWER(cr_dr)");
    db.exec("UPDATE draft SET dd_nature = LOWER(dd_nature)");
    ASSERT_EQ(db.value<QString>("SELECT GROUP_CONCAT(DISTINCT BINARY cr_dr ORDER BY cr_dr) FROM vouchar"),
              "c,d");
    const Year year = company.year();
    const int commission = year.settings.ac.bnk_com_ac;
    ASSERT_NE(commission, 0);

    one_balance::expect_closings(year,
                                 {{asha, 462}, {veda, -100}, {bank, -105}, {discount, 50}, {commission, 5}});
    EXPECT_EQ(ledger::build_ledger(year, {asha}).r_op_bal(), Decimal(500));
    EXPECT_EQ(one_balance::owed_on(year, asha, false), Decimal(462));
    EXPECT_EQ(one_balance::owed_on(year, veda, true), Decimal(100));
    EXPECT_EQ(lookups::current_balance(db, asha).caption, "Db.462.00");
    EXPECT_EQ(lookups::current_balance(db, veda).caption, "Cr.100.00");
    one_balance::expect_every_report_agrees(company);
}

/// A document whose cancel mark or kind another program stored in small letters.
struct LoweredDocument {
    const char* name;
    const char* lowered; ///< the statement that stores its letters in small letters
    Decimal asha, veda;  ///< where the customer and the supplier close, debit above 0
};

class SmallLetterDocuments : public testing::TestWithParam<LoweredDocument> {};

/// Veda supplies 50 Zinc at 60 with GST 12% on 01/04 (3,360 Cr) and Asha buys 5 at 100 on 10/05 (560 Dr).
/// Beside them one document in small letters:
/// - a sale to Asha of 1 at 100 (112) on 12/05, cancelled and then stored as 'x', or marked 'x' on its header
///   alone, as another program cancels: Asha 560, Veda 3,360 Cr;
/// - 2 Zinc sent back to Veda on 20/05 at 60 with GST (134.40) on a return 'p' with its line 'r': Veda
///   3,360 - 134.40 = 3,225.60 Cr;
/// - a sale to Asha of 1 at 100 on 15/05 whose line moves no stock, 'y': it is still billed, 560 + 112 = 672.
/// Read letter for letter, the trial balance and Veda's ledger left the return out (3,360 Cr), where the
/// running totals and the outstanding took it as their statements compare it.
TEST_P(SmallLetterDocuments, EveryReportTakesTheDocumentAsTheServerComparesIt) {
    const LoweredDocument& c = GetParam();
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int zinc = books.item("Zinc");
    books.purchase(veda, "2025-04-01").line(zinc, 50, 60, samples::Gst{12}).save();
    books.sale(asha, "2025-05-10").line(zinc, 5, 100, samples::Gst{12}).save();
    const std::string name = c.name;
    if (name == "cancelled sale")
        books.cancel(books.sale(asha, "2025-05-12").line(zinc, 1, 100, samples::Gst{12}).save());
    else if (name == "sale marked on its header")
        books.sale(asha, "2025-05-12").line(zinc, 1, 100, samples::Gst{12}).save();
    else if (name == "purchase return")
        books.purchase_return(veda, "2025-05-20").line(zinc, 2, 60, samples::Gst{12}).save();
    else
        books.sale(asha, "2025-05-15")
            .line(zinc, 1, 100, samples::Gst{12})
            .set_line("not_ef_stk", "Y")
            .save();
    company.db().exec(c.lowered);
    const Year year = company.year();

    one_balance::expect_closings(year, {{asha, c.asha}, {veda, c.veda}});
    EXPECT_EQ(one_balance::owed_on(year, asha, false), c.asha);
    EXPECT_EQ(one_balance::owed_on(year, veda, true), -c.veda);
    one_balance::expect_every_report_agrees(company);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallLetterDocuments,
    testing::Values(
        LoweredDocument{"cancelled sale", "UPDATE c_order SET bil_status = LOWER(bil_status)", 560, -3360},
        LoweredDocument{"sale marked on its header",
                        "UPDATE c_order SET bil_status = 'x' ORDER BY order_no DESC LIMIT 1", 560, -3360},
        LoweredDocument{"purchase return",
                        "UPDATE return1 r JOIN return2 l USING (return_no) SET r.salepur = LOWER(r.salepur), "
                        "l.salepur = LOWER(l.salepur)",
                        560, Decimal("-3225.60")},
        LoweredDocument{"line of no stock effect", "UPDATE c_order1 SET not_ef_stk = LOWER(not_ef_stk)", 672,
                        -3360}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

/// A guard: opening bills in their party's credit stored in small letters read as in capitals in every
/// reader of their nature. Asha, a customer, opens with an advance of 500 on OB/1 and pays 200 on 10/05
/// against OB/2, a debit bill of 300: -500 + 300 - 200 = -400. Veda, a supplier, opens owed 700 on OB/1 of
/// 700 and is paid 250 against it on 12/05: 450. Her opening and both bills' natures are stored as 'c' and
/// 'd', his as 'c'.
TEST(SmallLetters, OpeningBillsInTheirPartysCreditInSmallLettersAreReadAsInCapitals) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.opening_bill(asha, "OB/1", "2025-03-10", -500);
    const samples::Saved debit = books.opening_bill(asha, "OB/2", "2025-03-12", 300);
    const samples::Saved owed = books.opening_bill(veda, "OB/1", "2025-03-10", -700);
    books.receipt(asha, "2025-05-10", 200).settles(debit, 200).save();
    books.payment(veda, "2025-05-12", 250).settles(owed, 250).save();
    db::Connection& db = company.db();
    db.exec("UPDATE led_dbf SET opbalnat = LOWER(opbalnat) WHERE ledcode IN (?, ?)", {asha, veda});
    db.exec("UPDATE op_date SET nature = LOWER(nature)");
    ASSERT_EQ(db.value<QString>("SELECT GROUP_CONCAT(DISTINCT BINARY nature ORDER BY nature) FROM op_date"),
              "c,d");
    const Year year = company.year();
    one_balance::expect_closings(year, {{asha, -400}, {veda, -450}});
    EXPECT_EQ(one_balance::owed_on(year, asha, false), Decimal(-400));
    EXPECT_EQ(one_balance::owed_on(year, veda, true), Decimal(450));
    one_balance::expect_every_report_agrees(company);
}

} // namespace
} // namespace outstanding
