#include "ledger/built_ledgers.h"
#include "ledger/output/ledger_print.h"
#include "posting/cash_book.h"

namespace ledger {
namespace {

using ControlAccounts = BuiltLedgers;

TEST_F(ControlAccounts, EveryLedgerTakesADocumentAsItsRunningTotalsAndTheTrialBalanceDo) {
    purchase("2025-04-01", 500).save();
    // Goods back to the supplier stated at 100.01, of which the line that leaves the amount alone is no part.
    books.purchase_return(veda, "2025-04-10")
        .line("Zinc", 1, 100)
        .line("Zinc", 1, 40)
        .set_line("not_to_stl", 'Y')
        .set("amount", "100.01")
        .save();
    books.damage_return(veda, "2025-04-11")
        .line("Zinc", 1, 50)
        .line("Zinc", 1, 30)
        .set_line("not_to_stl", 'Y')
        .set("amount", 50)
        .save();
    books.sale_return(asha, "2025-04-12")
        .line("Zinc", 1, 100)
        .line("Zinc", 1, 40)
        .set_line("not_to_stl", 'Y')
        .set("amount", 100)
        .save();
    // A receipt's bank charge stays on the receipt.
    books.receipt(asha, "2025-04-13", 1000).cheque(bank).commission(50).save();
    // Cash taken beyond the bill.
    sale(asha, "2025-04-14", 100).cash(150).save();

    const struct {
        int account;
        Decimal closing; // debit positive
    } figures[] = {
        {veda, -349.99_d}, // -500 + 100.01 + 50
        {code_of("PURCHASE GST 0%"), 500},
        {code_of("PURCHASE RETURN"), -100}, // the line that counts
        {code_of("ROUND OFF"), -0.01_d},    // 100.01 stated less 100 valued
        {code_of("BREAKAGE & EXPIRY"), -50},
        {asha, -1150}, // -100 - 1000 + 100 - 150
        {code_of("SALES RETURN"), 100},
        {bank, 1000},
        {code_of("BANK CHARGES"), 0},
        {cash, 150},
        {code_of("SALES GST 0%"), -100},
    };
    for (const auto& [account, closing] : figures) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
    // Parties, bank and cash keep running totals.
    for (const int account : {veda, asha, bank, cash})
        EXPECT_EQ(company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account}),
                  trial_balance_of(account))
            << account;
}

TEST_F(ControlAccounts, CashAndBankTakeWhatMovesWithBills) {
    const int machine = books.card("Swipe", bank);
    sale(asha, "2025-04-01", 100).cash(30).set("bank", bank).save();
    sale(-1, "2025-04-02", 50).cash(0).unbilled().save();
    sale(-1, "2025-04-03", 60).card(machine, 45, {{"card_no", "77"}}).cash(15).save();
    books.insert("rtl_sale", {{"order_no", sale(-2, "2025-04-04", 70).save().key}, {"ac_eff", bank}});
    sale(asha, "2025-04-05", "250.10").rounded().set("sale_type", 'C').save();
    purchase("2025-04-06", 80).cash(8).save();
    books.sale_return(-1, "2025-04-07").line("Zinc", 1, 9).save();
    // A return whose credit note has no day yet refunds nothing, as the trial balance has it.
    books.sale_return(-1, "2025-04-07").line("Zinc", 1, 4).set("cn_date", "").save();
    books.cancel(sale(asha, "2025-04-08", 100).cash(30).card(machine, 1).set("bank", bank).save());

    EXPECT_EQ(rows(cash),
              (Lines{"01/04 Asha [Rcpt] Dr 30.00 S1", "  Bill No. 1", "02/04 S.No.     2 [Rcpt] Dr 50.00 S2",
                     "03/04 Bill No. 2 [Rcpt] Dr 15.00 S3", "04/04 Bill No. 3 [Rcpt] Dr 70.00 S4",
                     "05/04 Asha [Rcpt] Cr 250.00 S5", "  Bill No. 4", "06/04 Veda [Pymt] Cr 8.00 P1", "  P1",
                     "07/04 Sales Return C.N.No. 1 [Rcpt] Cr 9.00 R1"}));
    // The bank named on Asha's bill takes nothing of it: she still owes the 70 that her cash left.
    EXPECT_EQ(rows(bank), (Lines{"03/04 Bill No.2 Card No.77 [Rcpt] Dr 45.00 S3"}));
    EXPECT_EQ(trial_balance_of(bank), 45);
    EXPECT_EQ(trial_balance_of(asha), 70 + 250);
    EXPECT_EQ(trial_balance_of(cash), built({cash}).closing_balance());
    EXPECT_EQ(rows(machine), Lines{});

    run("UPDATE ac_dbf SET brk_exp_cd = cash_ac");
    EXPECT_EQ(rows(cash), Lines{});
}

// The till takes a bill without a party at its total less its cards, though its cash part was stored stale,
// and a transfer like any other bill, its cards too, as the trial balance and the cash book post them.
TEST_F(ControlAccounts, CashTakesEachSaleAsTheBooksPostIt) {
    const int machine = books.card("Swipe", bank);
    run("UPDATE c_order SET cash = 0 WHERE order_no = ?", {sale(0, "2025-04-01", 80).cash(80).save().key});
    sale(asha, "2025-04-02", 60).cash(60).set("sale_type", 'F').save();
    sale(-1, "2025-04-03", 40).card(machine, 15).cash(25).set("sale_type", 'F').save();
    sale(-1, "2025-04-04", 90).card(machine, 150).cash(0).save();

    // 80 + 60 + 25 - 60
    EXPECT_EQ(trial_balance_of(cash), 105);
    EXPECT_EQ(built({cash}).closing_balance(), 105);
    EXPECT_EQ(posting::cashbook(company.year()).days.back().balance, 105);
    // The bank that the card settles into receives 15 + 150.
    EXPECT_EQ(trial_balance_of(bank), 165);
    EXPECT_EQ(built({bank}).closing_balance(), 165);
}

