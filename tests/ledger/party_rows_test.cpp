#include "ledger/built_ledgers.h"

namespace ledger {
namespace {

using PartyRows = BuiltLedgers;

TEST_F(PartyRows, ABillIsNetOfItsReturnAndFollowedByAllThatExplainsIt) {
    run("UPDATE compinfo SET led_w_item = 'Y'");
    run("UPDATE oth_setting SET tax_detail_in_ledger = 'Y'");
    const int zinc = books.item("Zinc", {{"unit_code1", books.insert("munit", {{"prn_name", "STRIP"}})}});
    books.sale(asha, "2025-04-10")
        .line(zinc, 5, 10, Gst{12})
        .free(1)
        .line(zinc, 2, 25, Gst{12})
        .line(zinc, 10, 10, Gst{12})
        .line(zinc, 4, 25, Gst{12})
        .line(zinc, 5, 10, Gst{12})
        .returned()
        .charge(books.expense("Freight"), 50, Gst{18})
        .charge(books.expense("Rebate"), -10)
        .tcs(1)
        .cash(100)
        .card(books.card("Swipe"), 30, {{"card_no", "77"}, {"bank_name", "Apex"}})
        .narration(QString(60, 'n'))
        .save();

    // 300 less 50 at 12% is 280; with 59, less 10, with 1.
    EXPECT_EQ(
        rows(asha),
        (Lines{"10/04 Sale Bill No. 1 [Sale] Dr 330.00 S1", "  + Zinc/16.00 STRIP @ 10.00",
               "  + Zinc/2.00 STRIP @ 25.00", "  + Zinc/4.00 STRIP @ 25.00", "  + Add Freight    50.00",
               "  + Less Rebate    10.00", "10/04 Cash Rcpt [Rcpt] Cr 100.00 S1",
               "  (" + std::string(44, 'n'), "  " + std::string(8, 'n') + ")",
               "10/04 SwipeCard No.77 Bank-Apex [Rcpt] Cr 30.00 S1", "  SGST 19.50,CGST 19.50,TCS 1.00"}));
    EXPECT_TRUE(built({asha}).rows.front().can_grow);
}

TEST_F(PartyRows, FreeGoodsAddToAnItemLineOnlyBesideNoDealText) {
    run("UPDATE compinfo SET led_w_item = 'Y'");
    const int zinc = books.item("Zinc");
    books.sale(asha, "2025-04-10")
        .line(zinc, 11, 10)
        .deal(10, 1)
        .line(zinc, 5, 10)
        .free(2)
        .line(zinc, 3, 20)
        .free(1)
        .set_line("deal", "0")
        .save();

    // 11 under the deal and 5 with 2 free at 10 a unit; 3 at 20, whose "0" is a deal text.
    Lines details;
    std::ranges::copy_if(rows(asha), std::back_inserter(details),
                         [](const std::string& row) { return row.starts_with("  + "); });
    EXPECT_EQ(details, (Lines{"  + Zinc/18.00  @ 10.00", "  + Zinc/3.00  @ 20.00"}));
}

TEST_F(PartyRows, BillsFollowTheCompanysRoundingAndCashSaleOptions) {
    sale(asha, "2025-04-10", "118.40").rounded().save();
    sale(asha, "2025-04-11", 20).in_cash().save();
    books.cancel(sale(asha, "2025-04-12", 30).in_cash().save());
    sale(asha, "2025-04-13", 40).set("sale_type", 'I').save();
    EXPECT_EQ(rows(asha), (Lines{"10/04 Sale Bill No. 1 [Sale] Dr 118.00 S1"}));

    run("UPDATE ask_field SET round_style = 'U', cash_sale_in_ledger = 'Y'");
    EXPECT_EQ(rows(asha),
              (Lines{"10/04 Sale Bill No. 1 [Sale] Dr 119.00 S1", "11/04 Sale Bill No. 2 [Sale] Dr 20.00 S2",
                     "11/04 Cash Rcpt [Rcpt] Cr 20.00 S2"}));
}

TEST_F(PartyRows, TheBilledAndUnbilledViewsShareOutBillsAndWhatSettledThem) {
    const auto billed = sale(asha, "2025-04-10", 100).save();
    const auto challan = sale(asha, "2025-04-11", 40).unbilled().save();
    books.receipt(asha, "2025-04-20", 90).settles(billed, 60).settles(challan, 25).save();
    books.voucher("2025-04-21").debit(bank, 7).credit(asha, 7).settles(challan, 7).narration("Short").save();
    purchase("2025-04-02", 10).save();
    purchase("2025-04-03", 20).unbilled().save();

    options.show_ledger_of = View::Unbilled;
    EXPECT_EQ(rows(asha),
              (Lines{"11/04 Sale Chl.No.1 [Sale] Dr 40.00 S2", "20/04 CASH A/C [Rcpt] Cr 25.00 D1",
                     "  Cash Rcpt", "21/04 Bank [Jrnl] Cr 7.00 V1", "  Short"}));
    EXPECT_EQ(built({cash}).closing_balance(), 90);
    EXPECT_EQ(built({veda}).closing_balance(), -20);

    options.show_ledger_of = View::Billed;
    EXPECT_EQ(rows(asha), (Lines{"10/04 Sale Bill No. 1 [Sale] Dr 100.00 S1",
                                 "20/04 CASH A/C [Rcpt] Cr 60.00 D1", "  Cash Rcpt"}));
    EXPECT_EQ(built({veda}).closing_balance(), -10);

    options = {};
    side = Side::B;
    EXPECT_EQ(built({asha}).closing_balance(), 100 - 90 - 7);
    EXPECT_EQ(built({veda}).closing_balance(), -10);
}

// A bill of no value keeps its cash in the view that holds its header: a billed bill's in the billed view,
// which reads its copy, an unbilled one's in the unbilled view; each once, as all the documents have them.
TEST_F(PartyRows, ABillOfNoValueKeepsItsCashInTheViewThatHoldsIt) {
    sale(asha, "2025-04-10", 0).set("sale_type", 'C').cash(114.01_d).save();
    sale(asha, "2025-04-11", 0).set("sale_type", 'C').cash(20).unbilled().save();
    const Lines billed{"10/04 Credit Sale  [Sale] nil S1", "10/04 Cash Rcpt [Rcpt] Cr 114.01 S1"};
    const Lines unbilled{"11/04 Credit Sale  [Sale] nil S2", "11/04 Cash Rcpt [Rcpt] Cr 20.00 S2"};
    Lines all = billed;
    all.insert(all.end(), unbilled.begin(), unbilled.end());
    EXPECT_EQ(rows(asha), all);
    EXPECT_EQ(trial_balance_of(asha), -134.01_d);
    options.show_ledger_of = View::Unbilled;
    EXPECT_EQ(rows(asha), unbilled);
    options.show_ledger_of = View::Billed;
    EXPECT_EQ(rows(asha), billed);
    options = {};
    side = Side::B;
    EXPECT_EQ(rows(asha), billed);
    EXPECT_EQ(trial_balance_of(asha), -114.01_d);
}

TEST_F(PartyRows, ASeriesHasItsOwnOpeningAndDocumentsAndABranchItsOwnDocuments) {
    books.opening_bill(asha, "1", "2025-03-01", 300, {{"ser_code", 2}});
    books.opening_bill(asha, "2", "2025-03-01", -500, {{"ser_code", 2}});
    books.opening_bill(asha, "3", "2025-03-01", 9000);
    for (const auto& [series, branch, amount] : {std::tuple(2, 1, 10), {1, 3, 1}}) {
        sale(asha, "2025-04-10", amount * 8).set("ser_code", series).branch(branch).save();
        books.receipt(asha, "2025-04-11", amount).set("ser_code", series).branch(branch).save();
        books.credit_note_to(asha, "2025-04-12", bank)
            .amount(amount)
            .set("ser_code", series)
            .branch(branch)
            .save();
        books.voucher("2025-04-13")
            .debit(bank, amount)
            .credit(asha, amount)
            .set("ser_code", series)
            .branch(branch)
            .save();
    }

    // A labour bill of 118 names no series, so it stands in the ledger of all series alone; in every series
    // it would be counted once for each.
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"lab_blno", "L/7"},
                                            {"jcno", 5},
                                            {"jdate", day("2025-04-14")},
                                            {"del_date", day("2025-04-14")},
                                            {"is_gst", 'Y'},
                                            {"gst", 18},
                                            {"rounded", 'Y'}});
    books.insert("jcard_det", {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}});

    options = {.series = 2};
    EXPECT_EQ(built({asha}).r_op_bal(), -200);
    EXPECT_EQ(built({asha}).closing_balance(), -200 + 50);
    options = {.series = 1};
    EXPECT_EQ(built({asha}).closing_balance(), 5);
    options = {.branch = 3};
    EXPECT_EQ(built({asha}).closing_balance(), 8800 + 5);
    options = {};
    EXPECT_EQ(built({asha}).closing_balance(), 8800 + 50 + 5 + 118);
}

