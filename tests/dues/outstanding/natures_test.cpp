// Payments and receipts that another program stored with a nature of its own: every nature but a payment's
// is a receipt's, as the trial balance and the running totals take it.

#include "dues/dueslist/dues.h"
#include "ledger/build.h"
#include "posting/adjustment/settlements.h"
#include "posting/engine.h"
#include "posting/scope.h"
#include "samples/books.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using one_balance::carried_code;
using one_balance::carry_next_year;
using one_balance::expect_every_report_agrees;
using one_balance::ledger_on;
using one_balance::open_next_year;
using one_balance::owed_on;

/// Asha, kept bill by bill, buys 500 on 05/04 and pays 100 on 10/05, all of it on account, and 150 on 12/08,
/// 120 of it set against her bill; Veda, kept by balance, sells 800 on 20/04 and is paid 300 on 15/10 from
/// the bank, with 5 of commission. All three documents hold the nature 'Z'. The trial balance and the running
/// totals post each by its two accounts, the commission of none (it is no payment): Asha 400, 250, 250, 250
/// on 31/07, 31/08, 30/11 and 31/03, Veda -800, -800, -500, -500, the bank 100, 250, -50, -50. The ledgers
/// took none of them (Asha 500, Veda -800 and the bank 0 on every day), and the outstanding left her advances
/// out (500, 380, 380, 380).
TEST(OtherNatures, ADraftOfAnotherNatureIsAReceiptInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda", {{"balmthd", 'O'}});
    const int bank = books.bank("Bank");
    const auto sale = books.sale(asha, "2025-04-05").line("Zinc", 5, 100).save();
    books.purchase(veda, "2025-04-20").line("Zinc", 8, 100).save();
    books.receipt(asha, "2025-05-10", 100).cheque(bank).save();
    books.receipt(asha, "2025-08-12", 150).cheque(bank).settles(sale, 120).save();
    books.payment(veda, "2025-10-15", 300).cheque(bank).commission(5).save();
    company.db().exec("UPDATE draft SET dd_nature = 'Z'");
    const Year year = company.year();
    struct Day {
        const char* date;
        int asha, veda, bank;
    };
    for (const Day& on : {Day{"2025-07-31", 400, -800, 100}, Day{"2025-08-31", 250, -800, 250},
                          Day{"2025-11-30", 250, -500, -50}, Day{"2026-03-31", 250, -500, -50}}) {
        EXPECT_EQ(ledger_on(year, asha, day(on.date)), Decimal(on.asha)) << on.date;
        EXPECT_EQ(owed_on(year, asha, false, day(on.date)), Decimal(on.asha)) << on.date;
        EXPECT_EQ(ledger_on(year, veda, day(on.date)), Decimal(on.veda)) << on.date;
        EXPECT_EQ(ledger_on(year, bank, day(on.date)), Decimal(on.bank)) << on.date;
    }
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    EXPECT_EQ(trb.account(bank)->bal_dr - trb.account(bank)->bal_cr, Decimal(-50));
    expect_every_report_agrees(company);
}

/// Another program writes a payment and a receipt with the other one's nature, so that each is read as the
/// other kind and its party stands on the bank's side. Asha, kept bill by bill, is billed 1,000 on 05/04 and
/// paid 400 from the bank on 10/05 under a blank nature, a receipt paid into her account: her ledger and the
/// trial balance take it, 1,400, where the outstanding gave 1,000. Veda, kept bill by bill, sells us 800 on
/// 20/04 and pays us back 200 into the bank on 15/06 under a payment's nature, a payment out of his account:
/// we owe him 1,000 by his ledger, where the outstanding gave 800.
TEST(OtherNatures, ADraftWhoseOtherAccountIsABillWisePartyStandsOnItsAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int bank = books.bank("Bank");
    books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
    books.purchase(veda, "2025-04-20").line("Iron", 8, 100).save();
    const auto paid = books.payment(asha, "2025-05-10", 400).cheque(bank).save();
    const auto back = books.receipt(veda, "2025-06-15", 200).cheque(bank).save();
    company.db().exec("UPDATE draft SET dd_nature = '' WHERE d_rec_no = ?", {paid.key});
    company.db().exec("UPDATE draft SET dd_nature = 'O' WHERE d_rec_no = ?", {back.key});
    const Year year = company.year();
    for (const auto& [on, asha_owes, veda_is_owed] : {std::tuple("2025-04-30", 1000_d, 800_d),
                                                      {"2025-05-31", 1400_d, 800_d},
                                                      {"2026-03-31", 1400_d, 1000_d}}) {
        EXPECT_EQ(ledger_on(year, asha, day(on)), asha_owes) << on;
        EXPECT_EQ(owed_on(year, asha, false, day(on)), asha_owes) << on;
        EXPECT_EQ(ledger_on(year, veda, day(on)), -veda_is_owed) << on;
        EXPECT_EQ(owed_on(year, veda, true, day(on)), veda_is_owed) << on;
    }
    expect_every_report_agrees(company);
}

