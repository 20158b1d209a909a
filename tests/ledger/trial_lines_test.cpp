// Each ledger holds what the trial balance posts to its account, document by document and day by day.

#include "db/groups.h"
#include "ledger/built_ledgers.h"
#include "posting/cash_book.h"

namespace ledger {
namespace {

class TrialLines : public BuiltLedgers {
protected:
    struct Figure {
        int account;
        Decimal closing; ///< debit positive
    };

    /// Holds the ledger and the trial balance of each account to a figure worked by hand.
    void expect_closings(std::initializer_list<Figure> figures) {
        for (const auto& [account, closing] : figures) {
            EXPECT_EQ(trial_balance_of(account), closing) << account;
            EXPECT_EQ(built({account}).closing_balance(), closing) << account;
        }
    }

    /// Holds the running totals of each account to a figure worked by hand, and the trial balance to balance.
    void expect_running_and_balanced(std::initializer_list<Figure> figures) {
        for (const auto& [account, closing] : figures)
            EXPECT_EQ(
                company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account}),
                closing)
                << account;
        const Year year = company.year(side);
        Decimal debits, credits;
        for (const posting::TrialRow& row :
             posting::compute_trial_balance(year, posting::Scope::whole(year)).rows())
            if (row.gr_ledger == posting::RowKind::Ledger) {
                debits += row.bal_dr;
                credits += row.bal_cr;
            }
        EXPECT_EQ(debits, credits) << "the trial balance balances";
    }
};

TEST_F(TrialLines, ANoteToAPartyCreditsItWithTheTcsOnIt) {
    sale(asha, "2025-04-10", 1000).save();
    books.credit_note_to(asha, "2025-04-12", bank).amount(90.99_d).tcs(0.10_d).save();

    // 1,000 less the note's 90.99 and its 0.10 of TCS.
    expect_closings({{asha, 908.91_d}, {bank, 90.99_d}, {code_of("TCS PAYABLE"), 0.10_d}});
}

TEST_F(TrialLines, AReturnFromACustomerGivesBackTheTcsOnIt) {
    sale(asha, "2025-04-10", 158).tcs(1.58_d).save();
    books.sale_return(asha, "2025-04-12").line("Zinc", 1, 11).tcs(0.11_d).save();
    books.sale_return(asha, "2025-04-13").line("Zinc", 1, 5).tcs(0.05_d).set("eff_ac", 'N').save();

    expect_closings({{asha, 148.47_d}, {code_of("TCS PAYABLE"), -1.47_d}, {code_of("SALES RETURN"), 11}});
    EXPECT_EQ(rows("TCS PAYABLE"),
              (Lines{"10/04 Bill.No.1 [Sale] Cr 1.58 S1", "12/04 Sale Return C.N.No.1 [C.N.] Dr 0.11 R1"}));
}

TEST_F(TrialLines, AReturnToASupplierGivesBackItsGoodsAndTheTcsOnIt) {
    // 100 with TCS 0.60, rounded to 101; and a return stating 45 without lines, of which 0.45 is TCS.
    books.purchase_return(veda, "2025-04-12").line("Zinc", 1, 100).tcs(0.60_d).rounded().save();
    const int lineless = books.insert("return1", {{"date", ""}});
    company.db().exec(
        "UPDATE return1 SET ledcode = ?, salepur = 'P', credit_nt = 1, ref_no = 'D7', "
        "date = '20250413', cn_date = '20250414', amount = 45, tcs_amt = 0.45 WHERE return_no = ?",
        {veda, lineless});

    // The goods 100 + 44.55, the rounding 0.40 alone, the TCS 0.60 + 0.45.
    expect_closings({{veda, 146},
                     {code_of("PURCHASE RETURN"), -144.55_d},
                     {code_of("ROUND OFF"), -0.40_d},
                     {code_of("TCS RECEIVABLE"), -1.05_d}});
    EXPECT_EQ(rows("TCS RECEIVABLE"), (Lines{"12/04 Pur.Return Ref.No.1 [C.N.] Cr 0.60 R1",
                                             "14/04 Pur.Return Ref.No.D7 [C.N.] Cr 0.45 R2"}));
    expect_running_and_balanced({{veda, 146}});
}