// Goods received without a bill to pay are posted nowhere: the cash paid on them and the TCS they state leave
// the till and the TCS account alone, as they leave the trial balance.
TEST_F(ControlAccounts, AStockReceiptPaysNoCashAndOwesNoTcs) {
    purchase("2025-04-06", 80).cash(8).tcs(1).save();
    purchase("2025-04-07", 50).cash(5).tcs(2).set("inv_type", 'R').save();

    const int tcs = code_of("TCS RECEIVABLE");
    for (const auto& [account, closing] : {std::pair(cash, Decimal(-8)), std::pair(tcs, Decimal(1))}) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
}

// A bill to the till itself comes whole into the cash account, less its cards, though it names a bank: the
// trial balance posts nothing to the bank, and the cash ledger, the cash book and the bank's ledger follow
// it.
TEST_F(ControlAccounts, ABillToTheTillNamingABankComesWholeIntoTheTill) {
    sale(cash, "2025-04-01", 100).cash(30).set("bank", bank).save();
    sale(cash, "2025-04-02", 50).cash(0).set("bank", bank).save();
    sale(cash, "2025-04-03", 80).cash(0).card(books.card("Swipe", bank), 20).set("bank", bank).save();

    // 100 + 50 + 80 - 20 in the till; the bank takes only the card's 20.
    for (const auto& [account, closing] : {std::pair(cash, Decimal(210)), std::pair(bank, Decimal(20))}) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
    EXPECT_EQ(posting::cashbook(company.year()).days.back().balance, 210);
}

TEST_F(ControlAccounts, ASaleAccountListsSeriesByDayOrElseEveryBill) {
    run("UPDATE ask_field SET sale_ac_style = 2");
    for (const char* number : {"A/101", "A/105", "B/7"})
        sale(asha, "2025-04-10", 100, Gst{12}).line("Zinc", 1, 9, Gst{5}).set("bill_no", number).save();
    // A bill of services stands in its items' income account.
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", books.expense("Repairs")}});
    books.sale(asha, "2025-04-10").line(repair, 1, 1000, Gst{12}).no_stock().set("sale_type", 'S').save();
    sale(asha, "2025-04-11", 20, Gst{12}).out_of_state().set("sale_type", 'F').set("bill_no", "T/1").save();
    EXPECT_EQ(rows("SALES GST 12%"),
              (Lines{"10/04 Sale Bill B/7 [Sale] Cr 100.00", "10/04 Sale Bill A/101-105 [Sale] Cr 200.00"}));

    run("UPDATE ask_field SET sale_ac_style = 1");
    EXPECT_EQ(rows("TRANSFER SALES"), (Lines{"11/04 Asha [Sale] Cr 20.00 S5", "  Sale Bill No. T/1"}));
}

TEST_F(ControlAccounts, ASaleAccountNamesWalkInCustomersAndLeavesReturnsBesideABillToSaleReturns) {
    run("UPDATE ask_field SET maintain_stock = 'N'");
    const int counter = sale(-1, "2025-04-10", 100, Gst{12}).save().key;
    books.insert("narration", {{"ent_type", "SP"}, {"s_no", counter}, {"narration", QString(40, 'm')}});
    const auto bill = sale(asha, "2025-04-14", 50, Gst{12}).save();
    books.return_beside(bill, asha, "2025-04-14").line("Zinc", 1, 5, Gst{12}).set("credit_nt", 1).save();

    const std::string memo = "  Sale Sale As Per Cash Memo";
    EXPECT_EQ(rows("SALES GST 12%"), (Lines{"10/04 " + std::string(35, 'm') + " [Sale] Cr 100.00 S1", memo,
                                            "14/04 Asha [Sale] Cr 50.00 S2", memo}));
    EXPECT_EQ(rows("SALES RETURN"), (Lines{"14/04 Asha [C.N.] Dr 5.00 R1", "  Sale Return Ref.No. SR/1"}));
}

TEST_F(ControlAccounts, ServiceLinesGoToTheirItemsIncomeAccount) {
    const int income = books.expense("Repairs");
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", income}});
    const auto bill = [&](int party) {
        return books.sale(party, "2025-04-10")
            .line(repair, 2, 50, Gst{18})
            .no_stock()
            .discount(10)
            .set("sale_type", 'S')
            .save();
    };
    bill(asha);
    bill(-1);
    books.cancel(bill(asha));
    books.sale(asha, "2025-04-11").line(repair, 1, 50).no_stock().set("sale_type", 'S').unbilled().save();

    // The walk-in customer's bill stands under the till that took its money, as the trial balance credits
    // the income account with it: 90 + 90 + 50.
    EXPECT_EQ(rows(income),
              (Lines{"10/04 Asha [Ser] Cr 90.00 S1", "  Bill No.1", "10/04 CASH A/C [Ser] Cr 90.00 S2",
                     "  Bill No.2", "11/04 Asha [Ser] Cr 50.00 S4"}));
    EXPECT_EQ(trial_balance_of(income), -230);
    options.show_ledger_of = View::Billed;
    EXPECT_EQ(rows(income), (Lines{"10/04 Asha [Ser] Cr 90.00 S1", "  Bill No.1",
                                   "10/04 CASH A/C [Ser] Cr 90.00 S2", "  Bill No.2"}));
}