// Goods returned on a bill but credited apart stand under the bill, and so in the bill's series, as the
// outstanding of that series sets them against it: a bill of 1,000 in series 2, with 100 returned in a
// return of that series and 40 in one that names none, leaves 860 in series 2 and nothing in series 1 (each
// return was credited in every series: series 1 stood at 30 - 140 = -110).
TEST_F(PartyRows, GoodsReturnedOnABillStandInTheBillsSeries) {
    const auto bill = sale(asha, "2025-04-10", 1000).set("ser_code", 2).save();
    books.return_beside(bill, asha, "2025-04-14").line("Zinc", 1, 100).set("ser_code", 2).save();
    books.return_beside(bill, asha, "2025-04-15").line("Zinc", 1, 40).save();
    sale(asha, "2025-04-16", 30).set("ser_code", 1).save();

    options = {.series = 2};
    EXPECT_EQ(built({asha}).closing_balance(), 1000 - 100 - 40);
    options = {.series = 1};
    EXPECT_EQ(built({asha}).closing_balance(), 30);
    options = {};
    EXPECT_EQ(built({asha}).closing_balance(), 1000 - 100 - 40 + 30);
}

/// An opening of no side counts nothing in every series, as in all of them together: Asha carries an opening
/// bill of 500 in series 2 and one of 200 in series 1, her opening stored under 'X'. The ledger of series 2
/// opened at 500 and of series 1 at 200, where the whole ledger opens at nothing.
TEST_F(PartyRows, AnOpeningOfNoSideOpensEverySeriesAtNothing) {
    books.opening_bill(asha, "OB1", "2025-03-20", 500, {{"ser_code", 2}});
    books.opening_bill(asha, "OB2", "2025-03-21", 200, {{"ser_code", 1}});
    run("UPDATE led_dbf SET opbalnat = 'X' WHERE ledcode = ?", {asha});
    for (const int series : {0, 1, 2}) {
        options = {.series = series};
        EXPECT_EQ(built({asha}).r_op_bal(), 0) << series;
    }
}

