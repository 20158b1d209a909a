/*
 * Builds the ledgers of the GST, reverse charge, VAT and CST accounts from small sets of documents
 * and compares them with figures worked by hand. Tests save documents through `books`, some then
 * alter stored rows by SQL, and `rows()` gives the printed lines of an account or of a combined
 * GST ledger. `built()` and `build_ledger()` give closing balances, debit positive, and
 * `trial_balance_of()` gives the trial balance's figure for the same account. Accounts and
 * `tax_slab` rows are set up before the documents that use them. Marks such as P1, P2 and R1
 * follow the order of saving, so a document put in earlier renumbers the expected rows.
 */
#include "ledger/built_ledgers.h"

namespace ledger {
namespace {

using TaxAccounts = BuiltLedgers;

// An output account shows one tax row a day for the bills, with the bill numbers run together
// beneath it, while returns and notes keep rows of their own. The amounts beneath are the bills'
// whole GST, so under one half's account they add up to twice its row: 24 + 12 + 12 against 24.
TEST_F(TaxAccounts, OutputTaxStandsByDayWithTheBillsWholeGstUnderIt) {
    // Four bills of 100 at 12% give 6 each to CGST, 24 in all. The one saved without a number is
    // listed as C/4.
    for (const char* number : {"A/5", "A/9", "B/3", ""})
        sale(asha, "2025-04-10", 100, Gst{12}).set("bill_no", number).save();
    // At 18% this bill stays out of the 6% account, where the run of A bills ends at 9. In the
    // combined ledger the run reaches A/11 and its GST is 12 + 12 + 18 = 42.
    sale(asha, "2025-04-10", 100, Gst{18}).set("bill_no", "A/11").save();
    sale(asha, "2025-04-10", 100, Gst{12}).set("bill_no", "20").out_of_state().save();
    // A bill of sale type C is cash lent, not a sale. Its 900 would add 54 to each half if it were
    // counted, and it appears in none of the lists below.
    sale(asha, "2025-04-10", 900, Gst{12}).set("sale_type", 'C').save();
    // Two rates on one return show how the ledgers part them: the 6% account takes 3.00 alone, and
    // the combined ledger 3.00 + 2.50 = 5.50 for each half.
    books.sale_return(asha, "2025-04-10").line("Zinc", 1, 50, Gst{12}).line("Zinc", 1, 100, Gst{5}).save();
    // 200 at 12% puts 12 on each half. The note is made out to the cash account, and its row bears
    // the note's number where a party's row bears the name.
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
    // SGST and CGST keep separate rows even in the combined ledger, so the return and the note
    // each appear twice with equal amounts. Each half of the bills is 24 + 9 = 33, and the bill
    // from outside the state adds 12 of IGST only.
    EXPECT_EQ(rows(GstLedger::All),
              (Lines{"10/04 Asha [C.N.] Dr 5.50 R1", "10/04 Asha [C.N.] Dr 5.50 R1", "   C.N.1",
                     "10/04 SGST Output Tax [Sale] Cr 33.00", "10/04 CGST Output Tax [Sale] Cr 33.00",
                     "10/04 IGST Output Tax [Sale] Cr 12.00", "  Sale Bill A/5-11 Rs.42.00",
                     "  Sale Bill B/3 Rs.12.00", "  Sale Bill C/4 Rs.12.00", "  Sale Bill 20 Rs.12.00",
                     "11/04 S.R.D.N.1 [D.N.] Cr 12.00 R2", "11/04 S.R.D.N.1 [D.N.] Cr 12.00 R2"}));

    // A bill that is not marked as within the state counts in its rate's account only.
    run("UPDATE c_order SET out_state = '' WHERE bill_no = 'B/3'");
    EXPECT_EQ(rows("OUTPUT CGST 6%"), half);
    // Row 2 follows the return's row and its C.N. line. The combined SGST ledger drops the 6 of
    // bill B/3, 33 - 6 = 27, although the 6% account above still holds it.
    EXPECT_EQ(rows(GstLedger::SgstOutput).at(2), "10/04 SGST Output Tax [Sale] Cr 27.00");
}

// Input tax is listed document by document, not gathered by day as the bills' output tax is. A
// purchase or a debit raises the account and a supplier's credit note lowers it.
TEST_F(TaxAccounts, InputTaxStandsByPurchaseAndNote) {
    // The two rates give each half 9 + 5 = 14. The 9% account shows only the 9, and the combined
    // ledger shows both halves in one row of 28. The supplier's invoice date set here is the one
    // printed under the purchase account's row.
    purchase("2025-04-10", 100, Gst{18})
        .line("Zinc", 1, 200, Gst{5})
        .set("invsedt", day("2025-03-28"))
        .save();
    // A purchase without GST still has a row in the combined ledger, marked nil, but none in an
    // account of a single rate.
    purchase("2025-04-11", 70).save();
    // The supplier's city is marked as outside the state, so the whole 18 is IGST. The goods also
    // stay out of PURCHASE GST 18%, which lists P1 alone.
    books
        .purchase(books.supplier("Far", {{"city_code", books.city("Goa", {{"out_state", 'Y'}})}}),
                  "2025-04-12")
        .line("Zinc", 1, 100, Gst{18})
        .save();
    books.credit_note_from(veda, "2025-04-13", bank).amount(100, Gst{18}).save();
    // With `credit_nt` 0 the return reaches none of the ledgers read below. Were it counted,
    // another 9 would stand on the credit side of INPUT CGST 9% on 14 April.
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

// When every rate names the same SGST account, its opening balance, voucher and tax must be taken
// once and not once for each rate that points to it.
TEST_F(TaxAccounts, AnAccountOfSeveralRatesIsGatheredOnce) {
    const int sgst = code_of("OUTPUT SGST 6%");
    run("UPDATE tax_slab SET o_sgst = ?", {sgst});
    books.opening_balance(sgst, -40);
    // SGST is 6 on the first line and 9 on the second, 15 in the one shared account. The bill's
    // whole GST, shown beneath, is 30.
    sale(asha, "2025-04-10", 100, Gst{12}).line("Zinc", 1, 100, Gst{18}).save();
    books.voucher("2025-04-10").debit(sgst, 40).credit(bank, 40).save();

    EXPECT_EQ(rows(sgst), (Lines{"10/04 Bank [Jrnl] Dr 40.00 V2", "10/04 SGST Output Tax [Sale] Cr 15.00",
                                 "  Sale Bill 1 Rs.30.00"}));
    // The same entries as in the account's own ledger, but here the day's tax comes before the
    // voucher.
    EXPECT_EQ(rows(GstLedger::SgstOutput),
              (Lines{"10/04 SGST Output Tax [Sale] Cr 15.00", "  Sale Bill 1 Rs.30.00",
                     "10/04 Bank [Jrnl] Dr 40.00 V2"}));
    // The opening -40 and the voucher's 40 cancel, which leaves 15 of SGST and 15 of CGST on the
    // credit side. A second count of either the opening or the voucher would move the figure by
    // 40.
    EXPECT_EQ(build_ledger(company.year(), GstLedger::All).closing_balance(), -30);
}

TEST_F(TaxAccounts, ALineReturnedOnABillStaysWithTheBillWhateverDateAndPartyItWasGiven) {
    run("UPDATE ask_field SET sale_ac_style = 1");
    // `returned()` marks the line added last, so the 20 is kept back and the 100 is sold. The bill
    // hands back the number of the return that holds that line, for the update below.
    const auto bill = sale(asha, "2025-04-02", 100, Gst{12}).line("Zinc", 1, 20, Gst{12}).returned().save();
    // The stored return now names another day and another party. The rows must still stand on 2
    // April, and Asha must still be charged the bill less the returned line.
    run("UPDATE return1 SET date = '20250420', ledcode = ? WHERE return_no = ?", {veda, bill.kept_return});

    // 100 less 20 taxable, and 6% of each half.
    EXPECT_EQ(rows("SALES GST 12%"), (Lines{"02/04 Asha [Sale] Cr 80.00 S1", "  Sale Bill No. 1"}));
    EXPECT_EQ(rows("OUTPUT SGST 6%"),
              (Lines{"02/04 SGST Output Tax [Sale] Cr 4.80", "  Sale Bill 1 Rs.9.60"}));
    // 80 of goods with 4.80 of each half.
    EXPECT_EQ(rows(asha), (Lines{"02/04 Sale Bill No. 1 [Sale] Dr 89.60 S1"}));
}

// Tax under reverse charge is owed on both lines but claimed back on one. Its own account is
// debited with what is payable, 2 x 18, and credited with what is claimed, 18, while the output
// and input accounts take the other sides.
TEST_F(TaxAccounts, ReverseChargeIsPayableAndClaimedThroughItsOwnAccount) {
    const int entry = books.insert("rev_charge", {{"bdate", day("2025-04-10")}, {"invno", "RC1"}});
    // Both lines bear 9 + 9 and differ only in the claim. The line marked N adds to the output tax
    // and not to the input tax.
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
    // One row of 9 for each of the two lines. The reverse charge account gathers the same two into
    // a single row of 18.
    EXPECT_EQ(rows("OUTPUT CGST 9%"), Lines(2, "10/04 GST ON REVERSE CHARGE [Jrnl] Cr 9.00"));
    EXPECT_EQ(rows("INPUT SGST 9%"), (Lines{"10/04 GST ON REVERSE CHARGE [Jrnl] Dr 9.00"}));
    // An account whose rate the entry does not use gets no rows at all.
    EXPECT_EQ(rows("INPUT SGST 6%"), Lines{});
    // Input tax claimed, 9 + 9, less output tax payable, 4 x 9.
    EXPECT_EQ(build_ledger(company.year(), GstLedger::All).closing_balance(), 18 - 36);
}

// Under VAT one account serves purchases and sales alike, so input tax is debited and output tax
// credited in the same ledger. The second rate on the purchase and on the notes has no row here
// and must stay out of it.
TEST_F(TaxAccounts, AVatAccountHoldsBothSidesOfItsRate) {
    const int vat = books.expense("VAT 5");
    const int sales = books.expense("Sales 5");
    const int purchases = books.expense("Purchases 5");
    books.insert(
        "tax_slab",
        {{"tax_per", 5}, {"tax_on", 'R'}, {"tax_ac", vat}, {"sale_ac", sales}, {"purchase_ac", purchases}});
    books.purchase(veda, "2025-04-10").line("Zinc", 10, 80, Vat{5}).line("Zinc", 1, 100, Vat{12}).save();
    // The tax of this bill is set to nothing after the line is priced. It is still listed, at
    // 0.00, and its goods still count in the sale account.
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 100, Vat{5})
        .set_line("vat_amt", 0)
        .set("bill_no", "Z/1")
        .save();
    // Each of these bears 5, together the 15 of the day's row. AB/2 and A/5 are run together as
    // AB/2-5, and the unnumbered bill is listed as C/4.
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
    // Four bills of 100, the one without tax among them. The goods of the sale return are not
    // taken off here.
    EXPECT_EQ(built({sales}).closing_balance(), -400);
    // Only the 5% line, 10 at 80. Neither the 100 at 12% nor the goods sent back on 12 April alter
    // it.
    EXPECT_EQ(built({purchases}).closing_balance(), 800);
}

// A rate row whose `tax_ac` is 0 sends its tax to the company's VAT account, and a row that names
// an account keeps it there. The two closings show that no tax is lost or counted twice between
// them.
TEST_F(TaxAccounts, AVatRateWithoutAnAccountOfItsOwnLeavesItsTaxToTheCompanysVatAccount) {
    const int vat = books.control_account("vat_ac");
    const int vat12 = books.expense("VAT 12");
    books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'R'}, {"tax_ac", 0}});
    books.insert("tax_slab", {{"tax_per", 12}, {"tax_on", 'R'}, {"tax_ac", vat12}});
    // A GST rate names no VAT account, and leaves the VAT of its rate where it was.
    books.insert("tax_slab", {{"tax_per", 12}, {"is_gst", 'Y'}, {"tax_ac", 0}});
    books.purchase(veda, "2025-04-10").line("Zinc", 10, 80, Vat{5}).line("Zinc", 1, 100, Vat{12}).save();
    // One bill with two rates is split: 10 goes to the company's VAT account, where the bill's
    // line shows that 10 alone, and 24 to the 12% account.
    books.sale(asha, "2025-04-11")
        .line("Zinc", 2, 100, Vat{5})
        .line("Zinc", 2, 100, Vat{12})
        .set("bill_no", "A/1")
        .save();
    // This return comes from a named customer, so its row bears the name with the C.N. number
    // beneath. One made to the cash account is listed by its number instead.
    books.sale_return(asha, "2025-04-12").line("Zinc", 1, 20, Vat{5}).save();
    books.debit_note_from(veda, "2025-04-13", bank).amount(100, Vat{5}).amount(50, Vat{12}).save();

    EXPECT_EQ(rows(vat), (Lines{"10/04 Pur.Inv No. P1 [Pur.] Dr 40.00 P1", "11/04 Sale VAT [Sale] Cr 10.00",
                                "  Sale Bill A/1 Rs.10.00", "12/04 Asha [Pymt] Dr 1.00 R1", "   C.N.1",
                                "13/04 Veda [Pymt] Dr 5.00 R2", "  Ref.No. 1"}));
    EXPECT_EQ(built({vat}).closing_balance(), 40 - 10 + 1 + 5);
    EXPECT_EQ(trial_balance_of(vat), 40 - 10 + 1 + 5);
    // Purchase 12, sale 24 and the supplier's debit note 6, a closing of 6 on the credit side.
    EXPECT_EQ(built({vat12}).closing_balance(), 12 - 24 + 6);
    EXPECT_EQ(trial_balance_of(vat12), 12 - 24 + 6);
}

