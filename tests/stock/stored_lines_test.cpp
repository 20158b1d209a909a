/*
 * Stores purchases and side rows in a test company and checks what the valuation functions read
 * back from them. A bill goes in through the sample books, save() gives its key and those of its
 * lines, and the functions look the figures up in the database. A column that save() fills
 * differently therefore shows up here as a wrong figure. The first tests deal with the cost of
 * single lines, the later ones with schemes and with the taxable amounts of a whole purchase.
 */
#include "stock/stock_fixture.h"
#include "stock/valuation/purchase_taxable.h"
#include "stock/valuation/stored_lines.h"

namespace stock {
namespace {

using samples::Gst;
using testing::ElementsAre;
using StoredLines = StockFixture;

TEST_F(StoredLines, CostTakesTheCashDiscountOfThePurchaseOrOfTheCarriedRow) {
    const int bought =
        books.purchase(supplier, "2025-05-01").line(zinc, 10, 100).set("cash_dis", 2).save().lines[0];
    // Both vat_eff rows point to the same line and differ in data_type: the P row's 50 enters the
    // cost, the S row's 500 must be passed over.
    books.insert("vat_eff", {{"data_type", 'S'}, {"sorc_rec", bought}, {"amount", 500}});
    books.insert("vat_eff", {{"data_type", 'P'}, {"sorc_rec", bought}, {"amount", 50}});
    books.insert("stk_eff", {{"p_rec_no", bought}, {"amount", 7}});
    const int carried = books.insert("purch1", {{"item_code", zinc}, {"quantity", 10}, {"pur_price", 1000}});
    books.insert("l_y_stk", {{"t_p_rec_no", carried}, {"cash_dis", 5}});

    // 1,000 less 2% is 980, and with the 50 it is 1,030, so 103 over 10 units. The 7 of stk_eff is
    // not in it; gst_extra_cost gives that apart. The carried row takes its 5% from the l_y_stk
    // row that names it: 950 / 10 = 95.
    EXPECT_EQ(chk_p_cost(company.db(), bought).flat_rate, 103);
    EXPECT_EQ(chk_p_cost(company.db(), carried).flat_rate, 95);
    EXPECT_EQ(gst_extra_cost(company.db(), bought), 7);
}

/// The sample books cost a bought line as the purchase window does. 10 at 100 with VAT 5%: VAT on the printed
/// price stays in the cost (1,000 + 50), VAT on the rate does not (1,000); with the tax in the rate, 1,000
/// holds 47.62 of VAT, which is taken back only where it is on the rate (952.38).
TEST_F(StoredLines, SampleBooksCostABoughtLineAsItsCostIsWorkedOut) {
    struct Case {
        char vat_on;
        bool tax_in_rate;
        Decimal flat_rate;
    };
    for (const Case& c : {Case{'M', false, Decimal(105)}, Case{'R', false, Decimal(100)},
                          Case{'M', true, Decimal(100)}, Case{'R', true, Decimal("95.238")}}) {
        SCOPED_TRACE(std::string(1, c.vat_on) + (c.tax_in_rate ? " in rate" : ""));
        samples::Entry bought = books.purchase(supplier, "2025-05-01").line(zinc, 10, 100, samples::Vat{5});
        bought.set_line("vat_on", c.vat_on);
        if (c.tax_in_rate)
            bought.tax_in_rate();
        const int line = bought.save().lines[0];
        // The rate that the sample books stored and the one worked out again from the line must
        // both match; checking one alone would let the two drift apart.
        EXPECT_EQ(company.db().value<Decimal>("SELECT flat_rate FROM purch1 WHERE p_rec_no = ?", {line}),
                  c.flat_rate);
        EXPECT_EQ(chk_p_cost(company.db(), line).flat_rate, c.flat_rate);
    }
}

/// A bought line's CST percent charges its CST by the bill's calculation code, and the sample books keep it
/// in the cost, as the cost rule works it out from the stored line. 10 at 100 with VAT 5%, 10% off (100) and
/// CST 2%: under A or none the CST is 2% of the 1,000 before any discount (20), under B and D 2% of what the
/// percent and the amount off leave. A: 900 + 20 = 920; none with 50 off: 850 + 20 = 870; B with 50 off:
/// 850 + 17 = 867; D: 900 + 18 = 918; B at 4% with the VAT on the printed price: 900 + 36 + 45 of VAT
/// (5% of 900) = 981; each over 10 units.
TEST_F(StoredLines, SampleBooksKeepTheCstOfALinesPercentInItsCost) {
    struct Case {
        char calcode;
        int off, percent;
        char vat_on;
        Decimal cst_amt, flat_rate;
    };
    for (const Case& c :
         {Case{'A', 0, 2, 'R', Decimal(20), Decimal(92)}, Case{' ', 50, 2, 'R', Decimal(20), Decimal(87)},
          Case{'B', 50, 2, 'R', Decimal(17), Decimal("86.7")},
          Case{'D', 0, 2, 'R', Decimal(18), Decimal("91.8")},
          Case{'B', 0, 4, 'M', Decimal(36), Decimal("98.1")}}) {
        SCOPED_TRACE(std::string(1, c.calcode) + " " + std::to_string(c.off) + " " + c.vat_on);
        samples::Entry bought = books.purchase(supplier, "2025-05-01")
                                    .calcode(c.calcode)
                                    .line(zinc, 10, 100, samples::Vat{5})
                                    .discount(10)
                                    .discount_amount(c.off)
                                    .cst_percent(c.percent);
        bought.set_line("vat_on", c.vat_on);
        const int line = bought.save().lines[0];
        // The three columns are compared as text, so their scale counts too: the first case must
        // read 2.00 20.00 92.0000000.
        EXPECT_EQ(company.db()
                      .value<QString>("SELECT CONCAT_WS(' ', cst, cst_amt, flat_rate) FROM purch1 "
                                      "WHERE p_rec_no = ?",
                                      {line})
                      .toStdString(),
                  Decimal(c.percent).text(2).toStdString() + " " + c.cst_amt.text(2).toStdString() + " " +
                      c.flat_rate.text(7).toStdString());
        const PurchaseCost cost = chk_p_cost(company.db(), line);
        EXPECT_EQ(cost.flat_rate, c.flat_rate);
        EXPECT_EQ(cost.cst_amt, c.cst_amt);
    }
}

TEST_F(StoredLines, ReturnAndOrderLinesLendNoSchemeToASaleLine) {
    // The four amounts differ, so the result tells which row was read: 1 or 2 would be a return's
    // or an order's, and 70 or 73 a sum over several rows.
    for (const auto& [source, amount] : {std::pair{"R", 1}, {"O", 2}, {"", 30}, {"S", 40}})
        books.insert("oth_info",
                     {{"ent_type", "SLSC"}, {"src_type", source}, {"src_rec_no", 7}, {"on_amt", amount}});

    EXPECT_EQ(sale_scheme(company.db(), 7), 30);
    EXPECT_EQ(sale_schemes(company.db()).at(7), 30);
}

TEST_F(StoredLines, ItemPurchaseIsSpreadOverTheRates) {
    const int freight = books.expense("Freight");
    // The second line is taxed before its discount (code A): 30 + 30 is 12% of 500, not of 450.
    // The 28% line has a rate that the call below does not ask for, and the last line goes back to
    // the supplier.
    const auto bill = books.purchase(supplier, "2025-05-01")
                          .line(zinc, 10, 100, Gst{18})
                          .discount(10)
                          .line(zinc, 10, 50, Gst{12})
                          .discount(10)
                          .set_line("calcode", 'A')
                          .set_line("vat_amt", 30)
                          .set_line("cst_amt", 30)
                          .set_line("oth_chr_am", "4")
                          .line(zinc, 1, 100, Gst{28})
                          .line(zinc, 1, 100, Gst{18})
                          .returned()
                          .charge(freight, 200, Gst{18})
                          .charge(freight, -50, Gst{12})
                          .set("cs_dis_amt", 5)
                          .save();

    const PurchaseTaxable spread = get_pur_taxable(company.year(), {12, 18}, bill.key);
    // At 12%, the second line's 500 less the charge of 50 is 450, with tax of 30 − 3 = 27 on each
    // side. At 18%, 900 plus 200 of freight less the returned 100 is 1,000, with tax of 81 + 18 −
    // 9 = 90. The 28% line gets no entry.
    EXPECT_THAT(spread.by_rate,
                ElementsAre(RateFigures{450, 450, 27, 27, 0}, RateFigures{1000, 1000, 90, 90, 0}));
    // prd_amt is 1,000 + 500 + 100, without the returned line. Of the discounts of 100 + 50 + 5,
    // eff_disc holds those that did not lower the taxable amount: the 50 under code A and the
    // bill's 5.
    EXPECT_EQ(std::tie(spread.prd_amt, spread.disc_amt, spread.eff_disc), std::tuple(1600, 155, 55));
    // Unlike the figures by rate, this sum includes the 14 of the 28% line and does not take off
    // the returned line's 9.
    EXPECT_EQ(spread.sgst_amt, 81 + 30 + 14 + 18 - 3);

    PurchaseStatementTotals totals;
    totals.add(spread);
    // Taxable and CGST add up the rates asked for (450 + 1,000 and 27 + 90), so the 28% line is
    // absent from them, while invval is the whole bill.
    EXPECT_EQ(std::tie(totals.taxable, totals.cgst_amt, totals.cess_amt, totals.invval),
              std::tuple(1450, 117, 4, bill.total));
}

TEST_F(StoredLines, TaxedFreeGoodsOfAnotherState) {
    const auto bill = books.purchase(supplier, "2025-05-01")
                          .out_of_state()
                          .line(zinc, 10, 100, Gst{18})
                          .free(2)
                          .set_line("tax_o_free", 'Y')
                          .set_line("igst_amt", 216)
                          .set_line("vat_amt", 1)
                          .save();

    // Twelve units are taxed and ten paid for, hence 1,200 beside 1,000, and 216 is 18% of 1,200.
    // The vat_amt of 1 on the line must not come through on a bill from another state.
    EXPECT_THAT(get_pur_taxable(company.year(), {18}, bill.key).by_rate,
                ElementsAre(RateFigures{1200, 1000, 0, 0, 216}));
}

TEST_F(StoredLines, PurchaseEnteredAsPostingsIsReadFromItsVoucher) {
    const auto account = [&](const std::string& column) {
        return company.db().value<int>("SELECT " + column +
                                       " FROM tax_slab WHERE tax_per = 18 AND is_gst = 'Y'");
    };
    const auto voucher = books.voucher("2025-05-01")
                             .debit(account("scgst_pur"), 1000)
                             .debit(account("i_sgst"), 90)
                             .debit(account("i_cgst"), 90)
                             .debit(books.control_account("sl_rnd_ac"), 1)
                             .credit(supplier, 1181)
                             .save();
    // This purchase has no lines of its own; vno leads to the voucher. Its debits of 1,000 + 90 +
    // 90 + 1 equal the supplier's credit of 1,181, which comes back as invval, and the rounding
    // keeps the side it was posted on.
    const int pno =
        books.insert("purchase", {{"cntrl_box", 'Y'}, {"vno", voucher.key}, {"ledcode", supplier}});

    const PurchaseTaxable spread = get_pur_taxable(company.year(), {18}, pno);
    EXPECT_THAT(spread.by_rate, ElementsAre(RateFigures{1000, 1000, 90, 90, 0}));
    EXPECT_EQ(std::tie(spread.invval, spread.rnd_amt, spread.rnd_cr_dr), std::tuple(1181, 1, 'D'));
}

} // namespace
} // namespace stock
