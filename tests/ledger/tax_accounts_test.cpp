#include "ledger/built_ledgers.h"

namespace ledger {
namespace {

using TaxAccounts = BuiltLedgers;

TEST_F(TaxAccounts, OutputTaxStandsByDayWithTheBillsWholeGstUnderIt) {
    for (const char* number : {"A/5", "A/9", "B/3", ""})
        sale(asha, "2025-04-10", 100, Gst{12}).set("bill_no", number).save();
    sale(asha, "2025-04-10", 100, Gst{18}).set("bill_no", "A/11").save();
    sale(asha, "2025-04-10", 100, Gst{12}).set("bill_no", "20").out_of_state().save();
    sale(asha, "2025-04-10", 900, Gst{12}).set("sale_type", 'C').save();
    books.sale_return(asha, "2025-04-10").line("Zinc", 1, 50, Gst{12}).line("Zinc", 1, 100, Gst{5}).save();
    books.debit_note_to(cash, "2025-04-11", bank).amount(200, Gst{12}).save();

    const Lines half{"10/04 Asha [C.N.] Dr 3.00 R1",
                     "   C.N.1",
                     "10/04 CGST Output Tax [Sale] Cr 24.00",
                     "  Sale Bill A/5-9 Rs.24.00",
                     "  Sale Bill B/3 Rs.12.00",
                     "  Sale Bill C/4 Rs.12.00",
                     "11/04 S.R.D.N.1 [D.N.] Cr 12.00 R2"};
    EXPECT_EQ(rows("OUTPUT CGST 6%"), half);
    EXPECT_EQ(rows("OUTPUT IGST 12%"),
              (Lines{"10/04 IGST Output Tax [Sale] Cr 12.00", "  Sale Bill 20 Rs.12.00"}));
    EXPECT_EQ(rows(GstLedger::All),
              (Lines{"10/04 Asha [C.N.] Dr 5.50 R1", "10/04 Asha [C.N.] Dr 5.50 R1", "   C.N.1",
                     "10/04 SGST Output Tax [Sale] Cr 33.00", "10/04 CGST Output Tax [Sale] Cr 33.00",
                     "10/04 IGST Output Tax [Sale] Cr 12.00", "  Sale Bill A/5-11 Rs.42.00",
                     "  Sale Bill B/3 Rs.12.00", "  Sale Bill C/4 Rs.12.00", "  Sale Bill 20 Rs.12.00",
                     "11/04 S.R.D.N.1 [D.N.] Cr 12.00 R2", "11/04 S.R.D.N.1 [D.N.] Cr 12.00 R2"}));

    // A bill that is not marked as within the state counts in its rate's account only.
    run("UPDATE c_order SET out_state = '' WHERE bill_no = 'B/3'");
    EXPECT_EQ(rows("OUTPUT CGST 6%"), half);
    EXPECT_EQ(rows(GstLedger::SgstOutput).at(2), "10/04 SGST Output Tax [Sale] Cr 27.00");
}

TEST_F(TaxAccounts, InputTaxStandsByPurchaseAndNote) {
    purchase("2025-04-10", 100, Gst{18})
        .line("Zinc", 1, 200, Gst{5})
        .set("invsedt", day("2025-03-28"))
        .save();
    purchase("2025-04-11", 70).save();
    books
        .purchase(books.supplier("Far", {{"city_code", books.city("Goa", {{"out_state", 'Y'}})}}),
                  "2025-04-12")
        .line("Zinc", 1, 100, Gst{18})
        .save();
    books.credit_note_from(veda, "2025-04-13", bank).amount(100, Gst{18}).save();
    books.purchase_return(veda, "2025-04-14").line("Zinc", 1, 100, Gst{18}).set("credit_nt", 0).save();

    EXPECT_EQ(rows("INPUT CGST 9%"), (Lines{"10/04 Pur.Inv No. P1 [Pur.] Dr 9.00 P1",
                                            "13/04 Veda [C.N.] Cr 9.00 R1", "  = Doc.No.1"}));
    EXPECT_EQ(rows(GstLedger::IgstInput), (Lines{"12/04 Pur.Inv No. P3 [Pur.] Dr 18.00 P3"}));
    EXPECT_EQ(rows(GstLedger::All),
              (Lines{"10/04 Pur.Inv No. P1 [Pur.] Dr 28.00 P1", "11/04 Pur.Inv No. P2 [Pur.] nil P2",
                     "12/04 Pur.Inv No. P3 [Pur.] Dr 18.00 P3", "13/04 Veda [C.N.] Cr 9.00 R1",
                     "  = Doc.No.1", "13/04 Veda [C.N.] Cr 9.00 R1"}));
    EXPECT_EQ(rows("PURCHASE GST 18%"),
              (Lines{"10/04 Veda [Pur.] Dr 100.00 P1", "  Inv.No.P1 dt.28/03/2025"}));
}

TEST_F(TaxAccounts, AnAccountOfSeveralRatesIsGatheredOnce) {
    const int sgst = code_of("OUTPUT SGST 6%");
    run("UPDATE tax_slab SET o_sgst = ?", {sgst});
    books.opening_balance(sgst, -40);
    sale(asha, "2025-04-10", 100, Gst{12}).line("Zinc", 1, 100, Gst{18}).save();
    books.voucher("2025-04-10").debit(sgst, 40).credit(bank, 40).save();

    EXPECT_EQ(rows(sgst), (Lines{"10/04 Bank [Jrnl] Dr 40.00 V2", "10/04 SGST Output Tax [Sale] Cr 15.00",
                                 "  Sale Bill 1 Rs.30.00"}));
    EXPECT_EQ(rows(GstLedger::SgstOutput),
              (Lines{"10/04 SGST Output Tax [Sale] Cr 15.00", "  Sale Bill 1 Rs.30.00",
                     "10/04 Bank [Jrnl] Dr 40.00 V2"}));
    EXPECT_EQ(build_ledger(company.year(), GstLedger::All).closing_balance(), -30);
}

TEST_F(TaxAccounts, ALineReturnedOnABillStaysWithTheBillWhateverDateAndPartyItWasGiven) {
    run("UPDATE ask_field SET sale_ac_style = 1");
    const auto bill = sale(asha, "2025-04-02", 100, Gst{12}).line("Zinc", 1, 20, Gst{12}).returned().save();
    run("UPDATE return1 SET date = '20250420', ledcode = ? WHERE return_no = ?", {veda, bill.kept_return});

    // 100 less 20 taxable, and 6% of each half.
    EXPECT_EQ(rows("SALES GST 12%"), (Lines{"02/04 Asha [Sale] Cr 80.00 S1", "  Sale Bill No. 1"}));
    EXPECT_EQ(rows("OUTPUT SGST 6%"),
              (Lines{"02/04 SGST Output Tax [Sale] Cr 4.80", "  Sale Bill 1 Rs.9.60"}));
    EXPECT_EQ(rows(asha), (Lines{"02/04 Sale Bill No. 1 [Sale] Dr 89.60 S1"}));
}

TEST_F(TaxAccounts, ReverseChargeIsPayableAndClaimedThroughItsOwnAccount) {
    const int entry = books.insert("rev_charge", {{"bdate", day("2025-04-10")}, {"invno", "RC1"}});
    for (const char claimed : {'Y', 'N'})
        books.insert("rev_charge1", {{"idrc", entry},
                                     {"gst", 18},
                                     {"sgst_amt", 9},
                                     {"cgst_amt", 9},
                                     {"yes_rcm", 'Y'},
                                     {"input_claim", claimed}});

    EXPECT_EQ(rows("GST ON REVERSE CHARGE"),
              (Lines{"10/04 OUTPUT SGST 9% [Jrnl] Dr 18.00", "10/04 OUTPUT CGST 9% [Jrnl] Dr 18.00",
                     "  Invoice No.RC1", "10/04 INPUT SGST 9% [Jrnl] Cr 9.00",
                     "10/04 INPUT CGST 9% [Jrnl] Cr 9.00", "  Invoice No.RC1"}));
    EXPECT_EQ(rows("OUTPUT CGST 9%"), Lines(2, "10/04 GST ON REVERSE CHARGE [Jrnl] Cr 9.00"));
    EXPECT_EQ(rows("INPUT SGST 9%"), (Lines{"10/04 GST ON REVERSE CHARGE [Jrnl] Dr 9.00"}));
    EXPECT_EQ(rows("INPUT SGST 6%"), Lines{});
    EXPECT_EQ(build_ledger(company.year(), GstLedger::All).closing_balance(), 18 - 36);
}

TEST_F(TaxAccounts, AVatAccountHoldsBothSidesOfItsRate) {
    const int vat = books.expense("VAT 5");
    const int sales = books.expense("Sales 5");
    const int purchases = books.expense("Purchases 5");
    books.insert(
        "tax_slab",
        {{"tax_per", 5}, {"tax_on", 'R'}, {"tax_ac", vat}, {"sale_ac", sales}, {"purchase_ac", purchases}});
    books.purchase(veda, "2025-04-10").line("Zinc", 10, 80, Vat{5}).line("Zinc", 1, 100, Vat{12}).save();
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 100, Vat{5})
        .set_line("vat_amt", 0)
        .set("bill_no", "Z/1")
        .save();
    for (const char* number : {"AB/2", "A/5", ""})
        books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Vat{5}).set("bill_no", number).save();
    books.sale_return(cash, "2025-04-11").line("Zinc", 1, 20, Vat{5}).save();
    books.purchase_return(veda, "2025-04-12").line("Zinc", 1, 80, Vat{5}).save();
    books.debit_note_from(veda, "2025-04-13", bank).amount(100, Vat{5}).amount(100, Vat{12}).save();
    books.debit_note_to(asha, "2025-04-14", bank).amount(100, Vat{5}).amount(100, Vat{12}).save();