TEST_F(PartyRows, AVoucherLineShowsAsItsCounterLinesUpToItsOwnAmount) {
    books.voucher("2025-04-10")
        .debit(asha, 1000)
        .set_line("remark", "Agreed")
        .debit(cash, 300)
        .credit(bank, 600)
        .set_line("ref", "55")
        .credit(veda, 700)
        .narration("Set off\r")
        .save();
    // An item whose code is the account's own is neither taken for the account nor left out against it.
    const int item = books.item("Zinc", {{"item_code", bank}});
    books.voucher("2025-04-11").debit(item, 5).set_line("transact", 'I').credit(bank, 5).save();

    EXPECT_EQ(rows(asha), (Lines{"10/04 Bank(No.55) [Jrnl] Dr 600.00 V3", "  Agreed",
                                 "10/04 Veda [Jrnl] Dr 400.00 V4", "  Agreed", "  Set off"}));
    EXPECT_EQ(rows(bank),
              (Lines{"10/04 Asha [Jrnl] Cr 600.00 V1", "  Set off", "11/04 Zinc [Jrnl] Cr 5.00 V5"}));
}

/// A voucher whose lines do not balance, as only another program writes one, stands in each account's ledger
/// as the trial balance and the running totals post it: what the lines on the other side leave of a line
/// stands against no account, as the counterpart of a line without an account does. Rent 100 against Asha 60,
/// and Asha 90 against Freight 50: Rent's ledger 60 -> 100 and Asha's 30 -> 70, where the trial balance has
/// 100 and 70. An account's lines on both sides of a voucher that balances leave nothing: Asha 100 against
/// herself 60 and the bank 40.
TEST_F(PartyRows, AVoucherThatDoesNotBalanceStandsInEachLedgerAsTheTrialBalancePostsIt) {
    const int rent = books.expense("Rent");
    const int freight = books.expense("Freight");
    books.voucher("2025-04-10").debit(rent, 100).credit(asha, 60).save();
    books.voucher("2025-05-12").debit(asha, 90).credit(freight, 50).save();
    books.voucher("2025-05-15").debit(asha, 100).credit(asha, 60).credit(bank, 40).save();

    EXPECT_EQ(rows(rent), (Lines{"10/04 Asha [Jrnl] Dr 60.00 V2", "10/04  [Jrnl] Dr 40.00 V1"}));
    EXPECT_EQ(rows(asha), (Lines{"10/04 Rent [Jrnl] Cr 60.00 V1", "12/05 Freight [Jrnl] Dr 50.00 V4",
                                 "12/05  [Jrnl] Dr 40.00 V3", "15/05 Bank [Jrnl] Dr 40.00 V7"}));
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    for (const auto& [account, balance] : {std::pair(rent, 100), {asha, 70}, {freight, -50}, {bank, -40}}) {
        EXPECT_EQ(built({account}).closing_balance(), Decimal(balance)) << account;
        EXPECT_EQ(trb.account(account)->bal_dr - trb.account(account)->bal_cr, Decimal(balance)) << account;
        EXPECT_EQ(year.db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account}),
                  Decimal(balance))
            << account;
    }
}