/// Where taxed charges count as sale value, one on a service bill names no item: it stands in the sale
/// account of its rate, in the ledger and the trial balance alike, and the service in its item's income
/// account. Asha owes 100 + 18 + 50 + 9 = 177.
TEST_F(ControlAccounts, ATaxedChargeOnAServiceBillStandsInTheSaleAccountOfItsRate) {
    run("UPDATE oth_setting SET oth_charge_in_sl_aceff = '1'");
    const int income = books.expense("Repairs");
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", income}});
    const int freight = books.expense("Freight");
    books.sale(asha, "2025-04-10")
        .line(repair, 1, 100, Gst{18})
        .no_stock()
        .charge(freight, 50, Gst{18})
        .set("sale_type", 'S')
        .save();

    const struct {
        int account;
        Decimal closing; // debit positive
    } figures[] = {{asha, 177}, {income, -100}, {code_of("SALES GST 18%"), -50}, {freight, 0}};
    for (const auto& [account, closing] : figures) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
}

TEST_F(ControlAccounts, RoundOffIsNettedByDayAndEachBillIsRoundedOnce) {
    sale(asha, "2025-04-01", "10.30").rounded().save();
    sale(asha, "2025-04-01", "10.70").rounded().save();
    sale(asha, "2025-04-02", "10.10").rounded().save();
    sale(asha, "2025-04-02", "10.45").save();
    const auto with_return =
        sale(asha, "2025-04-02", "20.80").line("Zinc", 1, "5.20").returned().rounded().save();
    run("UPDATE return1 SET date = '20250420', ledcode = ? WHERE return_no = ?",
        {veda, with_return.kept_return});
    purchase("2025-04-02", "99.75").rounded().set("invno", "7").save();
    books.cancel(purchase("2025-04-02", "99.75").rounded().save());
    books.customer_breakage(asha, "2025-04-02").line("Zinc", 1, "4.20").rounded().save();

    EXPECT_EQ(rows("ROUND OFF"), (Lines{"02/04  C.N.No.1 [Rcpt] Cr 0.20 R2", "02/04 Sale Bill [Rcpt] Cr 0.30",
                                        "02/04 Pur. Inv.No.7 [Pymt] Dr 0.25 P2"}));
}

TEST_F(ControlAccounts, DiscountsAndSchemesAfterTaxHaveAccountsOfTheirOwn) {
    const auto sold = [&] {
        return books.sale(asha, "2025-04-01")
            .calcode('A')
            .line("Zinc", 10, 10, Vat{5})
            .discount(10)
            .scheme(3)
            .discount_amount(1)
            .line("Zinc", 1, 10, Vat{5})
            .scheme(2)
            .returned()
            .tcs(4)
            .save();
    };
    const auto bill = sold();
    books.cancel(sold());
    run("UPDATE return1 SET credit_nt = 1, status = ''");
    books.sale_return(asha, "2025-04-02")
        .calcode('A')
        .line("Zinc", 5, 10, Vat{5})
        .discount(10)
        .scheme(1)
        .save();
    books.purchase(veda, "2025-04-03")
        .calcode('A')
        .line("Zinc", 10, 10, Vat{5})
        .discount(5)
        .cash_discount(2)
        .set("invno", "7")
        .set("invval", 100)
        .save();

    EXPECT_EQ(rows("DISCOUNT ALLOWED"), (Lines{"01/04 Sale Bill No. 1 [Pymt] Dr 10.00 S1",
                                               "02/04 Asha [C.N.] Cr 5.00 R3", "   C.N.No.1"}));
    EXPECT_EQ(rows("SCHEME ALLOWED"),
              (Lines{"01/04 Sale Bill No. 1 [Pymt] Dr 4.00 S1",
                     "01/04 Sale Return CN/0 [Pymt] Cr 2.00 R" + std::to_string(bill.kept_return),
                     "02/04 Sale Return CN/1 [Pymt] Cr 1.00 R3"}));
    EXPECT_EQ(rows("SALES RETURN"),
              (Lines{"02/04 Asha [C.N.] Dr 50.00 R3", "  Sale Return Cr.Note No.CN/1"}));
    EXPECT_EQ(rows("TCS PAYABLE"), (Lines{"01/04 Bill.No.1 [Sale] Cr 4.00 S1"}));
    EXPECT_EQ(rows("DISCOUNT RECEIVED"), (Lines{"03/04 Veda [Jrnl] Cr 7.00 P4", "  Inv.No.7 dt.03/04/25"}));
    // The parts come to 100 + 5 - 5 - 2.
    EXPECT_EQ(rows("PURCHASE DIFFERENCE"), (Lines{"03/04 Pur. Inv.No.7 [Pur.] Dr 2.00 P4"}));
}

// A sale return entered on 02/04 whose credit note is of 09/04 gives its goods and its scheme back on the
// day of the note, as the party's ledger and the trial balance take it; one without a credit note's day
// gives nothing back.
TEST_F(ControlAccounts, ASaleReturnGivesItsGoodsBackOnTheDayOfItsCreditNote) {
    books.sale_return(asha, "2025-04-02")
        .calcode('A')
        .line("Zinc", 5, 10, Vat{5})
        .scheme(1)
        .set("cn_date", day("2025-04-09"))
        .save();
    books.sale_return(asha, "2025-04-03")
        .calcode('A')
        .line("Zinc", 1, 10)
        .scheme(1)
        .set("cn_date", "")
        .save();

    EXPECT_EQ(rows("SALES RETURN"),
              (Lines{"09/04 Asha [C.N.] Dr 50.00 R1", "  Sale Return Cr.Note No.CN/1"}));
    EXPECT_EQ(rows("SCHEME ALLOWED"), (Lines{"09/04 Sale Return CN/1 [Pymt] Cr 1.00 R1"}));
}