TEST_F(TrialLines, TheTcsAccountListsTheTcsThatPartiesAndTheTillAreChargedWith) {
    sale(asha, "2025-04-10", 100).tcs(1).save();
    sale(asha, "2025-04-11", 100).set("sale_type", 'I').tcs(4).save();
    sale(asha, "2025-04-12", 300).set("sale_type", 'C').tcs(0.30_d).save();

    // Asha is charged 1 on the bill and 0.30 on the cash lent; the stock issue charges nothing.
    expect_closings({{code_of("TCS PAYABLE"), -1.30_d}, {cash, -300}, {asha, 401.30_d}});
}

TEST_F(TrialLines, CashLentOnABillIsOwedWithTheTcsOnIt) {
    // 223.91 lent with 0.22 of TCS comes to 224.13, rounded to 224: Asha owes 224, of which the till paid out
    // 223.78 and 0.22 is TCS. Lent to no party, 50 leaves no account.
    sale(asha, "2025-04-10", 223.91_d).set("sale_type", 'C').tcs(0.22_d).rounded().save();
    sale(0, "2025-04-11", 50).set("sale_type", 'C').save();

    expect_closings({{asha, 224}, {cash, -223.78_d}, {code_of("TCS PAYABLE"), -0.22_d}});
    EXPECT_EQ(rows(cash), (Lines{"10/04 Asha [Rcpt] Cr 223.78 S1", "  Bill No. 1"}));
}

TEST_F(TrialLines, TcsBelowNothingOnANoteOrAReturnStillReachesItsAccount) {
    // The note credits Asha 100 less 0.50 and the return 40 less 0.20; the TCS account gives back 0.70.
    books.credit_note_to(asha, "2025-04-12", bank).amount(100).tcs(-0.50_d).save();
    books.sale_return(asha, "2025-04-13").line("Zinc", 1, 40).tcs(-0.20_d).save();

    expect_closings(
        {{asha, -139.30_d}, {bank, 100}, {code_of("SALES RETURN"), 40}, {code_of("TCS PAYABLE"), -0.70_d}});
}

TEST_F(TrialLines, AVoucherLineNumberedNoughtBooksNoPurchaseOfThatNumber) {
    // A purchase booked through no voucher has the number 0, which a stray voucher line may bear too.
    const int freight = books.expense("Freight");
    purchase("2025-04-10", 100).charge(freight, 15).charge(freight, 30, {}, {{"not_ef_vl", 'Y'}}).save();
    run("INSERT INTO vouchar (vno, date, ledcode, cr_dr, amount) VALUES (0, '20250411', ?, 'D', 0)", {bank});

    expect_closings({{freight, 45}, {cash, -30}, {veda, -115}});
}

TEST_F(TrialLines, TheTillTakesTheTcsOfABillAtTheCounter) {
    sale(-1, "2025-04-10", 560).retail().tcs(0.56_d).in_cash().save();

    expect_closings({{cash, 560.56_d}, {code_of("TCS PAYABLE"), -0.56_d}, {code_of("SALES GST 0%"), -560}});
}

TEST_F(TrialLines, StockIssuesAndReplacementsTakeNoCash) {
    sale(-1, "2025-04-10", 700).retail().set("sale_type", 'P').in_cash().save();
    sale(asha, "2025-04-11", 300).set("sale_type", 'P').cash(300).save();
    sale(-1, "2025-04-12", 400).retail().set("sale_type", 'I').in_cash().save();
    sale(-1, "2025-04-13", 50).retail().in_cash().save();

    // Only the bill of 50 comes into the till; the others owe nothing and pay nothing.
    expect_closings({{cash, 50}, {asha, 0}});
}

TEST_F(TrialLines, CardsPayWhatTheyPayOnEveryKindOfBill) {
    const int card = books.card("Card");
    // 90 at the counter to no account, 150 by card: the till gives back 60.
    sale(0, "2025-04-10", 90).retail().card(card, 150).in_cash().save();
    // 200 lent to Asha, who paid 50 of it back by card.
    sale(asha, "2025-04-11", 200).set("sale_type", 'C').card(card, 50).cash(0).save();

    expect_closings({{cash, -260}, {card, 200}, {asha, 150}});
}

TEST_F(TrialLines, CashLentReachesNoSaleOrTaxAccount) {
    sale(asha, "2025-04-10", 100, Gst{12}).set("sale_type", 'C').save();
    sale(asha, "2025-04-11", 50, Gst{12}).save();

    // Only the bill of 50 is a sale: 50 with 3 and 3 of tax; the 112 lent is owed and left the till.
    expect_closings({{asha, 168},
                     {cash, -112},
                     {code_of("SALES GST 12%"), -50},
                     {code_of("OUTPUT SGST 6%"), -3},
                     {code_of("OUTPUT CGST 6%"), -3}});
}

