// Documents and terms that the clerks at a counter and the purchase window make, held to the one rule: every
// report of an account takes each of them as the trial balance and the running totals post it.

#include "dues/outstanding/one_balance.h"
#include "ledger/build.h"
#include "samples/books.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using one_balance::trial_line;

/// Before GST too, the other charges and cess on a purchase's lines are part of what the bill adds up to, as
/// their accounts take them, so that the difference account takes none of them again. Veda sells us 10 at
/// 100 with VAT 5%, and the line carries other charges of 10 and 5 besides, which the invoice of 1,065 takes
/// in: the purchase account 1,000, VAT 50 and other charges 10; the 5 goes to the cess account, or, where
/// the company's item-wise purchase head is part of the taxable value, to the purchase account (1,005). The
/// difference account took the 15 a second time, so that the trial balance stood at 1,080 Dr against
/// 1,065 Cr; it takes nothing.
TEST(RandomKinds, ChargesOnThePurchaseLinesOfAVatBillAreNoDifference) {
    for (const bool in_value : {false, true}) {
        SCOPED_TRACE(in_value);
        TestCompany company;
        samples::Books books(company.db());
        const int veda = books.supplier("Veda");
        const int purchases = books.expense("PURCHASE VAT 5%");
        books.insert("tax_slab", {{"tax_per", 5},
                                  {"tax_on", 'R'},
                                  {"sale_ac", books.expense("SALES VAT 5%")},
                                  {"purchase_ac", purchases}});
        if (in_value)
            books.insert("oth_charge", {{"ent_type", "PUE"}, {"itemwise", 'Y'}, {"eff_vat", 'Y'}});
        const auto bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100, samples::Vat{5}).save();
        for (const char* table : {"purch1", "bpurch1"})
            company.db().exec(std::string("UPDATE ") + table +
                                  " SET oth_charge = 10, oth_chr_am = 5 WHERE pno = ?",
                              {bought.key});
        for (const char* table : {"purchase", "bpurchase"})
            company.db().exec(std::string("UPDATE ") + table + " SET invval = 1065 WHERE pno = ?",
                              {bought.key});
        const Year year = company.year();
        const int vat = year.settings.ac.vat_ac;
        const int cess = year.settings.oth.cess_ac;
        const int other = year.settings.oth.othchr_pur_ac;
        const int difference = year.settings.ac.pur_dif_ac;
        struct Closing {
            int account;
            Decimal closing; ///< debit above 0
        };
        for (const auto& [account, closing] : {Closing{veda, Decimal(-1'065)},
                                               {purchases, Decimal(in_value ? 1'005 : 1'000)},
                                               {vat, Decimal(50)},
                                               {other, Decimal(10)},
                                               {cess, Decimal(in_value ? 0 : 5)},
                                               {difference, Decimal()}}) {
            EXPECT_EQ(trial_line(year, account), closing) << account;
            EXPECT_EQ(ledger::build_ledger(year, {account}).closing_balance(), closing) << account;
        }
        one_balance::expect_every_report_agrees(company);
    }
}

/// The scheme account takes back what the trial balance credits it with of a customer's returns: the
/// schemes of lines that deduct them after tax (calcode other than B and D), on a return, a breakage and
/// goods taken back beside a bill alike. Asha returns 2 at 100 under calcode blank with a scheme of 5, and
/// breaks 1 at 100 under A with a scheme of 3; a walk-in customer brings back 1 at 100 beside his bill under
/// A with a scheme of 2; a return under B keeps its scheme of 4 in its value. The account's ledger took only
/// the lines of A and C of returns with a credit note (nothing here) where the trial balance credits
/// 5 + 3 + 2 = 10.
TEST(RandomKinds, TheSchemesOfReturnsStandInTheSchemeAccountAsTheTrialBalancePostsThem) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    books.sale_return(asha, "2025-05-10")
        .calcode(' ')
        .line("Zinc", 2, 100, samples::Gst{12})
        .scheme(5)
        .save();
    books.customer_breakage(asha, "2025-05-11")
        .calcode('A')
        .line("Zinc", 1, 100, samples::Gst{12})
        .scheme(3)
        .save();
    const auto bill = books.sale(-1, "2025-05-12").line("Zinc", 5, 100, samples::Gst{12}).save();
    books.return_beside(bill, -1, "2025-05-13")
        .calcode('A')
        .line("Zinc", 1, 100, samples::Gst{12})
        .scheme(2)
        .save();
    books.sale_return(asha, "2025-05-14").line("Zinc", 1, 100, samples::Gst{12}).scheme(4).save();
    const Year year = company.year();
    const int schemes = year.settings.ac.scheme_ac;
    EXPECT_EQ(trial_line(year, schemes), Decimal(-10));
    EXPECT_EQ(ledger::build_ledger(year, {schemes}).closing_balance(), Decimal(-10));
    one_balance::expect_every_report_agrees(company);
}