TEST_F(ControlAccounts, TheRoundOffOfOpeningStockIsNoPurchaseDifference) {
    purchase("2025-04-01", "99.75").rounded().set("inv_type", 'O').save();

    EXPECT_EQ(rows("PURCHASE DIFFERENCE"), Lines{});
    EXPECT_EQ(rows("ROUND OFF"), Lines{});
}

TEST_F(ControlAccounts, BreakageAndDamageTakeTheGoodsWithoutTheirGst) {
    books.customer_breakage(asha, "2025-04-01").line("Zinc", 1, 100, Gst{12}).save();
    books.damage_return(veda, "2025-04-02")
        .line("Zinc", 1, 50, Gst{12})
        .set("cn_date", day("2025-05-01"))
        .save();

    // The damage's 6.00 of GST goes back to the input tax, and nothing of it to the purchase returns; it
    // stands on the day of its credit note, as the trial balance and Veda's ledger take it.
    EXPECT_EQ(rows("BREAKAGE & EXPIRY"), (Lines{"01/04 Asha [C.N.] Dr 100.00 R1", "  Cr.Note No.CN/1",
                                                "01/05 Veda [C.N.] Cr 50.00 R2", "  Ref.No.1"}));
    EXPECT_EQ(rows("PURCHASE RETURN"), Lines{});
}

TEST_F(ControlAccounts, ThePurchaseReturnAccountKeepsToTheBranchAsTheSupplierDoes) {
    books.purchase_return(veda, "2025-04-10").line("Zinc", 1, 30).branch(3).save();
    books.damage_return(veda, "2025-04-11").line("Zinc", 1, 20).branch(3).save();

    options.branch = 2;
    // Damage sent back is no purchase return: it goes to breakage, which keeps to the branch too.
    EXPECT_EQ(rows("PURCHASE RETURN"), Lines{});
    EXPECT_EQ(rows(veda), Lines{});
    EXPECT_EQ(rows("BREAKAGE & EXPIRY"), Lines{});
    options.branch = 3;
    EXPECT_EQ(rows("PURCHASE RETURN"), (Lines{"10/04 Veda [C.N.] Cr 30.00 R1"}));
}

// Each side takes the TCS of its own bills, paid and collected, as its trial balance does: the billed side
// leaves out the TCS of 1 on the purchase without a bill (TCS RECEIVABLE 4, where 5 among all the documents),
// as it leaves out the 3 on the sale without one.
TEST_F(ControlAccounts, TcsIsPaidAndCollectedOnTheBillsOfTheSide) {
    purchase("2025-04-01", 100).tcs(1).unbilled().save();
    sale(asha, "2025-04-02", 100).tcs(2).save();
    sale(asha, "2025-04-03", 100).tcs(3).unbilled().save();
    books.debit_note_from(veda, "2025-04-04", bank).amount(10).tcs(4).save();
    books.debit_note_to(asha, "2025-04-05", bank).amount(10).tcs(5).save();
    books.credit_note_to(asha, "2025-04-06", bank).amount(10).save();

    EXPECT_EQ(rows("TCS RECEIVABLE"), (Lines{"01/04 Veda [Pur.] Dr 1.00 P1", "  Inv.No.P1 dt.01/04/25",
                                             "04/04 D.N.No.1 [D.N.] Dr 4.00 R1"}));
    side = Side::B;
    EXPECT_EQ(rows("TCS RECEIVABLE"), (Lines{"04/04 D.N.No.1 [D.N.] Dr 4.00 R1"}));
    EXPECT_EQ(rows("TCS PAYABLE"),
              (Lines{"02/04 Bill.No.1 [Sale] Cr 2.00 S1", "05/04 D.N.No.1 [D.N.] Cr 5.00 R2"}));
    for (const Side each : {Side::A, Side::B}) {
        side = each;
        for (const char* name : {"TCS RECEIVABLE", "TCS PAYABLE"})
            EXPECT_EQ(built({code_of(name)}).closing_balance(), trial_balance_of(code_of(name))) << name;
    }
}

TEST_F(ControlAccounts, ABillsChargesStandOnTheirAccountUnlessTheBillIsCancelledOrOfAnotherBranchOrSide) {
    const int freight = books.expense("Freight");
    purchase("2025-04-01", 100).charge(freight, 15).charge(freight, -5).charge(freight, 40, Gst{18}).save();
    purchase("2025-04-02", 100).charge(freight, 7).branch(3).save();
    sale(asha, "2025-04-03", 100).charge(freight, 20).charge(freight, 9, {}, {{"eff_vat", 'Y'}}).save();
    sale(asha, "2025-04-04", 100).charge(freight, -1).unbilled().save();
    books.cancel(sale(asha, "2025-04-05", 100).charge(freight, 30).save());
    sale(asha, "2025-04-06", 100).charge(freight, 12).branch(2).save();
    purchase("2025-04-07", 100).charge(freight, 4).branch(2).save();
    EXPECT_EQ(built({freight}).closing_balance(), 15 - 5 + 7 - 20 + 1 - 12 + 4);

    // A bill's charges stand only in its own branch's ledger, as the bill itself does; those of a bill
    // that names no branch in no branch's.
    options.branch = 2;
    side = Side::B;
    EXPECT_EQ(rows(freight), (Lines{"06/04 Sale Bill 3 [Sale] Cr 12.00 S4",
                                    "07/04 Inv.No.P3 dt.07/04/25 [Pur.] Dr 4.00 P3"}));
}