TEST_F(PartyRows, APurchaseThatMadeAVoucherShowsThroughItAlone) {
    const int goods = code_of("PURCHASE GST 0%");
    const auto voucher = books.voucher("2025-04-02")
                             .debit(goods, 100)
                             .credit(veda, 100)
                             .debit(veda, 30)
                             .credit(cash, 30)
                             .set("from_other", 'P')
                             .save();
    purchase("2025-04-05", 100).set("vno", voucher.key).set("invsedt", day("2025-04-01")).save();

    // Each line stands on its own day, as the trial balance posts it, not on the day the goods came in.
    EXPECT_EQ(rows(veda), (Lines{"02/04 Pur.Inv.No.P1 Dt.01/04/25 [Pur.] Cr 100.00 P1",
                                 "02/04 Cash Pymt  [Sale] Dr 30.00 P1"}));
    EXPECT_EQ(rows(goods), (Lines{"02/04 Veda [Pur.] Dr 100.00 P1", "  Inv.No.P1 dt.01/04/25"}));
    // A stock receipt's voucher posts its lines as the trial balance does.
    run("UPDATE purchase SET inv_type = 'R'");
    EXPECT_EQ(rows(veda), (Lines{"02/04 Pur.Inv.No.P1 Dt.01/04/25 [Pur.] Cr 100.00 P1",
                                 "02/04 Cash Pymt  [Sale] Dr 30.00 P1"}));
}

TEST_F(PartyRows, APurchaseListsItsItemsAndPostingsAndACancelledOneStandsAtNil) {
    run("UPDATE compinfo SET led_w_item = 'Y'");
    run("UPDATE oth_setting SET invdtl_in_ledger = 'Y'");
    run("UPDATE ac_dbf SET ask_seller_in_purch = 'Y'");
    const auto bought = books.purchase(veda, "2025-04-02")
                            .line("Zinc", 10, 10, Gst{12})
                            .cash(12)
                            .set("chq_dd_no", "9")
                            .set("seller_code", asha)
                            .narration("Urgent")
                            .save();
    books.transfer(books.godown("Annex"), "2025-04-03").line("Zinc", 4).from(bought.batches[0]).save();
    books.cancel(purchase("2025-04-04", 50).set("invno", "").save());
    // One received after the year's last day stands on that day, under its own date, as the trial balance
    // of the year counts it.
    purchase("2026-04-01", 70).save();

    EXPECT_EQ(rows(veda),
              (Lines{"02/04 Pur.Inv.No.P1 dt.02/04/25 [Pur.] Cr 112.00 P1", "  + Zinc/10.00  @ 10.00",
                     "  PURCHASE GST 12% 100.00", "  INPUT SGST 6% 6.00", "  INPUT CGST 6% 6.00",
                     "  CASH A/C -12.00", "02/04 Cash Pymt  [Pymt] Dr 12.00 P1", "  Cheque 9", "  Urgent",
                     "04/04 Pur.dt.04/04/25 [] nil P2", "  + Zinc/1.00  @ 50.00",
                     "31/03 Pur.Inv.No.P3 dt.01/04/26 [Pur.] Cr 70.00 P3", "  + Zinc/1.00  @ 70.00",
                     "  PURCHASE GST 0% 70.00"}));
    // The seller named on the bill is owed nothing by it: it stands in her ledger as a memorandum.
    EXPECT_EQ(rows(asha),
              (Lines{"02/04 Memorandum: Pur.Inv.No.P1 of Veda: 112.00 [] nil P1", "  Cheque 9", "  Urgent"}));
}

