/*
 * Enters a few documents through `books`, computes a trial balance over them and compares it with
 * figures worked out by hand. balances() gives one signed amount by account name, debits positive
 * and credits negative, and leaves out accounts that come to nil, so an equality check also shows
 * that no other account moved. The `side` and `branch` members, like the settings changed through
 * run(), take effect on the balances computed after them.
 */
#include "db/transaction.h"
#include "posting/posted_books.h"
#include "support/faults.h"
#include "support/scripted_prompter.h"

namespace posting {
namespace {

using TrialBalances = PostedBooks;

/// One dated before the year opens the accounts with the rest before the period: the year's carry brings no
/// voucher, so it is none of the year before's.
TEST_F(TrialBalances, VouchersFallIntoTheColumnOfTheirDate) {
    const int rent = books.expense("Rent");
    books.opening_balance(rent, 7);
    // The amounts sit in different decimal places, so a total tells which vouchers are in it: rent
    // opens at 7 + 1 + 20 = 28, moves 300 + 4000 in the period and closes at 4328. The first and
    // last day of May both count, and the 5 of 1 June is in no column.
    for (const auto& [date, amount] : {std::pair{"2025-03-31", 1},
                                       {"2025-04-30", 20},
                                       {"2025-05-01", 300},
                                       {"2025-05-31", 4000},
                                       {"2025-06-01", 5}})
        books.voucher(date).debit(rent, amount).credit(cash, amount).save();

    const TrialBalance trb = trial_balance(may);
    EXPECT_EQ(totals_of(*trb.account(rent)), (Totals{28, 0, 4300, 0, 4328, 0}));
    EXPECT_EQ(totals_of(*trb.account(cash)), (Totals{0, 21, 0, 4300, 0, 4321}));
}

TEST_F(TrialBalances, OnlyAccountsOfTheBooksHaveRowsAndOnlyAccountLinesReachThem) {
    const int salesman = books.salesman("Ravi");
    books.customer("No Side", {{"opbal", 90}, {"opbalnat", ""}});
    books.voucher("2025-04-05").debit(salesman, 10).credit(veda, 10).save();
    // The 'I' goes on Asha's debit line alone, so her 25 is not posted while Veda's credit is.
    // Together with the 10 set against the salesman, Veda stands at -35 with nothing opposite.
    books.voucher("2025-04-05").debit(asha, 25).set_line("transact", 'I').credit(veda, 25).save();

    EXPECT_EQ(trial_balance().account(salesman), nullptr);
    EXPECT_EQ(balances(), (Balances{{"Veda", -35}}));
}

TEST_F(TrialBalances, CommissionIsBorneByThePayerEvenWhenCancelled) {
    const int bank = books.bank("Bank");
    books.receipt(asha, "2025-04-05", 1000).cheque(bank).commission(50).save();
    books.cancel(books.payment(veda, "2025-04-06", 400).cheque(bank).commission(8).save());

    // A receipt's charge is not posted: the party is credited 1,000, as its running total and its ledger
    // have it. The cancelled payment still costs the bank its 8.
    EXPECT_EQ(balances(), (Balances{{"Asha", -1000}, {"Bank", 992}, {"BANK COMMISSION", 8}}));
    // A missing account is reported only when a posting needs it. As the receipt's charge is not
    // posted, clearing its account must leave the list empty.
    run("UPDATE ac_dbf SET bnk_chr_ac = 0");
    EXPECT_THAT(trial_balance().notfoundac(), testing::IsEmpty());
}

TEST_F(TrialBalances, BranchKeepsItsOwnDocumentsAndWholeOpenings) {
    books.opening_balance(asha, 5);
    for (const int code : {1, 2}) {
        books.voucher("2025-04-05").branch(code).debit(asha, 10 * code).credit(cash, 10 * code).save();
        books.payment(veda, "2025-04-05", 100 * code).branch(code).save();
        books.sale(asha, "2025-04-05").branch(code).line("Zinc", 1, 1000 * code).save();
        books.purchase(veda, "2025-04-05").branch(code).line("Zinc", 1, 10000 * code).save();
        books.sale_return(asha, "2025-04-06").branch(code).line("Zinc", 1, 3 * code).save();
        books.debit_note_from(veda, "2025-04-06", cash).branch(code).amount(7 * code).save();
    }
    branch = 2;
    // Only the documents of code 2 count, but the opening of 5 is taken whole. Asha is 5 + 20 +
    // 2000 - 6 = 2019, Veda 200 - 20000 - 14 = -19814 and cash -20 - 200 + 14 = -206.
    EXPECT_EQ(balances(), (Balances{{"Asha", 2019},
                                    {"Veda", -19814},
                                    {"CASH A/C", -206},
                                    {"SALES GST 0%", -2000},
                                    {"SALES RETURN", 6},
                                    {"PURCHASE GST 0%", 20000}}));
}

TEST_F(TrialBalances, SideBHoldsTheBilledDocumentsUnlessTheCompanyFixesTheSide) {
    const int freight = books.expense("Freight");
    books.sale(asha, "2025-04-05").line("Zinc", 1, 100).save();
    books.sale(asha, "2025-04-05").line("Zinc", 1, 20).charge(freight, 3).unbilled().save();
    books.purchase(veda, "2025-04-05").line("Zinc", 1, 70).save();
    books.purchase(veda, "2025-04-05").line("Zinc", 1, 9).charge(freight, 1).unbilled().save();

    side = Side::B;
    EXPECT_EQ(balances(),
              (Balances{{"Asha", 100}, {"SALES GST 0%", -100}, {"Veda", -70}, {"PURCHASE GST 0%", 70}}));
    // This setting wins over the side asked for: `side` is still B, yet Asha now owes the unbilled
    // 20 + 3 on top of her 100.
    run("UPDATE ask_field SET ledger_bill_chal = 'A'");
    EXPECT_EQ(balances()["Asha"], 123);
}

TEST_F(TrialBalances, KindsThatAreNotTakenLeaveTheOpenings) {
    books.opening_balance(asha, 5);
    books.sale(asha, "2025-04-05").line("Zinc", 1, 100).save();
    books.receipt(asha, "2025-04-06", 30).save();

    // Both documents are dated before May, so leaving out sales has to work on the amounts carried
    // into the opening too. The account's own 5 stays: 5 - 30 = -25.
    EXPECT_EQ(balances_of(trial_balance(may, {.sale = false})), (Balances{{"Asha", -25}, {"CASH A/C", 30}}));
}

TEST_F(TrialBalances, MissingAccountsAreListedOnceForEachType) {
    const int bank = books.bank("Bank");
    books.payment(veda, "2025-04-06", 400).cheque(bank).commission(8).save();
    books.sale(asha, "2025-04-05").line("Zinc", 1, 100, Gst{3}).set_line("oth_chr_am", "2").save();
    books.sale(asha, "2025-04-05").calcode('A').line("Zinc", 1, 100, Vat{5}).discount(10).scheme(1).save();
    books.sale_return(asha, "2025-04-07").line("Zinc", 1, 10).save();
    books.damage_return(veda, "2025-04-07").line("Zinc", 1, 10).save();
    books.credit_note_from(veda, "2025-04-07", bank).amount(10, Vat{5}).add_less(1).save();
    // The accounts are cleared after the documents are saved, so it is the calculation that meets
    // the zeros.
    run("UPDATE ac_dbf SET bnk_com_ac = 0, scheme_ac = 0, disc_ac = 0, vat_ac = 0, sl_ret_ac = 0, brk_exp_cd = 0, "
        "ret_ad_ls = 0");
    run("UPDATE oth_setting SET cess_ac = 0");

    // The list is in rising order of type, with one entry for a type however many postings miss
    // it. In 605, 703 and 705 the last two digits agree with the rate in the text, which is padded
    // to five characters, hence the blank before 5.00.
    EXPECT_EQ(trial_balance().notfoundac(),
              (std::vector<MissingAccount>{{1, "Scheme A/c for Sale"},
                                           {2, "Cess A/c"},
                                           {6, "Bank Commission A/c"},
                                           {12, "Add/Less in C.N./D.N. From Supplier"},
                                           {14, "Brk.Exp A/c"},
                                           {15, "Sale Return A/c"},
                                           {605, " 5.00% Inside State"},
                                           {703, "Gst Sale  3.00% Within Sale"},
                                           {705, "SaleN 5.00% R Inside State"}}));
}

TEST_F(TrialBalances, WarnsOfDocumentsWithoutAnAccount) {
    // Neither row names an account, yet only the first, of 1,234, brings a message.
    for (const int amount : {1234, 5})
        books.insert("vouchar",
                     {{"date", day("2025-04-09")}, {"amount", amount}, {"cr_dr", 'D'}, {"transact", 'R'}});
    // Each of the two unknown codes brings its own message, so the same text is expected twice.
    const int draft = books.insert("draft", {{"paid_by", 9001}, {"paid_to", 9002}});

    ScriptedPrompter prompter;
    warn_of_false_accounts(company.year(), Scope::whole(company.year()), prompter);
    const QString false_code = "Party Code in Payment file is false " + QString::number(draft);
    EXPECT_EQ(
        prompter.messages(),
        (QStringList{"Blank A/c Code found in Vouchar file Amount     1,234.00 date 09/04/25 for Receipt",
                     false_code, false_code}));
}

TEST_F(TrialBalances, JobCardsPostLabourTaxAndTheirNetRoundOff) {
    const auto card = [&](const QString& customer, const char* date, const char* bill, bool gst,
                          Decimal amount) {
        // `amt` includes the tax. The discount is a percentage of it, and the delivery date
        // decides the column.
        const int jcid = books.insert("jcard", {{"cname", customer},
                                                {"del_date", date},
                                                {"lab_blno", bill},
                                                {"rounded", 'Y'},
                                                {"is_gst", gst},
                                                {"gst", 18}});
        books.insert("jcard_det", {{"jcid", jcid},
                                   {"amt", amount},
                                   {"tax_amt", 9},
                                   {"cgst_amt", gst ? 9 : 0},
                                   {"discount", gst ? 0 : 10}});
    };
    // Mohan is a plain name and not an account, so the bill goes to cash: 118.40 is rounded to
    // 118, 0.40 goes to round off, and labour is 118.40 less two taxes of 9, or 100.40.
    card("Mohan", "2025-04-10", "L/1", true, 118.40_d);
    // A blank followed by the code, padded to six places, makes the customer an account. The net
    // 98.10 is rounded to 98, and labour is 98.10 - 9 = 89.10, which with the other card's 100.40
    // gives 189.50.
    card(QString(" %1").arg(asha, 6), "2025-05-10", "L/2", false, 109); // 109 less 10.90
    // Without a bill number the card is not posted at all.
    card("Unbilled", "2025-05-10", "", true, 500);
    card("Late", "2025-06-01", "L/3", true, 500);

    const TrialBalance trb = trial_balance(may);
    EXPECT_EQ(balances_of(trb), (Balances{{"CASH A/C", 118},
                                          {"Asha", 98},
                                          {"LABOUR CHARGES", -189.50_d},
                                          {"OUTPUT SGST 9%", -9},
                                          {"OUTPUT CGST 9%", -9},
                                          {"SERVICE TAX", -9},
                                          {"ROUND OFF", 0.50_d}}));
    // Only the April card's rounding belongs to the opening; the other 0.10 of the 0.50 falls in
    // May.
    EXPECT_EQ(trb.account(books.control_account("sl_rnd_ac"))->op_dr, 0.40_d);
}

TEST_F(TrialBalances, ClosingStockReplacesTheDebitOfAStockAccountOnRequest) {
    // The value of the closing stock is read from the account's `address1`.
    const int stock = books.account("Godown Stock", "30", {{"address1", "7500.50"}});
    books.opening_balance(stock, 100);

    EXPECT_EQ(trial_balance().account(stock)->final_dr, 100);
    // The group shows 7500.50 and not 7600.50, because the stock value takes the place of the
    // balance of 100 and is not added to it.
    EXPECT_EQ(trial_balance(may, {.closing_stock = true}).group(30)->bal_dr, 7500.50_d);
}

TEST_F(TrialBalances, PlacesWithLongCodesKeepTheirNames) {
    books.city("Nashik", {{"city_code", 100}});
    // Cut to three digits, 1001 would become 100 and the party would be placed in Nashik.
    books.city("Latur", {{"city_code", 1001}});
    const int party = books.customer("Far Away", {{"city_code", 1001}});
    EXPECT_EQ(trial_balance().account(party)->city_name, "Latur");
}

TEST_F(TrialBalances, EveryFailedReadEndsTheRunAndTellsItsStep) {
    books.purchase(veda, "2025-04-05").line("Zinc", 1, 70).save();
    books.sale(asha, "2025-04-05").line("Zinc", 1, 100).save();
    books.sale_return(asha, "2025-04-07").line("Zinc", 1, 10).save();
    // The year is read outside the callback, so its own statements are not among those made to
    // fail.
    const Year year = company.year();
    int finished = 0;
    // Only the run in which nothing fails may reach the counter. A read whose error was swallowed
    // would let a further run finish and raise the count above 1.
    fail_each_statement(company.db(), [&] {
        compute_trial_balance(year, Scope::whole(year));
        ++finished;
    });
    EXPECT_EQ(finished, 1);

    run("DROP TABLE c_order1");
    EXPECT_THAT([&] { trial_balance(); }, testing::ThrowsMessage<db::Error>(testing::EndsWith(" /26")));
}

TEST_F(TrialBalances, RunsInsideTheCallersTransaction) {
    {
        // Nothing commits this transaction, so leaving the block rolls the receipt back. The
        // calculation must see the unsaved row and must not end the transaction itself, or the -30
        // would still be there afterwards.
        const db::Transaction unsaved(company.db());
        books.receipt(asha, "2025-04-06", 30).save();
        EXPECT_EQ(balances()["Asha"], -30);
    }
    EXPECT_EQ(balances(), Balances{});
}

} // namespace
} // namespace posting