TEST_F(ControlAccounts, OnlyABillsChargesReachTheAccountTheyNameNotItsSalesmanOrTransporter) {
    // A bill names its salesman and its transporter in the same table as its charges; the transporter by a
    // carrier's code, which may be that of any account.
    const int freight = books.expense("Freight");
    const int anil = books.salesman("Anil");
    const int bill = sale(asha, "2025-04-03", 100).salesman(anil).charge(freight, 20).save().key;
    const int bought = purchase("2025-04-04", 50).save().key;
    books.insert("oth_info",
                 {{"ent_type", "SLTR"}, {"src_type", 'S'}, {"src_rec_no", bill}, {"data_code", cash}});
    books.insert("oth_info", {{"ent_type", "SLTR"},
                              {"src_type", 'P'},
                              {"src_rec_no", bought},
                              {"data_code", freight},
                              {"amount", 3}});

    EXPECT_EQ(rows(freight), (Lines{"03/04 Sale Bill 1 [Sale] Cr 20.00 S1"}));
    EXPECT_EQ(rows(anil), Lines{});
    EXPECT_EQ(rows(cash), Lines{});
    EXPECT_EQ(built({freight}).closing_balance(), trial_balance_of(freight));
}

TEST_F(ControlAccounts, AClaimOfThousandsIsGroupedAsEveryAmount) {
    books.purchase(veda, "2025-04-01")
        .line("Zinc", 1, 10)
        .set_line("short_qnt", "1")
        .set_line("flat_rate", "1500")
        .save();
    EXPECT_EQ(rows("SHORTAGE CLAIMS"),
              (Lines{"  Memorandum: claims for goods received short", "  Zinc A/c (1): 1,500.00",
                     "    Inv.No.P1 dt. 01/04/25, received 01/04/25", "  Total of the claims: 1,500.00"}));
}

/// The claims are the account's register: its printed ledger carries them, under their own total, whether or
/// not it prints narrations, and once.
TEST_F(ControlAccounts, APrintedLedgerOfTheClaimsCarriesItsRegister) {
    books.purchase(veda, "2025-04-01")
        .line("Zinc", 1, 10)
        .set_line("short_qnt", "1")
        .set_line("flat_rate", "1500")
        .save();
    const Ledger claims = built({code_of("SHORTAGE CLAIMS")});
    const YearSettings firm;
    for (const bool with_narration : {false, true}) {
        platform::Printout out(platform::PrintSetup{});
        LedgerPrint(out, firm, {.with_narration = with_narration}).prn_ledger(claims, {"Ledger of claims"});
        std::vector<std::string> printed;
        for (const platform::PrintLine& line : out.lines())
            if (const QString text = line.text().trimmed(); !text.isEmpty())
                printed.push_back(text.simplified().toStdString());
        EXPECT_THAT(printed, testing::IsSupersetOf({"Memorandum: claims for goods received short",
                                                    "Zinc A/c (1): 1,500.00",
                                                    "Inv.No.P1 dt. 01/04/25, received 01/04/25",
                                                    "Total of the claims: 1,500.00", "0.00 0.00"}))
            << with_narration;
        EXPECT_EQ(std::ranges::count(printed, "Total of the claims: 1,500.00"), 1);
    }
}

TEST_F(ControlAccounts, WhatLinesCarryIsSummedByBill) {
    const auto sold = [&] {
        return books.sale(asha, "2025-04-02")
            .line("Zinc", 3, 10)
            .set_line("oth_chr_am", "1.50")
            .set_line("ad_chr_per_u", "0.335")
            .line("Zinc", 1, 10)
            .set_line("oth_chr_am", "2")
            .save();
    };
    const auto bought = [&] {
        return books.purchase(veda, "2025-04-01")
            .line("Zinc", 30, 10)
            .set_line("oth_chr_am", "4")
            .set_line("oth_charge", 6)
            .set_line("short_qnt", "2")
            .set_line("flat_rate", "100")
            .tcs(1)
            .save();
    };
    bought();
    sold();
    const Lines claims{"  Memorandum: claims for goods received short", "  Zinc A/c (30): 6.67",
                       "    Inv.No.P1 dt. 01/04/25, received 01/04/25", "  Total of the claims: 6.67"};
    books.purchase_return(veda, "2025-04-03").line("Zinc", 1, 10).set_line("oth_chr_am", "0.40").save();
    EXPECT_EQ(rows("SHORTAGE CLAIMS"), claims);
    books.cancel(bought());
    books.cancel(sold());
    // A cancelled bill brought no goods to claim for, and a batch carried in has no bill of this year.
    books.insert("purch1", {{"rec_type", 'O'},
                            {"pno", 0},
                            {"item_code", books.item_code("Zinc")},
                            {"quantity", 8},
                            {"short_qnt", "1"},
                            {"flat_rate", "464.72"}});
    EXPECT_EQ(rows("SHORTAGE CLAIMS"), claims);

    const Lines purchase_cess{"01/04 Purchase Inv.No. P1 [Pur.] Dr 4.00 P1",
                              "03/04 Pur.Return Debit Note 0 [Sale] Cr 0.40 R1"};
    EXPECT_EQ(rows("CESS"),
              (Lines{purchase_cess[0], "02/04 Sale Bill No. 1 [Sale] Cr 3.50 S1", purchase_cess[1]}));
    EXPECT_EQ(rows("ADDITIONAL CHARGES"), (Lines{"02/04 Sale Bill No. 1 [Pymt] Cr 1.01 S1"}));
    // The trial balance takes the charge per unit to its own account, and only what the lines carry to cess.
    EXPECT_EQ(trial_balance_of(code_of("ADDITIONAL CHARGES")), Decimal("-1.01"));
    // 4 bought less 3.50 sold and 0.40 sent back.
    EXPECT_EQ(trial_balance_of(code_of("CESS")), Decimal("0.10"));
    EXPECT_EQ(built({code_of("CESS")}).closing_balance(), Decimal("0.10"));
    EXPECT_EQ(rows("OTHER PURCHASE CHARGES"), (Lines{"01/04 Purchase Inv.No. P1 [Pur.] Dr 6.00 P1"}));
    EXPECT_EQ(rows("TCS RECEIVABLE"), (Lines{"01/04 Veda [Pur.] Dr 1.00 P1", "  Inv.No.P1 dt.01/04/25"}));

    // An item-wise head takes what the sale lines carry, out of the cess account; a taxed one makes it part
    // of the lines' taxable value, so that it stands in the sale account, as the trial balance posts it.
    books.insert("oth_charge", {{"ent_type", "SLE"}, {"itemwise", 'Y'}, {"eff_vat", 'N'}, {"ledcode", bank}});
    EXPECT_EQ(rows("CESS"), purchase_cess);
    EXPECT_EQ(rows(bank), (Lines{"02/04 Sale 1 [Sale] Cr 3.50 S1"}));
    run("UPDATE oth_charge SET eff_vat = 'Y'");
    EXPECT_EQ(rows("CESS"), purchase_cess);
    EXPECT_EQ(rows(bank), Lines{});
}