/// Before GST, the scheme of a line taxed on the printed retail price, deducted before tax on a bill that is
/// not itself one on that price, comes off the sale value, as on a line taxed on its rate: no other account
/// takes it. Asha buys 2 at 100 with VAT 5% on the printed price and a scheme of 10 under calcode B: VAT 5%
/// of 190 = 9.50, she owes 199.50, and the sale account, which takes VAT on the printed price with the
/// goods, 190 + 9.50 = 199.50. It took 209.50, so that the trial balance stood at 199.50 Dr against
/// 209.50 Cr.
TEST(RandomKinds, TheSchemeOfALineTaxedOnThePrintedPriceComesOffTheSale) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int sales = books.expense("SALES ON MRP 5%");
    books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'M'}, {"sale_ac", sales}});
    books.sale(asha, "2025-05-10")
        .line("Zinc", 2, 100, samples::Vat{5})
        .set_line("vat_on", 'M')
        .set_line("pr_vat_on", 'M')
        .scheme(10)
        .save();
    const Year year = company.year();
    for (const auto& [account, closing] : {std::pair{asha, Decimal("199.50")}, {sales, Decimal("-199.50")}}) {
        EXPECT_EQ(trial_line(year, account), closing) << account;
        EXPECT_EQ(ledger::build_ledger(year, {account}).closing_balance(), closing) << account;
    }
    one_balance::expect_every_report_agrees(company);
}

/// The scheme account takes from a bill what the trial balance debits it with: the scheme and the amount off
/// of a bill whose deductions come after tax (calcode other than B and D) or that keeps its schemes apart
/// (`SEP_SCM` 1). Asha's bill of 2 at 100 with GST 12% has 7 off and a scheme of 3: the account takes 10,
/// where its ledger took the amount off only of a bill of A or C, or of B and D on an MRP bill (3).
TEST(RandomKinds, TheAmountOffABillStandsInTheSchemeAccountWhereTheTrialBalancePostsIt) {
    for (const auto& [calcode, apart] : {std::pair{' ', 0}, {'B', 1}}) {
        SCOPED_TRACE(calcode);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        books.sale(asha, "2025-05-10")
            .calcode(calcode)
            .set("sep_scm", apart)
            .line("Zinc", 2, 100, samples::Gst{12})
            .discount_amount(7)
            .scheme(3)
            .save();
        const Year year = company.year();
        const int schemes = year.settings.ac.scheme_ac;
        EXPECT_EQ(trial_line(year, schemes), Decimal(10));
        EXPECT_EQ(ledger::build_ledger(year, {schemes}).closing_balance(), Decimal(10));
        one_balance::expect_every_report_agrees(company);
    }
}

/// The scheme of a bill on the printed retail price (`INV_TYPE` 'M') before GST is taken off once: by the
/// scheme account where it goes there, else off the sale value, whichever its line is taxed on. Asha buys 2
/// at 100 with VAT 5%, on the rate or on the printed price, with a scheme of 10:
/// - deducted after tax (calcode A): VAT 10, she owes 200; the scheme account takes 10, and the sale account
///   200 (with the VAT of the printed price, 210);
/// - deducted before tax (B): VAT 9.50 of 190, she owes 199.50; where the scheme goes to the scheme account
///   (`MRP_SALE_SCM_EFF` 'Y') the sale account keeps 200 (209.50), else it takes 190 (199.50).
/// Where the setting was not 'Y' the sale account took the scheme off once more, so that the trial balance
/// was out by 10, but for a line on the printed price before tax, whose value kept it.
TEST(RandomKinds, TheSchemeOfAnMrpBillBeforeGstIsTakenOffOnce) {
    struct Case {
        const char* taxed_on;
        char calcode;
        const char* effective;
        Decimal owed, schemes, sales;
    };
    for (const auto& [taxed_on, calcode, effective, owed, schemes, sales] :
         {Case{"R", 'A', "", Decimal(200), Decimal(10), Decimal(200)},
          {"M", 'A', "", Decimal(200), Decimal(10), Decimal(210)},
          {"R", 'B', "", Decimal("199.50"), Decimal(), Decimal(190)},
          {"M", 'B', "", Decimal("199.50"), Decimal(), Decimal("199.50")},
          {"R", 'A', "Y", Decimal(200), Decimal(10), Decimal(200)},
          {"R", 'B', "Y", Decimal("199.50"), Decimal(10), Decimal(200)},
          {"M", 'B', "Y", Decimal("199.50"), Decimal(10), Decimal("209.50")}}) {
        SCOPED_TRACE(std::string(taxed_on) + calcode + effective);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        const int on_price = books.expense("SALES ON MRP 5%");
        const int on_rate = books.expense("SALES VAT 5%");
        books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'M'}, {"sale_ac", on_price}});
        books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'R'}, {"sale_ac", on_rate}});
        company.db().exec("UPDATE ac_dbf SET mrp_sale_scm_eff = ?", {effective});
        books.sale(asha, "2025-05-10")
            .calcode(calcode)
            .set("inv_type", "M")
            .line("Zinc", 2, 100, samples::Vat{5})
            .set_line("vat_on", taxed_on)
            .set_line("pr_vat_on", taxed_on)
            .scheme(10)
            .save();
        const Year year = company.year();
        for (const auto& [account, closing] : {std::pair{asha, owed},
                                               {year.settings.ac.scheme_ac, schemes},
                                               {QString(taxed_on) == "M" ? on_price : on_rate, -sales}}) {
            EXPECT_EQ(trial_line(year, account), closing) << account;
            EXPECT_EQ(ledger::build_ledger(year, {account}).closing_balance(), closing) << account;
        }
        one_balance::expect_every_report_agrees(company);
    }
}