TEST_F(PartyRows, ALongPayeeNameUnderAChequeGivesWayToItsAmount) {
    const int long_name = books.supplier("Asha Medical And General Stores Wholesale Distributors");
    books.payment(long_name, "2025-04-10", 12345).cheque(bank, "41").save();
    books.payment(veda, "2025-04-10", 100).cheque(bank, "41").save();
    // ",Rs.12345.00" takes 12 of the 45 places, and the name the 33 before it.
    EXPECT_EQ(rows(bank), (Lines{"10/04 By Cheque No. 41 [Pymt] Cr 12445.00 D1",
                                 "  Asha Medical And General Stores W,Rs.12345.00", "  Veda,Rs.100.00"}));
}

TEST_F(PartyRows, PaymentsByOneChequeAreOneCreditAndCancelledOnesAreMarked) {
    books.payment(veda, "2025-04-10", 100).cheque(bank, "41").commission(5).save();
    books.payment(veda, "2025-04-10", 7)
        .cheque(bank, "")
        .set("cash_bank", 'N')
        .set("dd_no", "U1")
        .commission(1)
        .narration("Urgent")
        .save();
    books.payment(asha, "2025-04-10", 200).cheque(bank, "41").save();
    books.cancel(books.payment(veda, "2025-04-11", 300).cheque(bank, "42").commission(2).save());
    books.receipt(asha, "2025-04-12", 50).cheque(bank, "88").set("bank", "Apex").set("mr_no", "6").save();
    books.cancel(books.receipt(asha, "2025-04-13", 60).save());

    EXPECT_EQ(rows(bank), (Lines{"10/04 By Cheque No. 41 [Pymt] Cr 305.00 D1", "  Veda,Rs.100.00",
                                 "  BANK COMMISSION,Rs.5.00", "  Asha,Rs.200.00",
                                 "10/04 Veda [Pymt] Cr 7.00 D2", "10/04 BANK COMMISSION [Pymt] Cr 1.00 D2",
                                 "  NEFT Doc.No.U1", "11/04 By Cheque No. 42 [Pymt] Cr 2.00 D4",
                                 "  Veda,Rs.300.00", "  BANK COMMISSION,Rs.2.00 (Can.)",
                                 "12/04 Asha [Rcpt] Dr 50.00 D5", "  Cheque No.88 Bank-Apex"}));
    EXPECT_EQ(rows(veda),
              (Lines{"10/04 Bank [Pymt] Dr 100.00 D1", "  Cheque No.41", "10/04 Bank [Pymt] Dr 7.00 D2",
                     "  NEFT No.U1", "  Urgent", "11/04 Bank (X) [Pymt] nil D4", "  Cheque No.42"}));
    EXPECT_EQ(rows(asha), (Lines{"10/04 Bank [Pymt] Dr 200.00 D3", "  Cheque No.41",
                                 "12/04 Bank [Rcpt] Cr 50.00 D5", "  By Cheque 88 Bank-Apex", "  Rcpt No.6",
                                 "13/04 CASH A/C [Rcpt] nil D6", "  Cash Rcpt (Can.)"}));
    EXPECT_EQ(rows("BANK COMMISSION"), (Lines{"10/04 Bank [Pymt] Dr 5.00 D1", "10/04 Bank [Pymt] Dr 1.00 D2",
                                              "  D.D.No.U1", "11/04 Bank [Pymt] Dr 2.00 D4"}));
}