// What lines carry reaches the cess account, and the charge per unit its own, from every bill that is owed
// for its lines, of either era and a transfer too, and from none that is not, in the trial balance as in the
// ledgers.
TEST_F(ControlAccounts, WhatLinesCarryReachesItsAccountFromEveryBillOwedForIt) {
    const auto carrying = [&](samples::Entry sale, const char* charge, const char* per_unit) {
        sale.set_line("oth_chr_am", charge).set_line("ad_chr_per_u", per_unit).save();
    };
    carrying(books.sale(asha, "2025-04-02").line("Zinc", 1, 100, samples::Vat{5}), "3", "0.50");
    carrying(sale(asha, "2025-04-03", 50, Gst{12}).set("sale_type", 'F'), "2", "0.25");
    carrying(sale(asha, "2025-04-04", 40, Gst{12}).set("sale_type", 'I'), "7", "1");
    carrying(sale(asha, "2025-04-05", 30, Gst{12}).set("sale_type", 'C'), "4", "2");

    // 3 + 2 and 0.50 + 0.25.
    for (const auto& [account, closing] : {std::pair(code_of("CESS"), Decimal(-5)),
                                           std::pair(code_of("ADDITIONAL CHARGES"), Decimal("-0.75"))}) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
}

TEST_F(ControlAccounts, ChargesCarriedOnLinesFollowTheBilledView) {
    sale(asha, "2025-04-02", 10).set_line("ad_chr_per_u", "0.50").save();
    sale(asha, "2025-04-03", 10).set_line("ad_chr_per_u", "0.25").unbilled().save();
    purchase("2025-04-01", 10).set_line("oth_charge", 6).save();
    purchase("2025-04-04", 10).set_line("oth_charge", 3).unbilled().save();
    EXPECT_EQ(rows("ADDITIONAL CHARGES").size(), 2u);
    EXPECT_EQ(rows("OTHER PURCHASE CHARGES").size(), 2u);

    options.show_ledger_of = View::Billed;
    EXPECT_EQ(rows("ADDITIONAL CHARGES"), (Lines{"02/04 Sale Bill No. 1 [Pymt] Cr 0.50 S1"}));
    EXPECT_EQ(rows("OTHER PURCHASE CHARGES"), (Lines{"01/04 Purchase Inv.No. P1 [Pur.] Dr 6.00 P1"}));
}

// The item-wise sale head takes what the lines of each side's own bills carry, as that side's trial balance
// does: 20 of the billed bill on the billed side, and 30 more of the bill without one among all the
// documents.
TEST_F(ControlAccounts, AnItemWiseHeadTakesWhatTheLinesOfTheSidesBillsCarry) {
    const int freight = books.expense("Freight");
    books.insert("oth_charge",
                 {{"ent_type", "SLE"}, {"itemwise", 'Y'}, {"eff_vat", 'N'}, {"ledcode", freight}});
    sale(asha, "2025-04-02", 100).set_line("oth_chr_am", "20").save();
    sale(asha, "2025-04-03", 100).set_line("oth_chr_am", "30").unbilled().save();

    for (const auto& [each, closing] : {std::pair(Side::A, Decimal(-50)), std::pair(Side::B, Decimal(-20))}) {
        side = each;
        EXPECT_EQ(trial_balance_of(freight), closing);
        EXPECT_EQ(built({freight}).closing_balance(), closing);
    }
    EXPECT_EQ(rows(freight), (Lines{"02/04 Sale 1 [Sale] Cr 20.00 S1"}));
    side = Side::A;
    options.show_ledger_of = View::Billed;
    EXPECT_EQ(rows(freight), (Lines{"02/04 Sale 1 [Sale] Cr 20.00 S1"}));
}