TEST_F(TaxAccounts, CstStandsByDayAsTheTrialBalancePostsItAndSkipsGstBills) {
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Vat{0}).set_line("cst_amt", "2").save();
    // `set_line` alters the line added last, so the CST of 1 belongs to the returned 50 and the
    // 100 above it bears none.
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 100, Vat{0})
        .line("Zinc", 1, 50, Vat{0})
        .set_line("cst_amt", "1")
        .returned()
        .save();
    // A GST bill on the same day, which must add nothing to the day's CST row.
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

/// Every kind of document of both eras, and each tax account's ledger closing where the trial balance puts
/// it. Under VAT, 5% and 4% outside the state have accounts of their own, 12% has a row without one and
/// 13.5% no row at all: the company's VAT account takes those two.
TEST_F(TaxAccounts, EveryTaxLedgerClosesAtItsTrialBalanceLine) {
    const int vat = books.control_account("vat_ac");
    const int vat5 = books.expense("VAT 5");
    const int vat4 = books.expense("VAT 4 OUTSIDE");
    const int sales5 = books.expense("Sales 5");
    books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'R'}, {"tax_ac", vat5}, {"sale_ac", sales5}});
    books.insert("tax_slab", {{"tax_per", 12}, {"tax_on", 'R'}, {"tax_ac", 0}});
    books.insert(
        "tax_slab",
        {{"tax_per", 4}, {"tax_on", 'R'}, {"out_state", 'Y'}, {"sout_state", 'Y'}, {"tax_ac", vat4}});
    // Goods that a customer returns broken need an expense account to go to. It is set before the
    // breakage documents below are saved.
    run("UPDATE ac_dbf SET brk_exp_cd = ?", {books.expense("Breakage")});
    const int freight = books.expense("Freight");
    const int far = books.customer("Far", {{"city_code", books.city("Goa", {{"out_state", 'Y'}})}});
    const int far_supplier =
        books.supplier("Far Labs", {{"city_code", books.city("Pune", {{"out_state", 'Y'}})}});
    // The rate is given as text, so the half per cent stays a decimal figure.
    const samples::Number rate_13_5{"13.5"};

    // The VAT era, in April.
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 10, 80, Vat{5})
        .line("Zinc", 1, 100, Vat{12})
        .line("Zinc", 2, 100, Vat{rate_13_5})
        .save();
    // Each cancelled document in this test repeats a kind that is also saved uncancelled. If one
    // were counted, the accounts of its rate would miss the figures below.
    books.cancel(books.purchase(veda, "2025-04-10").line("Zinc", 1, 100, Vat{5}).save());
    books.purchase(far_supplier, "2025-04-10").line("Zinc", 10, 80, Vat{4}).save();
    books.sale(asha, "2025-04-11")
        .line("Zinc", 1, 100, Vat{5})
        .line("Zinc", 1, 100, Vat{12})
        .line("Zinc", 1, 100, Vat{rate_13_5})
        .set("bill_no", "A/1")
        .save();
    books.sale(cash, "2025-04-11")
        .line("Zinc", 1, 50, Vat{5})
        .line("Zinc", 1, 50, Vat{rate_13_5})
        .in_cash()
        .save();
    books.cancel(books.sale(asha, "2025-04-11").line("Zinc", 1, 100, Vat{5}).save());
    books.sale(far, "2025-04-11")
        .line("Zinc", 1, 100, Vat{4})
        .set_line("cst_amt", "2")
        .set("inv_type", "N")
        .save();
    for (const char* kind : {"F", "C", "I"})
        books.sale(asha, "2025-04-11").line("Zinc", 1, 100, Vat{5}).set("sale_type", kind).save();
    const auto with_return = books.sale(asha, "2025-04-12")
                                 .line("Zinc", 1, 100, Vat{5})
                                 .line("Zinc", 1, 20, Vat{rate_13_5})
                                 .returned()
                                 .save();
    // A return saved beside a bill is a document of its own. Its 1 of VAT is given back
    // separately, unlike the line kept on the bill, which lowers the bill's own tax.
    books.return_beside(with_return, asha, "2025-04-13").line("Zinc", 1, 20, Vat{5}).save();
    books.sale_return(asha, "2025-04-13")
        .line("Zinc", 1, 20, Vat{5})
        .line("Zinc", 1, 20, Vat{rate_13_5})
        .line("Zinc", 1, 20, Vat{12})
        .line("Zinc", 1, 20, Vat{4})
        .set_line("cst_amt", "0.50")
        .save();
    books.cancel(books.sale_return(asha, "2025-04-13").line("Zinc", 1, 20, Vat{5}).save());
    books.customer_breakage(asha, "2025-04-13").line("Zinc", 1, 40, Vat{rate_13_5}).save();
    books.purchase_return(veda, "2025-04-14")
        .line("Zinc", 1, 80, Vat{5})
        .line("Zinc", 1, 80, Vat{rate_13_5})
        .save();
    books.damage_return(veda, "2025-04-14").line("Zinc", 1, 60, Vat{12}).save();
    books.debit_note_from(veda, "2025-04-15", bank)
        .amount(100, Vat{5})
        .amount(100, Vat{12})
        .amount(100, Vat{rate_13_5})
        .save();
    books.credit_note_from(veda, "2025-04-15", bank).amount(40, Vat{5}).amount(40, Vat{rate_13_5}).save();
    books.debit_note_to(asha, "2025-04-16", bank)
        .amount(100, Vat{5})
        .amount(100, Vat{12})
        .amount(100, Vat{rate_13_5})
        .save();
    // The party is outside the state, yet the 2.40 of VAT on this note goes to the company's VAT
    // account and not to the account of the 4% row.
    books.credit_note_to(far, "2025-04-16", bank).amount(60, Vat{4}).set_line("cst_amt", "1").save();

    // The GST era, in May.
    books.purchase(veda, "2025-05-10")
        .line("Zinc", 10, 80, Gst{12})
        .charge(freight, 30, Gst{18})
        .tcs(1)
        .save();
    books.purchase(far_supplier, "2025-05-10").line("Zinc", 10, 80, Gst{12}).save();
    books.cancel(books.purchase(veda, "2025-05-10").line("Zinc", 1, 80, Gst{12}).save());
    // Only the charge with a rate bears tax, 9 on 50, which is 4.50 for each half at 9%. The
    // charge of 10 has none, and the goods go to the 6% accounts.
    books.sale(asha, "2025-05-11")
        .line("Zinc", 1, 100, Gst{12})
        .charge(freight, 50, Gst{18})
        .charge(freight, 10)
        .tcs("1.10")
        .save();
    books.sale(far, "2025-05-11").line("Zinc", 1, 100, Gst{12}).save();
    books.sale(cash, "2025-05-11").line("Zinc", 1, 100, Gst{12}).in_cash().save();
    // Of these four only the transfer, F, adds its 6 to each half. P is a replacement, which like
    // the stock issue and the cash lent leaves the tax accounts alone.
    for (const char* kind : {"F", "I", "P", "C"})
        books.sale(asha, "2025-05-11").line("Zinc", 1, 100, Gst{12}).set("sale_type", kind).save();
    books.cancel(
        books.sale(asha, "2025-05-11").line("Zinc", 1, 100, Gst{12}).charge(freight, 50, Gst{18}).save());
    const auto gst_with_return = books.sale(asha, "2025-05-12")
                                     .line("Zinc", 1, 100, Gst{12})
                                     .line("Zinc", 1, 30, Gst{12})
                                     .returned()
                                     .save();
    books.return_beside(gst_with_return, asha, "2025-05-13").line("Zinc", 1, 20, Gst{12}).save();
    books.sale_return(asha, "2025-05-13").line("Zinc", 1, 20, Gst{12}).tcs("0.20").save();
    books.sale_return(far, "2025-05-13").line("Zinc", 1, 20, Gst{12}).save();
    books.customer_breakage(asha, "2025-05-13").line("Zinc", 1, 40, Gst{18}).save();
    books.purchase_return(veda, "2025-05-14").line("Zinc", 1, 80, Gst{12}).save();
    books.purchase_return(far_supplier, "2025-05-14").line("Zinc", 1, 80, Gst{12}).save();
    books.damage_return(veda, "2025-05-14").line("Zinc", 1, 60, Gst{5}).save();
    books.debit_note_from(veda, "2025-05-15", bank).amount(100, Gst{12}).save();
    books.credit_note_from(far_supplier, "2025-05-15", bank).amount(40, Gst{12}).save();
    books.debit_note_to(asha, "2025-05-16", bank).amount(100, Gst{12}).tcs(1).save();
    books.credit_note_to(far, "2025-05-16", bank).amount(60, Gst{18}).save();
    // A labour bill is the one source of output tax here that is neither a sale nor a note. It is
    // inserted straight into its tables, with the party held as text: a space and then the
    // account's code.
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"lab_blno", "L/1"},
                                            {"jcno", 1},
                                            {"jdate", day("2025-05-01")},
                                            {"del_date", day("2025-05-03")},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    // 118 is 100 with 9 of each half, and the 9s are what reach the 9% output accounts.
    books.insert("jcard_det", {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}});

    const struct {
        int account;
        Decimal closing; // debit positive
    } figures[] = {
        // Purchase 40; sales 5, 2.50, 5 and the transfer's 5; the return beside a bill 1, the sale return
        // 1; the company's debit note 5, its credit note 2; our debit note 5. Loans, stock issues and
        // cancelled documents bear none, and a return to a supplier gives its VAT to the company's account.
        {vat5, 40 - 17.50_d + 1 + 1 + 5 - 2 - 5},
        // Bought from outside the state 32, sold there 4.
        {vat4, 32 - 4},
        // Purchases 12 + 27; sales 12 + 13.50 + 6.75 less 2.70 returned on a bill; the sale return 2.70 +
        // 2.40 + 0.80 (4% within the state has no row); breakage 5.40; returns to the supplier 14.80 and
        // 7.20; the company's notes 25.50 and 5.40; ours 25.50 and 2.40.
        {vat, 39 - 29.55_d + 5.90_d + 5.40_d - 14.80_d - 7.20_d + 25.50_d - 5.40_d - 25.50_d + 2.40_d},
        // Sold outside the state 2, given back on a note 1; the sale return's 0.50 goes with its goods.
        {code_of("CST"), -2 + 1},
        {sales5, -(100 + 50 + 100)},
        {code_of("SALES GST 12%"), -(100 + 100 + 70)},
        // The VAT era's returns 20 + 20 + 20 + 20 + 20 with the 0.50 of CST; the GST era's 20 + 20 + 20.
        {code_of("SALES RETURN"), 100.50_d + 60},
        // The bill 6, the cash bill 6, the transfer 6, the bill with a return 4.20; the return beside it
        // and the sale return 1.20 each; our debit note 6.
        {code_of("OUTPUT SGST 6%"), -6 - 6 - 6 - 4.20_d + 1.20_d + 1.20_d - 6},
        {code_of("OUTPUT CGST 6%"), -6 - 6 - 6 - 4.20_d + 1.20_d + 1.20_d - 6},
        {code_of("OUTPUT IGST 12%"), -12 + 2.40_d},
        // The charge 4.50, the breakage 3.60 back, the labour bill 9.
        {code_of("OUTPUT SGST 9%"), -4.50_d + 3.60_d - 9},
        {code_of("OUTPUT CGST 9%"), -4.50_d + 3.60_d - 9},
        {code_of("OUTPUT IGST 18%"), 10.80_d},
        {code_of("INPUT SGST 6%"), 48 - 4.80_d + 6},
        {code_of("INPUT CGST 6%"), 48 - 4.80_d + 6},
        {code_of("INPUT IGST 12%"), 96 - 9.60_d - 4.80_d},
        {code_of("INPUT SGST 9%"), 2.70_d},
        {code_of("INPUT CGST 9%"), 2.70_d},
        {code_of("INPUT SGST 2.5%"), -1.50_d},
        {code_of("INPUT CGST 2.5%"), -1.50_d},
        {code_of("TCS PAYABLE"), -1.10_d + 0.20_d - 1},
        {code_of("TCS RECEIVABLE"), 1},
    };
    // Ledger and trial balance are each held to the hand-worked figure and not merely to each
    // other, so an error common to both still shows. A failure prints the account's code.
    for (const auto& [account, closing] : figures) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
    // The combined GST ledger holds all the GST accounts.
    EXPECT_EQ(build_ledger(company.year(), GstLedger::All).closing_balance(),
              2 * (49.20_d + 2.70_d - 1.50_d) + 81.60_d + 2 * (-25.80_d - 9.90_d) - 9.60_d + 10.80_d);
}