TEST_F(TrialLines, CashLentPostsOnlyItsPartyTheTillItsTcsAndItsCards) {
    const int freight = books.expense("Freight");
    const int card = books.card("Card");
    // Lent: 1,000 less 10% and a scheme of 20, less 50 kept back, with freight 40 and TCS 1.10, comes to
    // 871.10, rounded to 871; Asha paid 50 of it back in cash at once and 100 by card.
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 1000)
        .discount(10)
        .scheme(20)
        .line("Zinc", 1, 50)
        .returned()
        .charge(freight, 40)
        .tcs(1.10_d)
        .card(card, 100)
        .cash(50)
        .set("sale_type", 'C')
        .calcode(' ')
        .rounded()
        .save();
    // Sold: 100 less 10% and a scheme of 5, with freight 10; on these terms the sale account takes the 100.
    sale(asha, "2025-04-11", 100).discount(10).scheme(5).charge(freight, 10).calcode(' ').save();

    // Asha owes 871 - 50 - 100 + 95; the till paid out 871 less the TCS and took 50 back. Only the sale
    // gives a discount and a scheme and charges freight.
    expect_closings({{asha, 816},
                     {cash, -819.90_d},
                     {card, 100},
                     {code_of("TCS PAYABLE"), -1.10_d},
                     {freight, -10},
                     {code_of("DISCOUNT ALLOWED"), 10},
                     {code_of("SCHEME ALLOWED"), 5},
                     {code_of("SALES GST 0%"), -100}});
    EXPECT_EQ(rows(cash), (Lines{"10/04 Asha [Rcpt] Dr 50.00 S1", "  Bill No. 1",
                                 "10/04 Asha [Rcpt] Cr 869.90 S1", "  Bill No. 1"}));
    for (const auto& [account, total] : {std::pair{asha, 816_d}, {cash, -819.90_d}})
        EXPECT_EQ(company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account}),
                  total);
}

TEST_F(TrialLines, CashLentToTheTillItselfLeavesItTheTcs) {
    // The till owes itself the 200 lent with its 0.20 of TCS, and paid out the 200.
    sale(cash, "2025-04-10", 200).set("sale_type", 'C').tcs(0.20_d).save();

    expect_closings({{cash, 0.20_d}, {code_of("TCS PAYABLE"), -0.20_d}});
    EXPECT_EQ(company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {cash}),
              0.20_d);
}

TEST_F(TrialLines, CartagePaidInCashBesideAPurchaseLeavesTheTill) {
    const int cartage = books.expense("Cartage");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    purchase("2025-04-10", 1000).charge(cartage, 75, {}, in_cash).save();
    purchase("2025-04-11", 100).charge(cartage, -5, {}, in_cash).save();
    books.cancel(purchase("2025-04-12", 100).charge(cartage, 30, {}, in_cash).save());

    expect_closings({{cash, -70}, {cartage, 70}, {veda, -1100}});
    EXPECT_EQ(rows(cash), (Lines{"10/04 Cartage [Pymt] Cr 75.00 P1", "  Inv.No.P1",
                                 "11/04 Cartage [Pymt] Dr 5.00 P2", "  Inv.No.P2"}));
}

TEST_F(TrialLines, AChargePaidInCashBesideASaleComesIntoTheTill) {
    const int delivery = books.expense("Delivery");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    sale(asha, "2025-04-10", 1000).charge(delivery, 40, {}, in_cash).save();
    sale(asha, "2025-04-11", 100).charge(delivery, -5, {}, in_cash).save();
    books.cancel(sale(asha, "2025-04-12", 100).charge(delivery, 30, {}, in_cash).save());

    // Asha owes the bills alone, 1,100, as her running total has it; the till takes 40 and gives back 5.
    expect_closings({{asha, 1100}, {cash, 35}, {delivery, -35}});
    EXPECT_EQ(company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {asha}), 1100);
    EXPECT_EQ(rows(cash), (Lines{"10/04 Delivery [Rcpt] Dr 40.00 S1", "  Bill No. 1",
                                 "11/04 Delivery [Rcpt] Cr 5.00 S2", "  Bill No. 2"}));
}