TEST_F(PartyRows, EachWayOfPayingHasItsWordingOnBothSides) {
    books.payment(veda, "2025-04-10", 1).cheque(bank, "").save();
    books.receipt(asha, "2025-04-11", 1).cheque(bank, "").save();
    // The remarks of the payee, the paying bank, the receiving bank and the payer.
    const std::pair<char, Lines> cases[]{
        {'D', {"  D.D. No.7", "  D.D. No.7", "  D.D.No.7", "  BY DRAFT No.7"}},
        {'C', {"  D.D. No.7", "  D.D. No.7", "  Ref.No.7", "  BY DRAFT No.7"}},
        {'N', {"  NEFT No.7", "  NEFT Doc.No.7", "  Ref.No.7", "  By NEFT 7"}},
        {'R', {"  RTGS No.7", "  RTGS Doc.No.7", "  Ref.No.7", "  By RTGS 7"}},
        {'T', {"  TRANSFER No.7", "  Transfer Doc.No.7", "  TRN.No.7", "  By Transfer 7"}},
    };
    for (const auto& [mode, remarks] : cases) {
        run("UPDATE draft SET cash_bank = ?, dd_no = '7'", {mode});
        EXPECT_EQ((Lines{rows(veda).at(1), rows(bank).at(1), rows(bank).at(3), rows(asha).at(1)}), remarks);
    }
}

TEST_F(PartyRows, ACounterBillNamesItsConsumerUnlessANameWasTypedOnIt) {
    const int bill = sale(asha, "2025-04-10", 10).save().key;
    const int ravi = books.insert("consumer", {{"name", "Ravi"}, {"mobile1", "98200"}});
    books.insert("rtl_sale", {{"order_no", bill}, {"ledcode", ravi}});
    EXPECT_EQ(rows(asha).back(), "  Ravi,98200");

    books.insert("narration", {{"ent_type", "SP"}, {"s_no", bill}, {"narration", "Meena"}});
    EXPECT_EQ(rows(asha), (Lines{"10/04 Sale Bill No. 1 [Sale] Dr 10.00 S1", "  Meena"}));
}

TEST_F(PartyRows, AReconciliationTakesChequesOnTheDayTheyClear) {
    books.receipt(asha, "2026-03-30", 10).cheque(bank, "").set("clear_date", day("2026-04-03")).save();
    books.receipt(asha, "2026-03-30", 20).cheque(bank, "").save();
    books.receipt(asha, "2026-03-30", 30).cheque(bank, "").set("cash_bank", 'R').save();
    books.voucher("2026-03-01")
        .debit(bank, 40)
        .credit(cash, 40)
        .set("dt_type", '2')
        .set("sec_date", day("2026-03-05"))
        .save();
    options.is_brs = true;

    EXPECT_EQ(rows(bank), (Lines{"05/03 CASH A/C [Jrnl] Dr 40.00 V2", "30/03 Asha [Rcpt] Dr 30.00 D3",
                                 "03/04 Asha [Rcpt] Dr 10.00 D1"}));
    const MonthRow april = built({bank}).months.at(37);
    EXPECT_EQ(april.mon_name + april.ad_mon_nm + april.bal_amt.text(), "April,26(1-3)80");
}

/// A transfer stands in a reconciliation on its own day, and the months go on to its day when nothing cleared
/// as late: a NEFT receipt of 30 on 10/05 alone gives the months to May (1-10) at 30 (before: the opening row
/// alone, as nothing had cleared); with a cheque of 10 cleared on 05/04 beside it, to May (1-10) at 40
/// (before: to April (1-5) at 10, and May's 30 in no month).
TEST_F(PartyRows, AReconciliationsMonthsRunToItsLastRow) {
    options.is_brs = true;
    const auto last_month = [&] {
        const std::vector<MonthRow> months = built({bank}).months;
        const MonthRow& last = months.at(months.size() - 3);
        return last.mon_name + last.ad_mon_nm + " " + last.bal_amt.text();
    };
    books.receipt(asha, "2025-05-10", 30).cheque(bank, "").set("cash_bank", 'N').save();
    EXPECT_EQ(last_month(), "May(1-10) 30");
    books.receipt(asha, "2025-04-02", 10).cheque(bank, "").set("clear_date", day("2025-04-05")).save();
    EXPECT_EQ(last_month(), "May(1-10) 40");
}

