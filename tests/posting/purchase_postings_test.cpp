/*
 * Enters purchases through `books`, has the trial balance computed from the database and compares
 * the balances by account name. Debits are positive, so a supplier who is owed money stands
 * negative, and each expected set adds up to zero. The comparison covers every account with a
 * balance, so a posting to an unexpected account fails a test just as a wrong amount does. Two
 * tests look elsewhere: one reads the valued bills from `chk_purch`, the other the opening, period
 * and closing columns of single accounts.
 */
#include "posting/posted_books.h"
#include "posting/purchases.h"

namespace posting {
namespace {

using PurchasePostings = PostedBooks;

TEST_F(PurchasePostings, GstBillPostsEveryPartAndLeavesNoDifference) {
    const int freight = books.expense("Freight");
    // Goods 1,000 less 10% and 5% are 855, less a return of 100 and a charge of 50 taken off: 705 at 18%.
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 11, 100, Gst{18})
        .deal(10, 1)
        .discount(10, 5)
        .line("Zinc", 1, 100, Gst{18})
        .returned()
        .charge(freight, -50, Gst{18})
        .charge(freight, 40)
        .cash_discount(2)
        .tcs(1)
        .cash(200)
        .rounded()
        .save();

    // 705 with tax of 126.90 and freight of 40, less the discount of 20 and with TCS of 1, comes
    // to 852.90, rounded to 853. The 200 paid in cash leaves 653 owed. The charge taxed at 18% is
    // part of the goods; only the untaxed 40 reaches Freight.
    EXPECT_EQ(balances(), (Balances{{"Veda", -653},
                                    {"CASH A/C", -200},
                                    {"PURCHASE GST 18%", 705},
                                    {"INPUT SGST 9%", 63.45_d},
                                    {"INPUT CGST 9%", 63.45_d},
                                    {"Freight", 40},
                                    {"DISCOUNT RECEIVED", -20},
                                    {"TCS RECEIVABLE", 1},
                                    {"ROUND OFF", 0.10_d}}));
}

TEST_F(PurchasePostings, RatesWithTaxAndDiscountsAfterTaxFromAnotherState) {
    // The supplier's city lies in another state, which turns the tax of both bills into IGST.
    const int far = books.supplier("Far", {{"city_code", books.city("Surat", {{"out_state", 'Y'}})}});
    books.purchase(far, "2025-04-10").tax_in_rate().line("Zinc", 10, 118, Gst{18}).save();
    books.purchase(far, "2025-04-10").calcode('A').line("Zinc", 1, 100, Gst{18}).discount(10).save();

    // The first bill holds 1,000 of goods and 180 of tax within its 1,180. On the second the
    // discount comes off after the tax, 100 + 18 - 10 = 108, so the goods stay at 100 and the 10
    // has its own account.
    EXPECT_EQ(balances(), (Balances{{"Far", -1288},
                                    {"PURCHASE IGST 18%", 1100},
                                    {"INPUT IGST 18%", 198},
                                    {"DISCOUNT RECEIVED", -10}}));
}

TEST_F(PurchasePostings, WhatTheInvoiceStatesBeyondItsPartsIsTheDifference) {
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 10, 100)
        .set_line("oth_chr_am", "12")
        .set_line("oth_charge", 3)
        .set("invval", 1020)
        .save();

    // The parts come to 1,000 + 12 + 3 = 1,015, and the stated 1,020 leaves 5 over.
    EXPECT_EQ(balances(), (Balances{{"Veda", -1020},
                                    {"PURCHASE GST 0%", 1000},
                                    {"CESS", 12},
                                    {"OTHER PURCHASE CHARGES", 3},
                                    {"PURCHASE DIFFERENCE", 5}}));
    // The bill itself stays as it was: `balances()` computes afresh, and with this row in place
    // the 12 joins the goods instead of going to CESS.
    books.insert("oth_charge", {{"ent_type", "PUE"}, {"itemwise", 'Y'}, {"eff_vat", 'Y'}});
    EXPECT_EQ(balances()["PURCHASE GST 0%"], 1012);
}