// The running totals take the charges paid in cash beside bills and the purchases as the trial balance posts
// them: the till takes a sale's cartage and pays that of every kind of purchase, while goods taken back, a
// purchase of type A and a stock receipt owe their supplier nothing, and a purchase booked through the
// voucher that it made posts through that voucher's lines alone.
TEST_F(TrialLines, TheRunningTotalsTakeChargesPaidInCashAndPurchasesAsTheBooksPostThem) {
    const int cartage = books.expense("Cartage");
    const int booked = books.expense("Goods Booked");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    sale(asha, "2025-04-10", 1000).charge(cartage, 40, {}, in_cash).save();
    purchase("2025-04-11", 500).charge(cartage, 75, {}, in_cash).save();
    purchase("2025-04-12", 200).set("inv_type", 'G').charge(cartage, 10, {}, in_cash).save();
    purchase("2025-04-13", 300).set("pur_type", 'A').charge(cartage, 12, {}, in_cash).save();
    purchase("2025-04-14", 100).set("inv_type", 'R').charge(cartage, 8, {}, in_cash).save();
    for (const auto& [account, side] : {std::pair{veda, 'C'}, {booked, 'D'}})
        books.insert("vouchar", {{"vno", 900},
                                 {"date", day("2025-04-15")},
                                 {"ledcode", account},
                                 {"cr_dr", side},
                                 {"amount", 400},
                                 {"transact", 'H'},
                                 {"from_other", 'P'}});
    purchase("2025-04-15", 400).set("vno", 900).charge(cartage, 20, {}, in_cash).save();

    // The till: 40 in, 75 + 10 + 12 + 8 out. Veda is owed the bill of 500 and the voucher's 400.
    const std::initializer_list<Figure> due{{asha, 1000}, {cash, -65}, {veda, -900}};
    expect_closings(due);
    expect_closings({{cartage, 65}, {booked, 400}});
    expect_running_and_balanced(due);
}

// Goods taken back, a purchase of type A and a stock receipt owe their supplier nothing, so a charge on one
// of them has no second side: only cartage paid in cash beside it reaches its account, against the till.
TEST_F(TrialLines, AChargeOnAPurchaseThatOwesItsSupplierNothingReachesNoAccount) {
    const int cartage = books.expense("Cartage");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    purchase("2025-04-11", 400).charge(cartage, 50, {}).save();
    purchase("2025-04-12", 200).set("inv_type", 'G').charge(cartage, 50, {}).save();
    purchase("2025-04-13", 300).set("pur_type", 'A').charge(cartage, -20, {}).save();
    purchase("2025-04-14", 100)
        .set("inv_type", 'R')
        .charge(cartage, 50, {})
        .charge(cartage, -20, {})
        .charge(cartage, 8, {}, in_cash)
        .save();

    // Veda is owed 400 + 50; the cartage account takes that 50 and the 8 that the till paid.
    const std::initializer_list<Figure> due{{veda, -450}, {cash, -8}};
    expect_closings(due);
    expect_closings({{cartage, 58}});
    expect_running_and_balanced(due);
}

// A bill to a second cash account is that account's whole, cash column and all, unless it was all paid in
// cash; a voucher's item lines and lines of no side reach no account. The running totals agree.
TEST_F(TrialLines, TheRunningTotalsTakeBillsToACashAccountAndVoucherLinesAsTheBooksPostThem) {
    const int till = books.account("Till 2", db::group::cash);
    books.sale(till, "2025-04-10").line("Zinc", 1, 300).cash(300).save();
    books.sale(till, "2025-04-11").line("Zinc", 1, 500).cash(100).save();
    books.voucher("2025-04-20").debit(bank, 9).credit(asha, 9).save();
    books.voucher("2025-04-21").debit(bank, 4).credit(asha, 4).save();
    run("UPDATE vouchar SET transact = 'I' WHERE amount = 9");
    run("UPDATE vouchar SET cr_dr = '' WHERE amount = 4");

    // The till takes the first bill's 300, the second cash account the second bill's whole 500; the
    // vouchers move neither Asha nor the bank.
    expect_closings({{asha, 0}, {bank, 0}});
    EXPECT_EQ(trial_balance_of(cash), 300);
    EXPECT_EQ(trial_balance_of(till), 500);
    expect_running_and_balanced({{cash, 300}, {till, 500}, {asha, 0}, {bank, 0}});
}