TEST_F(ControlAccounts, JobCardsArePostedByDayOfDelivery) {
    const auto job = [&](const QString& customer, const char* bill, const char* delivered) {
        const int card = books.insert("jcard", {{"cname", customer},
                                                {"lab_blno", bill},
                                                {"jcno", 5},
                                                {"jdate", day("2025-04-01")},
                                                {"del_date", delivered ? db::Value(delivered) : db::Value()},
                                                {"is_gst", 'Y'},
                                                {"gst", 18},
                                                {"rounded", 'Y'}});
        books.insert("jcard_det", {{"jcid", card}, {"amt", 118.40_d}, {"tax_amt", 9}, {"cgst_amt", 9}});
    };
    job(" " + QString::number(asha), "L/7", "2025-04-03");
    job("Ravi", "L/9", "2025-04-03");
    job("Ravi", "", "2025-04-03");
    job(" 0", "12", nullptr);

    EXPECT_EQ(rows(asha), (Lines{"03/04 Labour Bill No.L/7 [Sale] Dr 118.00 J5"}));
    EXPECT_EQ(rows(cash),
              (Lines{"03/04 LABOUR CHARGES [Pymt] Dr 100.40", "03/04 OUTPUT SGST 9% [Pymt] Dr 9.00",
                     "03/04 OUTPUT CGST 9% [Pymt] Dr 9.00", "03/04 ROUND OFF [Rcpt] Cr 0.40"}));
    // The card of bill 12, not yet delivered, posts nothing.
    EXPECT_EQ(rows("LABOUR CHARGES"), (Lines{"03/04 Bill No.7 - 9 [Rcpt] Cr 200.80"}));
    EXPECT_EQ(rows("SERVICE TAX"), Lines{}) << "the tax of a GST card is output GST";
    EXPECT_EQ(rows("ROUND OFF").back(), "03/04 Bill No.7 - 9 [Rcpt] Dr 0.80");
    EXPECT_EQ(rows("OUTPUT CGST 9%").back(), "03/04 Labour bill No.7 - 9 [Rcpt] Cr 18.00");
    EXPECT_EQ(rows("OUTPUT CGST 6%"), Lines{});
    EXPECT_EQ(rows(GstLedger::All).back(), "03/04 Labour bill No.7 - 9 [Rcpt] Cr 36.00");
}

TEST_F(ControlAccounts, EveryLedgerTakesAJobCardAsTheTrialBalancePostsIt) {
    const auto card = [&](const QString& customer, const char* bill, const char* made, const char* delivered,
                          bool gst, char rounded, const db::Values& line) {
        const int jcid = books.insert("jcard", {{"cname", customer},
                                                {"lab_blno", bill},
                                                {"jcno", QString(bill).section('/', -1).toInt()},
                                                {"jdate", day(made)},
                                                {"del_date", delivered},
                                                {"is_gst", gst ? 'Y' : 'N'},
                                                {"gst", gst ? 18 : 0},
                                                {"rounded", rounded}});
        books.insert("jcard_det", {{"jcid", jcid},
                                   {"amt", line[0]},
                                   {"tax_amt", line[1]},
                                   {"cgst_amt", line[2]},
                                   {"discount", line[3]}});
    };
    const QString party = " " + QString::number(asha);
    // 118 less 18 of tax and 11.80 of discount: 88.20 + 18 = 106.20, rounded to 106 (-0.20).
    card(party, "L/1", "2025-04-01", "2025-04-03", true, 'Y', {118, 9, 9, 10});
    // 236.01 less 36.01 and 11.80 (5 per cent of 236.01): 188.20 + 36.01 = 224.21, as it stands.
    card("Ravi", "L/2", "2025-04-03", "2025-04-03", true, 'N', {236.01_d, 18.01_d, 18, 5});
    // 100 + 12.60 of service tax = 112.60, rounded to 113 (+0.40).
    card("Mohan", "L/3", "2025-04-05", "2025-04-05", false, 'Y', {112.60_d, 12.60_d, 0, 0});
    // 55 less 5 and 5.50: 44.50 + 5 = 49.50, as it stands.
    card(party, "L/4", "2025-04-04", "2025-04-05", false, 'N', {55, 5, 0, 10});
    // Delivered after the year's end, and so counted on its last day, where the next year's openings take it:
    // 45 + 5 of service tax, as it stands.
    card("Late", "L/5", "2026-03-31", "2026-04-02", false, 'N', {50, 5, 0, 0});

    const struct {
        int account;
        Decimal closing; // debit positive
    } figures[] = {
        {asha, 155.50_d},                       // 106 + 49.50
        {cash, 387.21_d},                       // 224.21 + 113 + 50
        {code_of("LABOUR CHARGES"), -465.90_d}, // 88.20 + 188.20 + 100 + 44.50 + 45
        {code_of("SERVICE TAX"), -22.60_d},     // 12.60 + 5 + 5: the cards without GST
        {code_of("OUTPUT SGST 9%"), -27.01_d},  // 9 + 18.01
        {code_of("OUTPUT CGST 9%"), -27.00_d},  // 9 + 18
        {code_of("ROUND OFF"), -0.20_d},        // 0.40 - 0.20
    };
    for (const auto& [account, closing] : figures) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
    const Year year = company.year(side);
    Decimal all;
    each_ledger(year,
                company.db().all<int>("SELECT ledcode FROM led_dbf WHERE org_group NOT IN ('DR', 'SR')"),
                options, [&](std::size_t, const Ledger& ledger) { all += ledger.closing_balance(); });
    EXPECT_EQ(all, 0);

    // The party's rows stand on the day of delivery, and the walk-in takings name every account they reach.
    EXPECT_EQ(rows(asha), (Lines{"03/04 Labour Bill No.L/1 [Sale] Dr 106.00 J1",
                                 "05/04 Labour Bill No.L/4 [Sale] Dr 49.50 J4"}));
    EXPECT_EQ(rows(cash),
              (Lines{"03/04 LABOUR CHARGES [Pymt] Dr 188.20", "03/04 OUTPUT SGST 9% [Pymt] Dr 18.01",
                     "03/04 OUTPUT CGST 9% [Pymt] Dr 18.00", "05/04 LABOUR CHARGES [Pymt] Dr 100.00",
                     "05/04 SERVICE TAX [Pymt] Dr 12.60", "05/04 ROUND OFF [Pymt] Dr 0.40",
                     "31/03 LABOUR CHARGES [Pymt] Dr 45.00", "31/03 SERVICE TAX [Pymt] Dr 5.00"}));
    EXPECT_EQ(rows("SERVICE TAX"),
              (Lines{"05/04 Bill No.3 - 4 [Rcpt] Cr 17.60", "31/03 Bill No.5 - 5 [Rcpt] Cr 5.00"}));
}

} // namespace
} // namespace ledger