TEST_F(PartyRows, AdjustedBillsAreListedOnAsManyLinesAsTheyNeed) {
    const auto opening = books.opening_bill(asha, "OLD/99", "2025-03-01", 10);
    const auto bill = sale(asha, "2025-04-10", 10).save();
    const auto challan = sale(asha, "2025-04-11", 10).unbilled().save();
    books.receipt(asha, "2025-04-20", 35).settles(opening).settles(bill).settles(challan).save();
    EXPECT_EQ(rows(asha).back(), "  Cash Rcpt");

    run("UPDATE ac_dbf SET adj_dtl_in_ledger = 'Y'");
    const Lines lines = rows(asha);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
              (Lines{"  Adj.in No.OLD/99,Bill 1,Chal 1 Dt 11/04/25", "  Advance"}));
    EXPECT_EQ(built({asha}).rows.back().src_rec, "D1");
    EXPECT_EQ(rows(cash), (Lines{"20/04 Asha [Rcpt] Dr 35.00 D1"}));
}

TEST_F(PartyRows, ASuppliersAdjustmentsNameInvoicesNotesAndTheOpeningBalanceButNoVoucher) {
    run("UPDATE ac_dbf SET adj_dtl_in_ledger = 'Y'");
    const int invoice = purchase("2025-04-01", 10).save().key;
    const int note = books.debit_note_from(veda, "2025-04-02", bank).amount(5).save().key;
    const int payment = books.payment(veda, "2025-04-20", 30).save().key;
    run("DELETE FROM rct_det");
    for (const auto& [kind, number] : {std::pair('V', 1), {'P', invoice}, {'R', note}, {'L', veda}})
        books.insert("rct_det",
                     {{"vrec_type", 'D'}, {"v_rec_no", payment}, {"sorc_type", kind}, {"sorc_rec", number}});

    EXPECT_EQ(rows(veda).back(), "  Adj.in Inv.P1,Ref.No.1,O.B.");
}

TEST_F(PartyRows, NotesStandOnBothAccountsAndCancelledOnesOnNeither) {
    const int tds = code_of("TDS PAYABLE");
    run("UPDATE led_dbf SET gstin = '27ABCDE1234F1Z5' WHERE ledcode = ?", {asha});
    books.credit_note_from(veda, "2025-04-10", bank)
        .amount(1000)
        .add_less(20)
        .tcs(1)
        .set("doc_date", day("2025-04-08"))
        .narration("Scheme")
        .save();
    books.credit_note_to(asha, "2025-04-11", bank)
        .amount(100, Gst{12})
        .add_less(-2)
        .tcs(1)
        .set("ser_code", books.insert("sl_type", {{"ser_name", "GH"}}))
        .save();
    books.debit_note_to(asha, "2025-04-12", tds).amount(500).save();
    books.cancel(books.debit_note_to(asha, "2025-04-13", bank).amount(9).add_less(1).tcs(1).save());

    EXPECT_EQ(rows(veda),
              (Lines{"10/04 Bank [C.N.] Dr 1021.00 R1", "  Ref.No.1 Dated 08/04/2025", "  Scheme"}));
    // The note to Asha credits her with its TCS as well: 112 less 2, and 1.
    EXPECT_EQ(rows(asha), (Lines{"11/04 Bank [C.N.] Cr 111.00 R2", "  Ref.No.GH/CN/1",
                                 "12/04 TDS PAYABLE [D.N.] Dr 500.00 R3", "  Ref.No.DN/2"}));
    EXPECT_EQ(rows(bank), (Lines{"10/04 Veda [C.N.] Cr 1000.00 R1", "  Ref.No.1 Dated 08/04/2025",
                                 "11/04 Asha [C.N.] Dr 100.00 R2", "  Ref.No.1"}));
    EXPECT_EQ(rows(tds), (Lines{"12/04 Asha [D.N.] Cr 500.00 R3", "  D.N.No.2, PAN ABCDE1234F"}));
    EXPECT_EQ(rows("NOTE ADD/LESS"), (Lines{"10/04 Credit Note (Ref.No.1) [Rcpt] Cr 20.00 R1", "  Scheme",
                                            "11/04 Credit Note (Ref.No.1) [Rcpt] Cr 2.00 R2"}));
    EXPECT_EQ(rows("TCS RECEIVABLE"), (Lines{"10/04 Veda [C.N.] Cr 1.00 R1", "  C.N.No.1"}));
    EXPECT_EQ(rows("TCS PAYABLE"), (Lines{"11/04 C.N.No.1 [C.N.] Dr 1.00 R2"}));
}