// A bill to a second cash account goes whole into it, less its cards, unless it was all paid in cash and
// cash-paid bills stay out of their parties' ledgers; then it goes into the company's cash account. Each
// ledger, the cash book and the running totals take it so, and the ledgers still add up to nothing.
class SecondCash : public TrialLines {
protected:
    void expect_one_cash_account(char shown, Decimal cash_ac, Decimal till_ac) {
        run("UPDATE ask_field SET cash_sale_in_ledger = ?", {QString(shown)});
        const int till = books.account("Till 2", db::group::cash);
        const int machine = books.card("Swipe", bank);
        books.sale(till, "2025-04-10").line("Zinc", 1, 300).cash(300).save();
        books.sale(till, "2025-04-11").line("Zinc", 1, 500).cash(100).save();
        books.sale(till, "2025-04-12").line("Zinc", 1, 200).cash(0).card(machine, 50).save();
        const int sales = code_of("SALES GST 0%");

        expect_closings({{cash, cash_ac}, {till, till_ac}, {bank, 50}, {sales, -1000}});
        expect_running_and_balanced({{cash, cash_ac}, {till, till_ac}, {bank, 50}});
        EXPECT_EQ(posting::cashbook(company.year(side)).days.back().balance, cash_ac);
        Decimal ledgers;
        for (const int account : {cash, till, bank, sales})
            ledgers += built({account}).closing_balance();
        EXPECT_EQ(ledgers, 0) << "the ledgers add up to nothing";
    }
};

// The till 2 takes 500 + 200 - 50; the first bill, all paid in cash, goes into the cash account.
TEST_F(SecondCash, ABillAllPaidInCashGoesIntoTheCashAccountAndTheRestIntoTheirOwn) {
    expect_one_cash_account('N', 300, 650);
}

// Every bill shown to its party: the till 2 takes 300 + 500 + 200 - 50, the cash account nothing.
TEST_F(SecondCash, EveryBillShownToItsPartyGoesIntoTheSecondCashAccount) {
    expect_one_cash_account('Y', 0, 950);
}

TEST_F(TrialLines, ChargesOnStockIssuesAndReplacementsReachNoAccount) {
    const int freight = books.expense("Freight");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    sale(asha, "2025-04-10", 100).set("sale_type", 'I').charge(freight, 40).save();
    sale(asha, "2025-04-11", 200).set("sale_type", 'P').charge(freight, 25, {}, in_cash).save();
    sale(asha, "2025-04-12", 100).charge(freight, 15).save();

    // Only the ordinary bill owes anything: 100 and its freight of 15.
    expect_closings({{freight, -15}, {asha, 115}, {cash, 0}});
}

TEST_F(TrialLines, AReturnKeptOnAStockIssueOrAReplacementReachesNoAccount) {
    sale(asha, "2025-04-10", 100).set("sale_type", 'I').line("Zinc", 1, 30).returned().save();
    sale(asha, "2025-04-11", 100).set("sale_type", 'P').line("Zinc", 1, 20).returned().save();
    sale(asha, "2025-04-12", 100).line("Zinc", 1, 10).returned().save();

    // Only the ordinary bill counts: 100 sold, 10 of it kept back.
    expect_closings({{asha, 90}, {code_of("SALES GST 0%"), -90}});
}

TEST_F(TrialLines, ACancelledPurchaseLeavesItsChargesOut) {
    const int freight = books.expense("Freight");
    purchase("2025-04-10", 100).charge(freight, 15).save();
    books.cancel(purchase("2025-04-12", 100).charge(freight, 45).save());

    expect_closings({{freight, 15}, {veda, -115}});
}

TEST_F(TrialLines, EachHalfOfGstTakesItsOwnSum) {
    // The bill's and the purchase's SGST is 30.01 and their CGST 30.00.
    const auto bill = sale(asha, "2025-04-10", 500, Gst{12}).save();
    run("UPDATE c_order1 SET vat_amt = 30.01 WHERE order_no = ?", {bill.key});
    const auto bought = purchase("2025-04-11", 500, Gst{12}).save();
    run("UPDATE purch1 SET vat_amt = 30.01 WHERE pno = ?", {bought.key});

    expect_closings({{asha, 560.01_d},
                     {code_of("OUTPUT SGST 6%"), -30.01_d},
                     {code_of("OUTPUT CGST 6%"), -30},
                     {code_of("INPUT SGST 6%"), 30.01_d},
                     {code_of("INPUT CGST 6%"), 30}});
}