namespace ledger {
namespace {

// Each ledger takes a return as the trial balance posts it, so that each side has its other.
TEST_F(ControlAccounts, AReturnBesideABillWithoutANoteReachesThePartyAndGivesTheTaxBack) {
    const auto bill = sale(asha, "2025-04-10", 500, Gst{12}).rounded().save();
    books.return_beside(bill, asha, "2025-04-12").line("Zinc", 1, "100.40", Gst{12}).save();

    // 100.40 with 6.02 and 6.02 of tax, not rounded: 112.44 back to the party.
    EXPECT_EQ(rows(asha), (Lines{"10/04 Sale Bill No. 1 [Sale] Dr 560.00 S1",
                                 "12/04 SALES RETURN [C.N.] Cr 112.44 S1", "  Sale Return Ref. No.SR/1"}));
    EXPECT_EQ(rows("SALES RETURN").front(), "12/04 Asha [C.N.] Dr 100.40 R1");
    EXPECT_EQ(rows("OUTPUT SGST 6%")[2], "12/04 Asha [C.N.] Dr 6.02 R1");
    EXPECT_EQ(rows("ROUND OFF"), Lines{});
    run("UPDATE return1 SET rounded = 'Y' WHERE salepur = 'J'");
    EXPECT_EQ(rows(asha)[1], "12/04 SALES RETURN [C.N.] Cr 112.00 S1");
    EXPECT_EQ(rows("ROUND OFF"), (Lines{"12/04  Ref.No.1 [Rcpt] Cr 0.44 R1"}));
}

TEST_F(ControlAccounts, RoundedReturnsToSuppliersPutTheirRoundingOnTheRoundOff) {
    books.purchase_return(veda, "2025-04-10").line("Zinc", 1, "99.75").rounded().set("cn_no", 4).save();
    books.damage_return(veda, "2025-04-11").line("Zinc", 1, "50.40", Gst{12}).rounded().save();

    // 99.75 goes to 100.00, and 50.40 with 3.02 and 3.02 of tax, 56.44, to 56.00.
    EXPECT_EQ(rows("ROUND OFF"),
              (Lines{"10/04  C.N.No.4 [Rcpt] Cr 0.25 R1", "11/04  Ref.No.1 [Pymt] Dr 0.44 R2"}));
    EXPECT_EQ(rows("BREAKAGE & EXPIRY"), (Lines{"11/04 Veda [C.N.] Cr 50.40 R2", "  Ref.No.1"}));
    EXPECT_EQ(rows(veda), (Lines{"10/04 Pur. Return Ref. No. PR/1 [C.N.] Dr 100.00 R1",
                                 "11/04 BREAKAGE & EXPIRY [C.N.] Dr 56.00 R2"}));
}

/// The round-off and the TCS paid take a purchase's figures only where the trial balance books the purchase:
/// Veda's bill of 99.75 of 02/04, rounded to 100, gives 0.25 to the round-off. A rounded purchase of 99.60 of
/// no account (code 0) of 03/04 with TCS of 3, and one of Veda's of 99.70 of type A of 04/04, are booked by
/// no one, so the round-off closes at 0.25 in its debit and the TCS account at 0, their trial-balance lines,
/// where the round-off listed 0.40 and 0.30 beside it and the TCS account 3.
TEST_F(ControlAccounts, TheRoundOffAndTheTcsTakeOnlyThePurchasesThatTheTrialBalanceBooks) {
    purchase("2025-04-02", "99.75").rounded().set("invno", "7").save();
    books.purchase(0, "2025-04-03").line("Zinc", 1, "99.60").rounded().tcs(3).set("invno", "8").save();
    purchase("2025-04-04", "99.70").rounded().set("invno", "9").set("pur_type", 'A').save();

    const int round_off = code_of("ROUND OFF");
    const int tcs = code_of("TCS RECEIVABLE");
    EXPECT_EQ(rows(round_off), (Lines{"02/04 Pur. Inv.No.7 [Pymt] Dr 0.25 P1"}));
    EXPECT_EQ(rows(tcs), Lines{});
    for (const auto& [account, closing] : {std::pair(round_off, 0.25_d), std::pair(tcs, 0_d)}) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
}

/// A purchase of no account is owed to no one, so a charge in its value has no second side and reaches no
/// account, where a charge paid in cash beside it is the till's: a purchase of 100 of no account (code 0) of
/// 03/04 with freight of 45 in its value and cartage of 20 paid beside it. Freight stands at 0 and Cartage at
/// 20 in their ledgers and the trial balance, whose columns balance; Freight took 45 with no other side
/// before, and the trial balance's closing columns stood 45 apart.
TEST_F(ControlAccounts, AChargeInTheValueOfAPurchaseOfNoAccountReachesNoAccount) {
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    books.purchase(0, "2025-04-03")
        .line("Zinc", 1, 100)
        .charge(freight, 45)
        .charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}})
        .save();

    const Year year = company.year(side);
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year, 0));
    EXPECT_EQ(trb.totals().bal_dr, trb.totals().bal_cr);
    for (const auto& [account, closing] :
         {std::pair(freight, 0_d), std::pair(cartage, 20_d), std::pair(cash, -20_d)}) {
        EXPECT_EQ(trial_balance_of(account), closing) << account;
        EXPECT_EQ(built({account}).closing_balance(), closing) << account;
    }
}

} // namespace
} // namespace ledger