TEST_F(PartyRows, AReturnCountsOnceItIsCreditedAndOnlyWithTheLinesToBeSettled) {
    const auto sent_back = [&](samples::Day date) {
        return books.sale_return(asha, date).line("Zinc", 1, "10.40");
    };
    sent_back("2025-04-10")
        .line("Zinc", 1, 99)
        .set_line("not_to_stl", 'Y')
        .rounded()
        .set("cn_date", day("2025-05-01"))
        .save();
    sent_back("2025-04-11").set("cn_date", "").save();
    sent_back("2025-04-12").set("eff_ac", 'N').save();
    books.customer_breakage(asha, "2025-04-13").line("Zinc", 1, 20).set("cn_no", 0).save();
    const auto bill = sale(asha, "2025-04-14", 50).save();
    books.return_beside(bill, asha, "2025-04-14").line("Zinc", 1, 5).set("credit_nt", 1).save();

    EXPECT_EQ(rows(asha), (Lines{"13/04 BREAKAGE & EXPIRY [C.N.] Cr 20.00 R4", "  Sale Return Ref. No.SR/1",
                                 "14/04 Sale Bill No. 1 [Sale] Dr 50.00 S1",
                                 "14/04 SALES RETURN [C.N.] Cr 5.00 S1", "  Sale Return Ref. No.SR/1",
                                 "01/05 SALES RETURN [C.N.] Cr 10.00 R1", "  Cr.Note No.CN/1"}));
}

// No document posts a return of goods to the account that it is raised against or to its claim account, so
// both list it as memoranda, which count in no balance; the party and the return account take it.
TEST_F(PartyRows, AClaimedReturnShowsOnTheClaimAccountAndOnTheOneItIsRaisedAgainst) {
    const int claims = books.expense("Claims");
    purchase("2025-04-01", 100).save();
    books.purchase_return(veda, "2025-04-10")
        .line("Zinc", 1, 100, Vat{5})
        .set("claim_ac", claims)
        .set("against", bank)
        .save();
    books.damage_return(veda, "2025-04-11")
        .line("Zinc", 1, 30)
        .set("cn_no", 8)
        .set("claim_ac", claims)
        .save();

    EXPECT_EQ(rows(bank), (Lines{"10/04 Memorandum: Cr Claims: 100.00 [] nil R1"}));
    EXPECT_EQ(rows(claims), (Lines{"10/04 Memorandum: Dr PURCHASE RETURN: 100.00 [] nil R1",
                                   "10/04 Memorandum: Dr VAT: 5.00 [] nil R1",
                                   "10/04 Memorandum: Cr Veda: 105.00 [] nil R1",
                                   "11/04 Memorandum: Dr BREAKAGE & EXPIRY: 30.00 [] nil R2",
                                   "11/04 Memorandum: Cr Veda: 30.00 [] nil R2"}));
    EXPECT_EQ(built({bank}).closing_balance(), 0);
    EXPECT_EQ(built({claims}).closing_balance(), 0);
    EXPECT_EQ(rows(veda), (Lines{"01/04 Pur.Inv.No.P1 dt.01/04/25 [Pur.] Cr 100.00 P1",
                                 "10/04 Pur. Return Ref. No. PR/1 [C.N.] Dr 105.00 R1",
                                 "11/04 Cr.Note No.CN/8 [C.N.] Dr 30.00 R2"}));
    EXPECT_EQ(rows("PURCHASE RETURN"), (Lines{"10/04 Veda [C.N.] Cr 100.00 R1"}));
    EXPECT_EQ(rows("BREAKAGE & EXPIRY"), (Lines{"11/04 Veda [C.N.] Cr 30.00 R2", "  Ref.No.1"}));
}

} // namespace
} // namespace ledger