TEST_F(PurchasePostings, ChargesAreSpreadIntoTheGoodsOrPaidInCashBesideTheBill) {
    const int freight = books.expense("Freight");
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 1, 100)
        .line("Iron", 1, 200, Gst{5})
        .charge(freight, 10, {}, {{"eff_vat", 'Y'}})
        .charge(freight, 7, {}, {{"not_ef_vl", 'Y'}})
        .set("invval", 320)
        .save();

    // The 10 is shared by value, 3.33 to the line of 100 and 6.67 to the line of 200. Tax is still
    // taken on 200 alone: 5% is 10, where 206.67 would give 10.33. The 7 is no part of the 320
    // owed to Veda, so the till pays it.
    EXPECT_EQ(balances(), (Balances{{"Veda", -320},
                                    {"PURCHASE GST 0%", 103.33_d},
                                    {"PURCHASE GST 5%", 206.67_d},
                                    {"INPUT SGST 2.5%", 5},
                                    {"INPUT CGST 2.5%", 5},
                                    {"Freight", 7},
                                    {"CASH A/C", -7}}));
}

TEST_F(PurchasePostings, VatBillTakesCstAndExciseIntoTheCost) {
    add_vat_rate(10);
    books.purchase(veda, "2025-04-10")
        .calcode('D')
        .line("Zinc", 10, 100, Vat{10})
        .discount(10)
        .set_line("exc_rate", 2)
        .set_line("cst_amt", 18)
        .set("invval", 1038)
        .save();

    // Goods of 1,000 less 100 of discount, with 20 of excise and 18 of CST, cost 938. The VAT of
    // 100 is 10% of the 1,000 before the discount.
    EXPECT_EQ(balances(), (Balances{{"Veda", -1038}, {"VAT Purchases", 938}, {"VAT Rate", 100}}));
}

TEST_F(PurchasePostings, DealTextsOfZeroChargeTheWholeLine) {
    for (const char* deal : {"0", "1"})
        books.purchase(veda, "2025-04-10")
            .line("Zinc", 1, 100)
            .set_line("free", "0")
            .set_line("deal", deal)
            .save();
    EXPECT_EQ(balances(), (Balances{{"Veda", -200}, {"PURCHASE GST 0%", 200}}));
}

/// A purchase received before the year is none that the year's carry brings, so it counts in the openings, as
/// the running totals and the supplier's outstanding count it.
TEST_F(PurchasePostings, OnlyBookedPurchasesCount) {
    // Returns a bill that is not yet saved, so that each case can change a field before it calls
    // `save()`.
    const auto bill = [&](const char* date = "2025-04-10") {
        return books.purchase(veda, date).line("Zinc", 1, 100);
    };
    books.cancel(bill().save());
    bill("2025-03-31").save();
    bill().set("inv_type", 'R').save();
    bill().set("inv_type", 'G').save();
    bill().set("pur_type", 'A').save();
    // The voucher posts the 7 between Asha and Veda. The bill that carries its number must add
    // nothing, neither its 100 of goods nor the charge of 3 on Asha.
    const int vno =
        books.voucher("2025-04-10").set("from_other", 'P').debit(asha, 7).credit(veda, 7).save().key;
    bill().set("vno", vno).charge(asha, 3).save();

    EXPECT_EQ(balances(), (Balances{{"Veda", -107}, {"PURCHASE GST 0%", 100}, {"Asha", 7}}));
}

TEST_F(PurchasePostings, OneSuppliersBillsCanBeValuedAlone) {
    books.purchase(asha, "2025-04-10").line("Zinc", 1, 50).save();
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).save();

    const auto bills = chk_purch(company.year(), Scope::whole(company.year()), veda);
    // An assertion that ends the test, since `bills[0]` must not be read from an empty list.
    ASSERT_EQ(bills.size(), 1U);
    EXPECT_EQ(bills[0].sum(&PurchaseRow::kbas_amt), 100);
}