/// The drafts whose other account is a party are the same whether a few parties are asked for or many: Asha
/// is paid 400 from the bank under a blank nature and 300 under 'Z', receipts paid into her account, and
/// pays 200 into the bank under a payment's nature, a payment out of it; a payment of 100 to her under its
/// own nature is none of them. Asked for alone or beside 120 other customers: the 400, the 300 and the 200.
TEST(OtherNatures, TheDraftsWhoseOtherAccountIsAPartyAreTheSameForAFewPartiesAndForMany) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bank = books.bank("Bank");
    std::vector<int> many{asha};
    for (int other = 0; other < 120; ++other)
        many.push_back(books.customer(QString("Other %1").arg(other)));
    const auto blank = books.payment(asha, "2025-05-10", 400).cheque(bank).save();
    const auto lettered = books.payment(asha, "2025-05-11", 300).cheque(bank).save();
    const auto out = books.receipt(asha, "2025-05-12", 200).cheque(bank).save();
    company.db().exec("UPDATE draft SET dd_nature = '' WHERE d_rec_no = ?", {blank.key});
    company.db().exec("UPDATE draft SET dd_nature = 'Z' WHERE d_rec_no = ?", {lettered.key});
    company.db().exec("UPDATE draft SET dd_nature = 'O' WHERE d_rec_no = ?", {out.key});
    books.payment(asha, "2025-05-13", 100).cheque(bank).save();
    const auto drafts = [&](const std::vector<int>& parties) {
        std::vector<std::pair<int, Decimal>> found;
        for (const posting::AdvanceSplit& draft : posting::drafts_through(company.db(), parties))
            found.emplace_back(draft.v_rec_no, draft.amount);
        return found;
    };
    const std::vector<std::pair<int, Decimal>> through{
        {blank.key, 400_d}, {lettered.key, 300_d}, {out.key, 200_d}};
    EXPECT_EQ(drafts({asha}), through);
    EXPECT_EQ(drafts(many), through);
}

/// Veda, kept bill by bill, sells us 800 on 20/04 and pays us back 200 into the bank on 15/06 under a
/// payment's nature, held as the receipt's advance: we owe him 1,000 at the year's end. The carry copies such
/// a draft as a pending payment, dated in the year before, which the next year's dues list and outstanding
/// read whole on his account, as in the year it came from; his opening bills are then the purchase alone, so
/// that the next year's ledger, outstanding and dues list each hold him at 1,000 (the dues list gave 1,200,
/// an "ON ACCOUNT" bill of 200 beside the copy).
TEST(OtherNatures, ADraftOfAPaymentsNatureOutOfAPartysAccountIsCarriedOnce) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int bank = books.bank("Bank");
    books.purchase(veda, "2025-04-20").line("Iron", 8, 100).save();
    const auto back = books.receipt(veda, "2025-06-15", 200).cheque(bank).save();
    company.db().exec("UPDATE draft SET dd_nature = 'O' WHERE d_rec_no = ?", {back.key});
    EXPECT_EQ(owed_on(company.year(), veda, true), 1000_d);
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int next_veda = carried_code(next, veda);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year(next, settings);
    EXPECT_EQ(next.value<Decimal>("SELECT SUM(amount) FROM op_date WHERE ledcode = ?", {next_veda}), 800_d);
    EXPECT_EQ(ledger::build_ledger(next_year, {next_veda}).closing_balance(), -1000_d);
    EXPECT_EQ(owed_on(next_year, next_veda, true), 1000_d);
    const dues::Dues listed = dues::get_data(next_year, {.suppliers = true,
                                                         .from = next_year.settings.inf.finyr1,
                                                         .with_advance = true,
                                                         .parties = {next_veda}});
    ASSERT_EQ(listed.summary.size(), 1U);
    EXPECT_EQ(listed.summary.front().amount, 1000_d);
    one_balance::expect_the_carry_agrees(company);
}

/// Gita, kept bill by bill, has no bill and pays us 200 into the bank under a payment's nature, held as its
/// advance: we owe her 200. The carry brings the draft as a copy read on her account, so her only opening
/// bill is one on account of nothing on the side of her bills, and the next year holds her at 200 in its
/// ledger, outstanding and dues list alike (the upgrade of books carried before makes the same bill).
TEST(OtherNatures, ADraftOutOfTheAccountOfAPartyWithNoBillLeavesHerABillOfNothing) {
    TestCompany company;
    samples::Books books(company.db());
    const int gita = books.supplier("Gita", {{"balmthd", "B"}});
    const int bank = books.bank("Bank");
    const auto back = books.receipt(gita, "2025-06-15", 200).cheque(bank).save();
    company.db().exec("UPDATE draft SET dd_nature = 'O' WHERE d_rec_no = ?", {back.key});
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int next_gita = carried_code(next, gita);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year(next, settings);
    EXPECT_EQ(
        next.all<QString>("SELECT CONCAT(bill_no, ' ', nature, ' ', amount) FROM op_date WHERE ledcode = ?",
                          {next_gita}),
        (std::vector<QString>{"ON ACCOUNT C 0.00"}));
    EXPECT_EQ(ledger::build_ledger(next_year, {next_gita}).closing_balance(), -200_d);
    EXPECT_EQ(owed_on(next_year, next_gita, true), 200_d);
    one_balance::expect_the_carry_agrees(company);
}

} // namespace
} // namespace outstanding