/// Goods returned on a bill give back their scheme as the bill's own lines take it: deducted before tax
/// (calcode B or D) it comes off the return's sale value, after tax (A or blank) the scheme account gives it
/// back. Asha buys 5 at 100 with GST 12% (560) and returns 1 at 100 on the same bill with a scheme of 6:
/// - B and D, with 2 off besides: taxable 100 - 6 - 2 = 92, GST 5.52 + 5.52, the return 103.04: she owes
///   456.96, the sale account -500 + 92 = -408, each output tax -30 + 5.52 = -24.48, the scheme account 0.
///   The return's sale value kept its 8, which no account took: the trial balance was out by 8.
/// - A and blank: GST 6 + 6 on 100, the return 100 + 12 - 6 = 106: she owes 454, the sale account -400,
///   each output tax -24, the scheme account -6. The dues list took the return back at 112: 448.
/// - B on a bill that keeps its schemes apart (`SEP_SCM` 1): as B, but the scheme account gives back the 8
///   and the sale account keeps the whole 100: -400. Its ledger gave back nothing: 0.
/// - A on a bill of 01/03, before the year, which the carry never brings: the figures of A, in the openings.
///   The scheme account's ledger left the 6 out, as a return of the year before: 0.
TEST(RandomKinds, GoodsReturnedOnABillGiveBackTheirSchemeAsTheBillTakesIt) {
    struct Case {
        char calcode;
        int apart;
        const char* day;
        Decimal off, owed, sales, each_tax, schemes;
    };
    for (const auto& [calcode, apart, day, off, owed, sales, each_tax, schemes] :
         {Case{'B', 0, "2025-05-10", Decimal(2), Decimal("456.96"), Decimal(-408), Decimal("-24.48"),
               Decimal()},
          {'D', 0, "2025-05-10", Decimal(2), Decimal("456.96"), Decimal(-408), Decimal("-24.48"), Decimal()},
          {'A', 0, "2025-05-10", Decimal(), Decimal(454), Decimal(-400), Decimal(-24), Decimal(-6)},
          {' ', 0, "2025-05-10", Decimal(), Decimal(454), Decimal(-400), Decimal(-24), Decimal(-6)},
          {'B', 1, "2025-05-10", Decimal(2), Decimal("456.96"), Decimal(-400), Decimal("-24.48"),
           Decimal(-8)},
          {'A', 0, "2025-03-01", Decimal(), Decimal(454), Decimal(-400), Decimal(-24), Decimal(-6)}}) {
        SCOPED_TRACE(std::string(1, calcode) + std::to_string(apart) + day);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        books.sale(asha, day)
            .calcode(calcode)
            .set("sep_scm", apart)
            .line("Zinc", 5, 100, samples::Gst{12})
            .line("Zinc", 1, 100, samples::Gst{12})
            .returned()
            .scheme(6)
            .discount_amount(off)
            .save();
        const Year year = company.year();
        const auto slab = [&](const char* column) {
            return one_balance::gst_slab_account(company.db(), column, 12);
        };
        one_balance::expect_closings(year, {{asha, owed},
                                            {slab("scgst_sl"), sales},
                                            {slab("o_sgst"), each_tax},
                                            {slab("o_cgst"), each_tax},
                                            {year.settings.ac.scheme_ac, schemes}});
        EXPECT_EQ(one_balance::owed_on(year, asha, false), owed);
        one_balance::expect_every_report_agrees(company);
    }
}