    // A return to a supplier gives its VAT back to the company's VAT account, and a note shows each rate's
    // tax in that rate's account, as the trial balance posts them.
    EXPECT_EQ(rows(vat),
              (Lines{"10/04 Pur.Inv No. P1 [Pur.] Dr 40.00 P1", "10/04 Sale VAT [Sale] Cr 15.00",
                     "  Sale Bill Z/1 Rs.0.00", "  Sale Bill AB/2-5 Rs.10.00", "  Sale Bill C/4 Rs.5.00",
                     "11/04 S.R. C.N.1 [Pymt] Dr 1.00 R1", "13/04 Veda [Pymt] Dr 5.00 R3", "  Ref.No. 1",
                     "14/04 Asha [Rcpt] Cr 5.00 R4", "  Ref.No. 1"}));
    EXPECT_EQ(built({vat}).closing_balance(), 40 - 15 + 1 + 5 - 5);
    EXPECT_EQ(trial_balance_of(vat), 40 - 15 + 1 + 5 - 5);
    // The 12% rate has no row: its purchase of 12, the return's 4 and the notes' 12 each.
    const int company_vat = books.control_account("vat_ac");
    EXPECT_EQ(built({company_vat}).closing_balance(), 12 - 4 + 12 - 12);
    EXPECT_EQ(trial_balance_of(company_vat), 12 - 4 + 12 - 12);
    EXPECT_EQ(built({sales}).closing_balance(), -400);
    EXPECT_EQ(built({purchases}).closing_balance(), 800);
}