TEST_F(TrialLines, AReturnToASupplierStandsOnTheDayOfItsCreditNote) {
    purchase("2025-04-01", 1000, Gst{5}).save();
    books.purchase_return(veda, "2025-04-20")
        .line("Zinc", 1, 100.40_d, Gst{5})
        .rounded()
        .set("cn_date", day("2025-05-10"))
        .save();

    // 100.40 with 2.51 and 2.51 of tax comes to 105.42, rounded to 105.
    for (const char* name : {"PURCHASE RETURN", "INPUT SGST 2.5%", "INPUT CGST 2.5%", "ROUND OFF"}) {
        const Ledger ledger = built({code_of(name)});
        ASSERT_FALSE(ledger.rows.empty()) << name;
        EXPECT_EQ(ledger.rows.back().date, day("2025-05-10")) << name;
    }
    expect_closings({{veda, -945},
                     {code_of("PURCHASE RETURN"), -100.40_d},
                     {code_of("INPUT SGST 2.5%"), 22.49_d},
                     {code_of("ROUND OFF"), 0.42_d}});
}

TEST_F(TrialLines, ClaimsForGoodsReceivedShortAreAMemorandumBesideTheAccount) {
    const int claims = books.control_account("claim_ac");
    books.purchase(veda, "2025-04-01")
        .line("Zinc", 30, 10)
        .set_line("short_qnt", "2")
        .set_line("flat_rate", "100")
        .save();
    books.purchase(veda, "2025-04-02")
        .line("Zinc", 10, 5)
        .set_line("short_qnt", "1")
        .set_line("flat_rate", "50")
        .save();
    books.voucher("2025-04-20").debit(claims, 9).credit(veda, 9).save();

    // 2 of 30 at 100 is 6.67 and 1 of 10 at 50 is 5.00: 11.67 claimed, which no balance counts.
    expect_closings({{claims, 9}, {veda, -359}});
    const Lines shown = rows(claims);
    ASSERT_EQ(shown.size(), 7U);
    EXPECT_EQ(shown.front(), "20/04 Veda [Jrnl] Dr 9.00 V2");
    EXPECT_EQ(shown[2], "  Zinc A/c (30): 6.67");
    EXPECT_EQ(shown[4], "  Zinc A/c (10): 5.00");
    EXPECT_EQ(shown.back(), "  Total of the claims: 11.67");

    const Year year = company.year(side);
    Decimal all;
    each_ledger(year,
                company.db().all<int>("SELECT ledcode FROM led_dbf WHERE org_group NOT IN ('DR', 'SR')"),
                options, [&](std::size_t, const Ledger& ledger) { all += ledger.closing_balance(); });
    EXPECT_EQ(all, 0);
}

// Books kept elsewhere may hold notes that no window of ours writes; each still posts one balanced way.

TEST_F(TrialLines, ANoteLineCarryingBothHalvesOfGstAndIgstPostsEachToItsOwnAccount) {
    // Within the state, 100 at 18% with SGST 9, CGST 9 and IGST 18: Asha is credited 136, and every tax goes
    // back to its own output account.
    const auto note = books.credit_note_to(asha, "2025-04-12", bank).amount(100, Gst{18}).save();
    run("UPDATE return2 SET igst_amt = 18 WHERE return_no = ?", {note.key});

    const std::initializer_list<Figure> due{{asha, -136},
                                            {bank, 100},
                                            {code_of("OUTPUT SGST 9%"), 9},
                                            {code_of("OUTPUT CGST 9%"), 9},
                                            {code_of("OUTPUT IGST 18%"), 18}};
    expect_closings(due);
    expect_running_and_balanced(due);
}

TEST_F(TrialLines, AVatNoteLineCarryingCstPutsItOnTheCstAccount) {
    // 100 with VAT 4 and CST 2: Asha is credited 106, and the CST account gives back its 2.
    const auto note = books.credit_note_to(asha, "2025-04-12", bank).amount(100, Vat{4}).save();
    run("UPDATE return2 SET cst_amt = '2' WHERE return_no = ?", {note.key});
    const int cst = company.db().value<int>("SELECT cst_ac FROM ac_dbf");

    const std::initializer_list<Figure> due{{asha, -106}, {bank, 100}, {cst, 2}};
    expect_closings(due);
    expect_running_and_balanced(due);
}

