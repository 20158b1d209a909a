#include "posting/posted_books.h"
#include "posting/return_postings.h"
#include "posting/returns.h"

namespace posting {
namespace {

using ReturnPostings = PostedBooks;

TEST_F(ReturnPostings, SaleReturnReversesTaxDiscountSchemeAndTcs) {
    books.sale_return(asha, "2025-04-10")
        .calcode('A')
        .line("Zinc", 2, 100, Gst{18})
        .discount(10)
        .scheme(5)
        .tcs(0.60_d)
        .rounded()
        .save();

    EXPECT_EQ(balances(), (Balances{{"Asha", -212},
                                    {"SALES RETURN", 200},
                                    {"OUTPUT SGST 9%", 18},
                                    {"OUTPUT CGST 9%", 18},
                                    {"DISCOUNT ALLOWED", -20},
                                    {"SCHEME ALLOWED", -5},
                                    {"TCS PAYABLE", 0.60_d},
                                    {"ROUND OFF", 0.40_d}}));
}

// 15 loose units back at 41.02 a strip of 12 are worth 51.275, which is 51.28 to the paisa; the rate of one
// unit, cut to a few places first, would make it 51.27.
TEST_F(ReturnPostings, ALooseUnitReturnIsWorthItsUnitsAtTheRateOfTheirStrip) {
    books.sale_return(asha, "2025-04-10")
        .retail()
        .line(books.item("Strip", {{"boxsize", 12}}), 15, 41.02_d, Gst{12})
        .save();
    EXPECT_EQ(balances(), (Balances{{"Asha", -57.44_d},
                                    {"SALES RETURN", 51.28_d},
                                    {"OUTPUT SGST 6%", 3.08_d},
                                    {"OUTPUT CGST 6%", 3.08_d}}));
}

// 6 loose units back from a strip of 12 at 400.03 with IGST 12% in the rate are worth 200.015, 200.02 to the
// paisa, of which 21.43 is tax (200.02 x 12 / 112 = 21.4307) and 178.59 goods. A unit's rate less its tax,
// 33.335833333 - 3.571666667, cut to nine places and taken six times, came to 178.584999998, so 178.58.
TEST_F(ReturnPostings, LooseUnitsAtARateWithTaxAreWorthTheirShareOfTheStripLessTheTax) {
    const samples::Saved saved = books.sale_return(asha, "2025-04-10")
                                     .retail()
                                     .tax_in_rate()
                                     .out_of_state()
                                     .line(books.item("Strip", {{"boxsize", 12}}), 6, 400.03_d, Gst{12})
                                     .save();
    EXPECT_EQ(saved.total, 200.02_d);
    EXPECT_EQ(balances(),
              (Balances{{"Asha", -200.02_d}, {"SALES RETURN", 178.59_d}, {"OUTPUT IGST 12%", 21.43_d}}));
}

// At a rate with GST 12% in it, a return credits the customer what the line comes to at that rate, and the
// goods take that less the tax the line states, whatever the rate is the price of:
// - 7 packs at 100.29 a case of 6 come to 117.005, so 117.01, with tax 6.27 + 6.27 (117.01 x 6 / 112 =
//   6.268): goods 104.47. The rate less the tax of a pack, cut to nine places, made them 104.46;
// - 12 packs at 100.05 on a deal of 10 + 1 come to 1,200.60 x 10 / 11 = 1,091.45, tax 58.47 + 58.47
//   (1,091.45 x 6 / 112 = 58.4705): goods 974.51. The pack's rate less its tax made them 974.52;
// - 10 loose units of a box of 10 at 110 on a deal of 10 + 1 come to 100, tax 5.36 + 5.36: goods 89.28.
//   Taking the deal's share of the tax as well made them 90.25, and the customer was credited 100.97.
TEST_F(ReturnPostings, GoodsAtARateWithTaxAreCreditedAtWhatTheReturnStates) {
    const int bina = books.customer("Bina");
    const int chitra = books.customer("Chitra");
    run("UPDATE led_dbf SET tallyname = LOWER(ledname)");
    books.sale_return(asha, "2025-04-10")
        .tax_in_rate()
        .line(books.item("Syrup", {{"casesize", "6"}}), 7, 100.29_d, Gst{12})
        .set_line("rate_of", "C")
        .set_line("vat_amt", 6.27_d)
        .set_line("cst_amt", "6.27")
        .set_line("prd_amt", "104.47")
        .set("amount", 117.01_d)
        .save();
    const samples::Saved on_a_deal = books.sale_return(bina, "2025-04-10")
                                         .tax_in_rate()
                                         .line("Zinc", 12, 100.05_d, Gst{12})
                                         .deal(10, 1)
                                         .save();
    const samples::Saved loose_on_a_deal = books.sale_return(chitra, "2025-04-10")
                                               .retail()
                                               .tax_in_rate()
                                               .line(books.item("Strip", {{"boxsize", 10}}), 10, 110, Gst{12})
                                               .deal(10, 1)
                                               .save();
    EXPECT_EQ(on_a_deal.total, 1091.45_d);
    EXPECT_EQ(loose_on_a_deal.total, 100);

    EXPECT_EQ(balances(), (Balances{{"Asha", -117.01_d},
                                    {"Bina", -1091.45_d},
                                    {"Chitra", -100},
                                    {"SALES RETURN", 104.47_d + 974.51_d + 89.28_d},
                                    {"OUTPUT SGST 6%", 6.27_d + 58.47_d + 5.36_d},
                                    {"OUTPUT CGST 6%", 6.27_d + 58.47_d + 5.36_d}}));
    std::map<std::string, Decimal> exported;
    for (const ExportRow& row : export_returns(company.year(), Scope::whole(company.year())).tvch)
        exported[row.ledname.toStdString()] += row.dr_amt - row.cr_amt;
    EXPECT_EQ(exported["asha"], -117.01_d);
    EXPECT_EQ(exported["bina"], -1091.45_d);
    EXPECT_EQ(exported["chitra"], -100);
    EXPECT_EQ(exported["sales return"], 1168.26_d);
}

// Goods sent back at a rate with tax in it: 1 at 112 with GST 12% within is 100 of goods and 6 + 6 of tax,
// and 1 at 105 with VAT 5% within is 100 and 5. The goods leave the purchase return account at 100 each, and
// nothing is left to the round-off. Valued at the rate with the tax, they took 112 and 105, and the round-off
// took the tax back: 12 and 5.
TEST_F(ReturnPostings, GoodsSentBackAtARateWithTaxLeaveTheirAccountWithoutIt) {
    add_vat_rate(5);
    books.purchase_return(veda, "2025-04-10").tax_in_rate().line("Zinc", 1, 112, Gst{12}).save();
    books.purchase_return(veda, "2025-04-11").tax_in_rate().line("Zinc", 1, 105, Vat{5}).save();
    EXPECT_EQ(balances(), (Balances{{"Veda", 217},
                                    {"PURCHASE RETURN", -200},
                                    {"INPUT SGST 6%", -6},
                                    {"INPUT CGST 6%", -6},
                                    {"VAT", -5}}));
}

TEST_F(ReturnPostings, EachKindOfReturnHasItsAccount) {
    add_vat_rate(10);
    books.purchase_return(veda, "2025-04-10")
        .line("Zinc", 1, 100.30_d, Gst{18})
        .out_of_state()
        .rounded()
        .save();
    books.damage_return(veda, "2025-04-10").line("Zinc", 1, 50, Vat{10}).save();
    books.customer_breakage(asha, "2025-04-10").line("Zinc", 1, 20, Vat{10}).save();
    books.return_beside({}, asha, "2025-04-10").line("Zinc", 1, 7).save();

    EXPECT_EQ(balances(), (Balances{{"Veda", 173},
                                    {"PURCHASE RETURN", -100.30_d},
                                    {"INPUT IGST 18%", -18.05_d},
                                    {"ROUND OFF", 0.35_d},
                                    {"BREAKAGE & EXPIRY", -30},
                                    {"VAT", -5},
                                    {"VAT Rate", 2},
                                    {"Asha", -29},
                                    {"SALES RETURN", 7}}));
}

TEST_F(ReturnPostings, OnlyReturnsCreditedInTheYearToThePeriodsEndCountOnTheDayOfTheirCreditNote) {
    const auto sale_return = [&](const char* date) {
        return books.sale_return(asha, date).line("Zinc", 1, 100);
    };
    sale_return("2025-04-10").save();
    sale_return("2025-05-10").set("credit_nt", 0).save();
    sale_return("2025-05-10").set("eff_ac", 'N').save();
    books.cancel(sale_return("2025-05-10").save());
    books.cancel(books.credit_note_to(asha, "2025-05-10", cash).amount(100).save());
    // A note of the year before that the carry brought over, tied to its original, posts nothing here.
    const auto carried = books.credit_note_to(asha, "2025-03-31", cash).amount(100).save();
    books.insert("l_y_file", {{"ent_type", "R1"}, {"l_y_code", 1}, {"curr_rec", carried.key}});
    books.purchase_return(veda, "2025-05-10").line("Zinc", 1, 100).set("cn_date", "").save();
    books.purchase_return(veda, "2025-04-10").line("Zinc", 1, 9).set("cn_date", may.from).save();

    const TrialBalance trb = trial_balance(may);
    EXPECT_EQ(balances_of(trb),
              (Balances{{"Asha", -100}, {"SALES RETURN", 100}, {"Veda", 9}, {"PURCHASE RETURN", -9}}));
    // Entered in April, the return to Veda is credited on the first day of May.
    EXPECT_EQ(totals_of(*trb.account(veda)), (Totals{0, 0, 9, 0, 9, 0}));
    EXPECT_EQ(trb.account(asha)->op_cr, 100);
}

TEST_F(ReturnPostings, NoteLinesAddUpWithTheirTaxesNoteByNote) {
    const int rebate = books.expense("Rebate");
    const auto from_veda =
        books.credit_note_from(veda, "2025-04-10", rebate).amount(100, Gst{18}).amount(50, Gst{5}).save();
    const auto to_asha = books.debit_note_to(asha, "2025-04-10", rebate).amount(200, Vat{4}).save();
    books.credit_note_to(asha, "2025-04-11", rebate).amount(30).save();
    // The amounts kept as text count to the paisa, however they were written.
    run("UPDATE return2 SET prd_amt = ' 200.10' WHERE return_no = ?", {to_asha.key});

    const std::map<int, Decimal> all = note_line_totals(company.db(), {});
    const std::map<int, Decimal> ashas =
        note_line_totals(company.db(), db::Where().add("r.ledcode = ?", {asha}));

    EXPECT_EQ(all,
              (std::map<int, Decimal>{{from_veda.key, 100 + 18 + 50 + 2.50_d}, {to_asha.key, 208.10_d}}));
    EXPECT_EQ(ashas, (std::map<int, Decimal>{{to_asha.key, 208.10_d}}));
}

TEST_F(ReturnPostings, NotesTakeTheirSideFromWhoGaveThem) {
    const int rebate = books.expense("Rebate");
    books.credit_note_from(veda, "2025-04-10", rebate).amount(100, Gst{18}).add_less(-5).tcs(1).save();
    books.debit_note_from(veda, "2025-04-10", rebate).amount(30).save();
    books.credit_note_to(asha, "2025-04-10", rebate).amount(1000, Gst{5}).out_of_state().tcs(2).save();
    books.debit_note_to(asha, "2025-04-10", rebate).amount(200, Vat{4}).add_less(3).save();

    EXPECT_EQ(balances(), (Balances{{"Veda", 84},
                                    {"Asha", -841},
                                    {"Rebate", 730},
                                    {"INPUT SGST 9%", -9},
                                    {"INPUT CGST 9%", -9},
                                    {"OUTPUT IGST 5%", 50},
                                    {"VAT", -8},
                                    {"NOTE ADD/LESS", 2},
                                    {"TCS RECEIVABLE", -1},
                                    {"TCS PAYABLE", 2}}));
}

TEST_F(ReturnPostings, ExportWritesAVoucherOfFixedPositions) {
    run("UPDATE led_dbf SET tallyname = LOWER(ledname)");
    books.credit_note_from(veda, "2025-04-08", asha).amount(30).add_less(-1).set("ref_no", "R7").save();
    books.sale_return(asha, "2025-04-10")
        .line("Zinc", 1, 100.40_d, Vat{10})
        .rounded()
        .set("cn_no", 12)
        .save();
    books.purchase_return(veda, "2025-04-11").line("Zinc", 1, 50).set("ref_no", "P2").save();

    QStringList lines;
    for (const ExportRow& row : export_returns(company.year(), Scope::whole(company.year())).tvch)
        lines << QString("%1 %2 %3 %4 %5/%6")
                     .arg(ymd(row.vdate), row.invno, QString::number(row.pos), row.ledname, row.dr_amt.text(),
                          row.cr_amt.text());
    EXPECT_EQ(lines, (QStringList{"20250410 C.N.12 1 asha 0/110", "20250410 C.N.12 2 sales return 100.4/0",
                                  "20250410 C.N.12 5 vat 10.04/0", "20250410 C.N.12 6 round off 0/0.44",
                                  "20250411 Ref.P2 1 veda 50/0", "20250411 Ref.P2 2 purchase return 0/50",
                                  "20250408 Ref.R7 1 veda 29/0", "20250408 Ref.R7 2 asha 0/30",
                                  "20250408 Ref.R7 4 note add/less 1/0"}));
}

TEST_F(ReturnPostings, ANotesVoucherHoldsWhatTheBooksPostForIt) {
    const int rebate = books.expense("Rebate");
    run("UPDATE led_dbf SET tallyname = LOWER(ledname)");
    // Our debit note of 100 whose header also states a tax of 18, which posts nothing, with add/less 2 and
    // TCS 1: Asha owes 103. The company's debit note of a line of 200 at 5% credits Veda 210.
    books.debit_note_to(asha, "2025-04-10", rebate).amount(100).add_less(2).tcs(1).set("tax_amt", 18).save();
    books.debit_note_from(veda, "2025-04-11", rebate).amount(200, Gst{5}).save();

    QStringList lines;
    std::map<int, Decimal> unbalanced;
    for (const ExportRow& row : export_returns(company.year(), Scope::whole(company.year())).tvch) {
        lines << QString("%1 %2 %3/%4")
                     .arg(QString::number(row.pos), row.ledname, row.dr_amt.text(), row.cr_amt.text());
        unbalanced[row.order_no] += row.dr_amt - row.cr_amt;
    }
    EXPECT_EQ(lines, (QStringList{"1 asha 103/0", "2 rebate 0/100", "4 note add/less 0/2",
                                  "5 tcs payable 0/1", "1 veda 0/210", "2 rebate 200/0",
                                  "3 input sgst 2.5% 5/0", "3 input cgst 2.5% 5/0"}));
    for (const auto& [note, left] : unbalanced)
        EXPECT_EQ(left, 0) << "the voucher of note " << note << " balances";
}

// A return's export voucher holds what the trial balance posts for it, each row at its place: for a return
// from a customer 1 the party, 2 the goods, 3 the discount, 4 the scheme, 5 the taxes, 6 the rounding, 7 the
// TCS; for one to a supplier 1 the party, 2 the goods, 3 the discount, 4 the taxes, 5 the rounding, 6 the
// TCS.
TEST_F(ReturnPostings, AReturnsVoucherHoldsWhatTheBooksPostForIt) {
    run("UPDATE led_dbf SET tallyname = LOWER(ledname)");
    const auto lineless = [&](const char* kind, int party, Decimal amount, Decimal tcs) {
        const int number = books.insert("return1", {{"date", ""}});
        run("UPDATE return1 SET ledcode = ?, salepur = ?, credit_nt = 1, eff_ac = 'Y', date = '20250412', "
            "cn_date = '20250412', amount = ?, tcs_amt = ? WHERE return_no = ?",
            {party, kind, amount, tcs, number});
        return number;
    };
    const auto cancelled = [&](const samples::Saved& saved) {
        books.cancel(saved);
        return saved.key;
    };
    struct Case {
        const char* name;
        int return_no;
        QStringList voucher;
    };
    const Case cases[] = {
        // 100 with TCS 0.60: the party is credited 100.60, and the TCS account takes the 0.60 back.
        {"TCS",
         books.sale_return(asha, "2025-04-10").line("Zinc", 1, 100).tcs(0.60_d).save().key,
         {"1 asha 0/100.6", "2 sales return 100/0", "7 tcs payable 0.6/0"}},
        // 100 at 18% from outside the state: IGST 18 goes back to its output account.
        {"IGST",
         books.sale_return(asha, "2025-04-10").line("Zinc", 1, 100, Gst{18}).out_of_state().save().key,
         {"1 asha 0/118", "2 sales return 100/0", "5 output igst 18% 18/0"}},
        // To a supplier, 200 at 5% from outside the state: IGST 10 leaves the input account.
        {"IGST to a supplier",
         books.purchase_return(veda, "2025-04-10").line("Zinc", 1, 200, Gst{5}).out_of_state().save().key,
         {"1 veda 210/0", "2 purchase return 0/200", "4 input igst 5% 0/10"}},
        // A return stating 25 with no lines, TCS 0.25 within it.
        {"no lines",
         lineless("S", asha, 25, 0.25_d),
         {"1 asha 0/25", "2 sales return 24.75/0", "7 tcs payable 0.25/0"}},
        // To a supplier, a return stating 45 with no lines, TCS 0.45 within it: the goods are the rest.
        {"no lines to a supplier",
         lineless("P", veda, 45, 0.45_d),
         {"1 veda 45/0", "2 purchase return 0/44.55", "6 tcs receivable 0/0.45"}},
        // To a supplier, 100 with TCS 0.60, rounded: 100.60 comes to 101, of which 0.40 is rounding.
        {"TCS to a supplier",
         books.purchase_return(veda, "2025-04-10").line("Zinc", 1, 100).tcs(0.60_d).rounded().save().key,
         {"1 veda 101/0", "2 purchase return 0/100", "5 round off 0/0.4", "6 tcs receivable 0/0.6"}},
        {"cancelled", cancelled(books.sale_return(asha, "2025-04-10").line("Zinc", 1, 40).save()), {}},
        // 2 x 100 at 18%, 10% discount and a scheme of 5 carried to their accounts, TCS 0.60: 200 + 36 - 20 -
        // 5 + 0.60 = 211.60, rounded to 212.
        {"with discount",
         books.sale_return(asha, "2025-04-10")
             .calcode('A')
             .line("Zinc", 2, 100, Gst{18})
             .discount(10)
             .scheme(5)
             .tcs(0.60_d)
             .rounded()
             .save()
             .key,
         {"1 asha 0/212", "2 sales return 200/0", "3 discount allowed 0/20", "4 scheme allowed 0/5",
          "5 output sgst 9% 18/0", "5 output cgst 9% 18/0", "6 round off 0.4/0", "7 tcs payable 0.6/0"}},
    };

    std::map<int, QStringList> vouchers;
    std::map<int, Decimal> unbalanced;
    std::map<std::string, Decimal> exported;
    for (const ExportRow& row : export_returns(company.year(), Scope::whole(company.year())).tvch) {
        vouchers[row.order_no] << QString("%1 %2 %3/%4")
                                      .arg(QString::number(row.pos), row.ledname, row.dr_amt.text(),
                                           row.cr_amt.text());
        unbalanced[row.order_no] += row.dr_amt - row.cr_amt;
        exported[row.ledname.toStdString()] += row.dr_amt - row.cr_amt;
    }
    for (const Case& test : cases) {
        EXPECT_EQ(vouchers[test.return_no], test.voucher) << test.name;
        EXPECT_EQ(unbalanced[test.return_no], 0) << test.name << " balances";
    }
    Balances posted;
    for (const auto& [account, balance] : balances())
        posted[QString::fromStdString(account).toLower().toStdString()] = balance;
    std::erase_if(exported, [](const auto& account) { return account.second == 0; });
    EXPECT_EQ(exported, posted);
}

TEST_F(ReturnPostings, VatOfASaleReturnGoesBackToTheAccountOfItsRate) {
    // 4%: a rate on the rate itself with its own VAT account; 5%: one without an account of its own;
    // 6%: only a rate on the retail price, which a returned line does not take.
    const auto slab = [&](Decimal rate, char tax_on, int tax_ac) {
        books.insert("tax_slab", {{"tax_per", rate}, {"tax_on", tax_on}, {"tax_ac", tax_ac}});
    };
    slab(4, 'R', books.expense("VAT 4%"));
    slab(5, 'R', 0);
    slab(6, 'M', books.expense("VAT 6% On MRP"));
    books.sale_return(asha, "2025-04-10")
        .line("Zinc", 1, 100, Vat{4})
        .line("Zinc", 1, 100, Vat{5})
        .line("Zinc", 1, 100, Vat{6})
        .save();

    EXPECT_EQ(balances(), (Balances{{"Asha", -315}, {"SALES RETURN", 300}, {"VAT 4%", 4}, {"VAT", 11}}));
}

} // namespace
} // namespace posting