TEST_F(TaxAccounts, AVatRateWithoutAnAccountOfItsOwnLeavesItsTaxToTheCompanysVatAccount) {
    const int vat = books.control_account("vat_ac");
    const int vat12 = books.expense("VAT 12");
    books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'R'}, {"tax_ac", 0}});
    books.insert("tax_slab", {{"tax_per", 12}, {"tax_on", 'R'}, {"tax_ac", vat12}});
    // A GST rate names no VAT account, and leaves the VAT of its rate where it was.
    books.insert("tax_slab", {{"tax_per", 12}, {"is_gst", 'Y'}, {"tax_ac", 0}});
    books.purchase(veda, "2025-04-10").line("Zinc", 10, 80, Vat{5}).line("Zinc", 1, 100, Vat{12}).save();
    books.sale(asha, "2025-04-11")
        .line("Zinc", 2, 100, Vat{5})
        .line("Zinc", 2, 100, Vat{12})
        .set("bill_no", "A/1")
        .save();
    books.sale_return(asha, "2025-04-12").line("Zinc", 1, 20, Vat{5}).save();
    books.debit_note_from(veda, "2025-04-13", bank).amount(100, Vat{5}).amount(50, Vat{12}).save();

    EXPECT_EQ(rows(vat), (Lines{"10/04 Pur.Inv No. P1 [Pur.] Dr 40.00 P1", "11/04 Sale VAT [Sale] Cr 10.00",
                                "  Sale Bill A/1 Rs.10.00", "12/04 Asha [Pymt] Dr 1.00 R1", "   C.N.1",
                                "13/04 Veda [Pymt] Dr 5.00 R2", "  Ref.No. 1"}));
    EXPECT_EQ(built({vat}).closing_balance(), 40 - 10 + 1 + 5);
    EXPECT_EQ(trial_balance_of(vat), 40 - 10 + 1 + 5);
    EXPECT_EQ(built({vat12}).closing_balance(), 12 - 24 + 6);
    EXPECT_EQ(trial_balance_of(vat12), 12 - 24 + 6);
}

TEST_F(TaxAccounts, CstStandsByDayAsTheTrialBalancePostsItAndSkipsGstBills) {
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Vat{0}).set_line("cst_amt", "2").save();
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 100, Vat{0})
        .line("Zinc", 1, 50, Vat{0})
        .set_line("cst_amt", "1")
        .returned()
        .save();
    sale(asha, "2025-04-10", 100, Gst{12}).save();
    books.sale_return(asha, "2025-04-11")
        .line("Zinc", 1, 25, Vat{0})
        .set_line("cst_amt", "0.50")
        .set("cn_no", 0)
        .save();

    // The day's CST is 2 less the 1 of a line returned on a bill; the 0.50 that the sale return gives back
    // stands with its goods in the sale return account.
    EXPECT_EQ(rows("CST"), (Lines{"10/04 Sale Bill  [Rcpt] Cr 1.00"}));
    EXPECT_EQ(trial_balance_of(code_of("CST")), -1);
    EXPECT_EQ(built({code_of("SALES RETURN")}).closing_balance(), 25.50_d);
    EXPECT_EQ(trial_balance_of(code_of("SALES RETURN")), 25.50_d);
}

} // namespace
} // namespace ledger