TEST_F(TrialLines, ANoteIsACreditNoteOnlyWhenItsMarkIsOne) {
    // Marked 2, our note to Asha is a debit note and debits her 200; marked -1, the company's note to us is
    // a debit note and credits Veda 30.
    const auto to_asha = books.credit_note_to(asha, "2025-04-12", bank).amount(200).save();
    const auto from_veda = books.credit_note_from(veda, "2025-04-13", bank).amount(30).save();
    run("UPDATE return1 SET credit_nt = 2 WHERE return_no = ?", {to_asha.key});
    run("UPDATE return1 SET credit_nt = -1 WHERE return_no = ?", {from_veda.key});

    const std::initializer_list<Figure> due{{asha, 200}, {veda, -30}, {bank, -170}};
    expect_closings(due);
    expect_running_and_balanced(due);
}

TEST_F(TrialLines, ANoteWithLinesIsWorthItsLinesWhateverAmountItsHeaderHolds) {
    // The header says 20, the line 100 at 5%: Asha is credited 105 and the bank debited 100.
    const auto note = books.credit_note_to(asha, "2025-04-12", bank).amount(100, Gst{5}).save();
    run("UPDATE return1 SET amount = 20 WHERE return_no = ?", {note.key});

    const std::initializer_list<Figure> due{{asha, -105},
                                            {bank, 100},
                                            {code_of("OUTPUT SGST 2.5%"), 2.50_d},
                                            {code_of("OUTPUT CGST 2.5%"), 2.50_d}};
    expect_closings(due);
    expect_running_and_balanced(due);
}

TEST_F(TrialLines, AReturnFromACustomerWithoutLinesIsWorthWhatItStates) {
    // A sale return stating 25, TCS 0.25 within it, and a breakage return stating 10, neither with lines.
    run("UPDATE ac_dbf SET brk_exp_cd = ?", {books.expense("Breakage")});
    const auto lump = [&](const char* kind, const char* date, Decimal amount, Decimal tcs) {
        const int number = books.insert("return1", {{"date", ""}});
        run("UPDATE return1 SET ledcode = ?, salepur = ?, credit_nt = 1, eff_ac = 'Y', date = ?, cn_date = ?, "
            "amount = ?, tcs_amt = ? WHERE return_no = ?",
            {asha, kind, date, date, amount, tcs, number});
    };
    lump("S", "20250412", 25, 0.25_d);
    lump("C", "20250413", 10, 0);

    expect_closings({{asha, -35},
                     {code_of("SALES RETURN"), 24.75_d},
                     {code_of("Breakage"), 10},
                     {code_of("TCS PAYABLE"), 0.25_d}});
    EXPECT_EQ(company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {asha}), -35);
}

TEST_F(TrialLines, APurchaseUnderVatCountsItsTcsOnce) {
    // 10 at 80 with VAT 5% and TCS 1 come to 841: the TCS account takes the 1, and the purchase difference
    // nothing (it took the 1 again, and the trial balance was out by 1).
    const int purchases = books.expense("Purchases 5");
    const int vat = books.expense("VAT 5");
    books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'R'}, {"tax_ac", vat}, {"purchase_ac", purchases}});
    books.purchase(veda, "2025-04-10").line("Zinc", 10, 80, Vat{5}).tcs(1).save();

    const std::initializer_list<Figure> due{{veda, -841},
                                            {purchases, 800},
                                            {vat, 40},
                                            {code_of("TCS RECEIVABLE"), 1},
                                            {books.control_account("pur_dif_ac"), 0}};
    expect_closings(due);
    expect_running_and_balanced({{veda, -841}});
}

TEST_F(TrialLines, ATransferGivesTheTaxItIsChargedWithToTheTaxAccounts) {
    // A transfer of 100 with GST 12% to Asha: she owes 112, the transfer sale account takes 100 and the
    // output accounts 6 each (they took nothing, and the trial balance was out by 12).
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100, Gst{12}).set("sale_type", "F").save();

    const std::initializer_list<Figure> due{{asha, 112},
                                            {code_of("TRANSFER SALES"), -100},
                                            {code_of("OUTPUT SGST 6%"), -6},
                                            {code_of("OUTPUT CGST 6%"), -6}};
    expect_closings(due);
    expect_running_and_balanced({{asha, 112}});
}

} // namespace
} // namespace ledger