TEST_F(PurchasePostings, ChargesOnTheirOwnAccountStandInTheColumnsOfTheirBills) {
    const int freight = books.expense("Freight");
    books.purchase(veda, "2025-05-10")
        .line("Zinc", 1, 100)
        .charge(freight, -20, {}, {{"not_ef_vl", 'Y'}})
        .save();
    books.cancel(books.purchase(veda, "2025-05-11").line("Zinc", 1, 100).charge(freight, 10).save());
    // The taxed 50 is missing from the Freight columns below, as a charge with GST goes with the
    // goods.
    books.purchase(veda, "2025-05-12").line("Zinc", 1, 100).charge(freight, 50, Gst{18}).save();
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).charge(freight, 40).save();
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100).charge(freight, 5).save();
    books.sale(asha, "2025-05-10").line("Zinc", 1, 100).charge(freight, -3).save();
    books.cancel(books.sale(asha, "2025-05-10").line("Zinc", 1, 100).charge(freight, 9).save());

    // Taken off the purchase and paid back in cash: 20; taken off a sale: 3; the cancelled bills post
    // nothing. Those of April open the period: 40 on the purchase, 5 on the sale.
    const TrialBalance trb = trial_balance(may);
    // A charge taken off stands as a positive amount on the opposite side instead of reducing its
    // own: the purchase's -20 is a credit of 20, the sale's -3 a debit of 3. Closing is opening
    // plus period, 40 + 3 and 5 + 20.
    EXPECT_EQ(totals_of(*trb.account(freight)), (Totals{40, 5, 3, 20, 43, 25}));
    // The sales of 105 and 97 pass through the till, which takes the 20 besides.
    EXPECT_EQ(totals_of(*trb.account(cash)), (Totals{105, 105, 117, 97, 222, 202}));
}

TEST_F(PurchasePostings, LineWithoutARateFromAnotherStateTakesTheItemsSaleRate) {
    books.insert("tax_slab", {{"tax_per", 4},
                              {"tax_on", 'R'},
                              {"out_state", 'Y'},
                              {"purchase_ac", books.expense("VAT Purchases Outside")},
                              {"tax_ac", books.expense("VAT Outside")}});
    const int far = books.supplier("Far", {{"city_code", books.city("Surat", {{"out_state", 'Y'}})}});
    // The line states no rate, so the 4 on the item picks the slab, and the supplier's state picks
    // the one for outside purchases. Only the account follows from it: no VAT is posted.
    books.purchase(far, "2025-04-10")
        .line(books.item("Tonic", {{"sl_ic2", 4}}), 1, 100, Vat{0})
        .set("invval", 100)
        .save();

    EXPECT_EQ(balances(), (Balances{{"Far", -100}, {"VAT Purchases Outside", 100}}));
}

TEST_F(PurchasePostings, FreeGoodsWithoutADealAreChargedInFull) {
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 11, 100)
        .set_line("free", "10")
        .set_line("deal", "")
        .set("invval", 1100)
        .save();
    // All 11 units are charged, whereas `.deal(10, 1)` in the first test charges 11 as 10.
    EXPECT_EQ(balances(), (Balances{{"Veda", -1100}, {"PURCHASE GST 0%", 1100}}));
}

TEST_F(PurchasePostings, SideBTakesOnlyTheLinesThatHaveTheirCopy) {
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 70).line("Iron", 1, 9).set("invval", 79).save();
    // Removes the side B copy of the Iron line, the last one saved. The bill's header still states
    // 79.
    run("DELETE FROM bpurch1 WHERE p_rec_no = (SELECT MAX(p_rec_no) FROM purch1)");

    // `trial_balance()` reads `side` when it is called, so it has to be set before `balances()`.
    // The 9 without a line then falls to the difference.
    side = Side::B;
    EXPECT_EQ(balances(), (Balances{{"Veda", -79}, {"PURCHASE GST 0%", 70}, {"PURCHASE DIFFERENCE", 9}}));
}

} // namespace
} // namespace posting