/// A line returned on its bill that its scheme and amount off leave worth less than nothing is stored by the
/// return window's saver with its taxes above nothing; another program may store them below. Asha is billed
/// 10 at 100 with GST 18% and returns 1 at 100 on the bill with a scheme of 80 and 30 off under calcode D:
/// -10, on which the tax works out at -0.90 a side. Stored as the window stores it, at 0.90 a side, the line
/// gives back -10 + 1.80 = -8.20, so Asha owes 1,180 + 8.20, the sale account takes 1,000 + 10 and each tax
/// 90 - 0.90; stored below nothing, it gives back -11.80 and each tax takes 90 + 0.90. Every report,
/// the tax ledgers and the sale statement among them, takes the line either way as the trial balance does.
TEST(RandomKinds, AReturnedLineWorthLessThanNothingStandsAtTheTaxesItStores) {
    struct Case {
        bool below_nothing;
        Decimal owed, each_tax;
    };
    for (const Case& c : {Case{false, Decimal("1188.20"), Decimal("-89.10")},
                          Case{true, Decimal("1191.80"), Decimal("-90.90")}}) {
        SCOPED_TRACE(c.below_nothing);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        samples::Entry bill = books.sale(asha, "2025-05-10")
                                  .calcode('D')
                                  .line("Zinc", 10, 100, samples::Gst{18})
                                  .line("Zinc", 1, 100, samples::Gst{18})
                                  .returned()
                                  .scheme(80)
                                  .discount_amount(30);
        if (c.below_nothing)
            bill.taxes_below_nothing_on_returned_lines();
        const samples::Saved saved = bill.save();
        EXPECT_EQ(company.db().value<Decimal>("SELECT vat_amt FROM return2 WHERE return_no = ?",
                                              {saved.kept_return}),
                  c.each_tax + 90);
        const Year year = company.year();
        const auto slab = [&](const char* column) {
            return one_balance::gst_slab_account(company.db(), column, 18);
        };
        one_balance::expect_closings(year, {{asha, c.owed},
                                            {slab("scgst_sl"), Decimal(-1'010)},
                                            {slab("o_sgst"), c.each_tax},
                                            {slab("o_cgst"), c.each_tax},
                                            {year.settings.ac.scheme_ac, Decimal()}});
        EXPECT_EQ(one_balance::owed_on(year, asha, false), c.owed);
        one_balance::expect_every_report_agrees(company);
    }
}

/// At a rate with tax in it, such a line is worth its paid value less its tax as stored, and the return and
/// its bill come to what its lines store. Before GST Asha is billed 10 at 105 with VAT 5% in the rate under
/// calcode B and returns 1 at 105 on the bill with a scheme of 80 and 30 off: the tax works out at 5% of
/// (105 - 110) x 100 / 105 = -0.24 and is stored at 0.24, so the goods are 105 - 0.24 = 104.76 and the line
/// gives back 104.76 - 30 - 80 + 0.24 = -5.00; the bill, 1,000 + 50 on its sold line, comes to 1,055. The
/// books wrote the goods at 105 + 0.24 = 105.24, the return at -4.52 and the bill at 1,054.52, where the
/// books and the trial balance take the line at -5.00 and the ledger and the sale statement at -4.52.
TEST(RandomKinds, AReturnedLineWorthLessThanNothingAtARateWithTaxIsWorthItsPaidValueLessItsStoredTax) {
    TestCompany company;
    samples::Books books(company.db());
    books.vat_slabs();
    const int asha = books.customer("Asha");
    const samples::Saved saved = books.sale(asha, "2025-05-10")
                                     .calcode('B')
                                     .tax_in_rate()
                                     .line("Zinc", 10, 105, samples::Vat{5})
                                     .line("Zinc", 1, 105, samples::Vat{5})
                                     .returned()
                                     .scheme(80)
                                     .discount_amount(30)
                                     .save();
    const auto stored = [&](const char* sql, int key) { return company.db().value<Decimal>(sql, {key}); };
    EXPECT_EQ(stored("SELECT vat_amt FROM return2 WHERE return_no = ?", saved.kept_return), Decimal("0.24"));
    EXPECT_EQ(stored("SELECT prd_amt FROM return2 WHERE return_no = ?", saved.kept_return),
              Decimal("104.76"));
    EXPECT_EQ(stored("SELECT amount FROM return1 WHERE return_no = ?", saved.kept_return), Decimal("-5.00"));
    EXPECT_EQ(stored("SELECT total FROM c_order WHERE order_no = ?", saved.key), Decimal(1'055));
    const Year year = company.year();
    EXPECT_EQ(trial_line(year, asha), Decimal(1'055));
    EXPECT_EQ(one_balance::owed_on(year, asha, false), Decimal(1'055));
    one_balance::expect_every_report_agrees(company);
}

} // namespace
} // namespace outstanding