TEST_F(TaxAccounts, AVatSaleAccountTakesTheBillsThatTheTrialBalanceGivesIt) {
    // A customer outside the state is sold to at the rate whose row is for parties outside, whether or not
    // the bill is an invoice for outside the state; one within it at the rate's own row.
    const int within = books.expense("Sales 5");
    const int outside = books.expense("Sales 5 outside");
    books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'R'}, {"sale_ac", within}});
    // The same 5% as the row above, told apart only by the marks for outside the state. Both rows
    // name a sale account, so a bill sent to the wrong one shows in both closings.
    books.insert(
        "tax_slab",
        {{"tax_per", 5}, {"tax_on", 'R'}, {"out_state", 'Y'}, {"sout_state", 'Y'}, {"sale_ac", outside}});
    const int far = books.customer("Far", {{"city_code", books.city("Goa", {{"out_state", 'Y'}})}});
    books.sale(far, "2025-04-10").line("Zinc", 1, 100, Vat{5}).save();
    // Marked as an invoice for outside the state, which the bill of 100 is not. Both go to the
    // outside account, 100 + 60 = 160, because the customer's city decides.
    books.sale(far, "2025-04-11").line("Zinc", 1, 60, Vat{5}).set("inv_type", "N").save();
    books.sale(asha, "2025-04-12").line("Zinc", 1, 40, Vat{5}).save();

    for (const auto& [account, closing] :
         {std::pair(outside, Decimal(-160)), std::pair(within, Decimal(-40))}) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
}

} // namespace
} // namespace ledger
