#include "billprint/documents/outstanding.h"
#include "billprint/documents/party_bills.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

DuesEntry entry(int day, int amount) { return {QDate(2025, 4, day), amount, amount, {}, day}; }

TEST(FirstInFirstOut, CreditsClearTheEarliestDebits) {
    std::vector<DuesEntry> debits{entry(10, 300), entry(1, 100), entry(5, 200)};
    std::vector<DuesEntry> credits{entry(20, 100), entry(6, 250)};
    const auto open = match_first_in_first_out(debits, credits);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].date, QDate(2025, 4, 10));
    EXPECT_EQ(open[0].amount, 250);
    EXPECT_EQ(open[0].tot_amt, 250);
    EXPECT_EQ(open[0].order_no, 10);
    EXPECT_EQ(debits[1].balance, 0);
    EXPECT_EQ(debits[2].balance, 250);

    // Without credits every debit above 0 stays open, with its running total; a negative one gives back.
    std::vector<DuesEntry> alone{entry(1, 100), entry(2, 0), entry(3, 50)};
    std::vector<DuesEntry> none;
    const auto all = match_first_in_first_out(alone, none);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].tot_amt, 150);

    std::vector<DuesEntry> back{entry(1, -40), entry(2, 100)};
    std::vector<DuesEntry> credit{entry(1, 60)};
    const auto after = match_first_in_first_out(back, credit);
    EXPECT_TRUE(after.empty()); // the credit grew to 100

    // Without a credit in hand, a bill of -40 lowers what the others leave open, the earliest first, even
    // one made before it.
    std::vector<DuesEntry> first{entry(1, 30), entry(2, -40), entry(3, 100)};
    std::vector<DuesEntry> no_credits;
    const auto rest = match_first_in_first_out(first, no_credits);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].date, QDate(2025, 4, 3));
    EXPECT_EQ(rest[0].amount, 90);
}

TEST(Outstanding, ThePartysBooksMatched) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    books.sale(asha, "2025-04-01").line("Zinc", 1, "100.00").save();
    books.sale(asha, "2025-04-05").line("Zinc", 2, "100.00").save();
    const auto last = books.sale(asha, "2025-04-10").line("Zinc", 3, "100.00").save();
    books.sale(asha, "2025-04-11").line("Zinc", 1, "100.00").cash("100.00").save();
    const auto cancelled = books.sale(asha, "2025-04-12").line("Zinc", 5, "100.00").save();
    books.cancel(cancelled);
    books.receipt(asha, "2025-04-06", "250.00").save();
    books.receipt(asha, "2025-04-20", "100.00").save();

    // A sale without a due date falls due by the credit days.
    company.db().exec("UPDATE c_order SET due_on = '' WHERE order_no = ?", {last.key});
    const Outstanding outstanding = check_outstanding(company.year(), asha, 30);
    ASSERT_EQ(outstanding.dues.size(), 1u);
    EXPECT_EQ(outstanding.dues[0].order_no, last.key);
    EXPECT_EQ(outstanding.dues[0].amount, 250);
    EXPECT_EQ(outstanding.dues[0].due_date, QDate(2025, 5, 10));
}

TEST(Outstanding, AReturnBesideABillIsThePartysCredit) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const auto first = books.sale(asha, "2025-04-01").line("Zinc", 3, "100.00").save();
    const auto second = books.sale(asha, "2025-04-05").line("Zinc", 2, "100.00").save();
    books.return_beside(first, asha, "2025-04-02").line("Zinc", 1, "100.00").save();
    books.cancel(books.return_beside(second, asha, "2025-04-06").line("Zinc", 1, "40.00").save());

    // 300 and 200 less the 100 credited apart; the cancelled return counts nowhere.
    Decimal open;
    for (const auto& due : check_outstanding(company.year(), asha, 0).dues)
        open += due.amount;
    EXPECT_EQ(open, 400);
}

TEST(Outstanding, AReturnThatDoesNotReachTheAccountsIsNoCredit) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    books.sale(asha, "2025-04-01").line("Zinc", 3, "100.00").save();
    books.sale_return(asha, "2025-04-02").line("Zinc", 1, "100.00").save();
    const auto left = books.customer_breakage(asha, "2025-04-03").line("Zinc", 1, "40.00").save();
    company.db().exec("UPDATE return1 SET eff_ac = '' WHERE return_no = ?", {left.key});

    // 300 less the 100 that reaches the accounts; the breakage of 40 without `EFF_AC` 'Y' does not.
    const Outstanding outstanding = check_outstanding(company.year(), asha, 0);
    ASSERT_EQ(outstanding.credits.size(), 1u);
    ASSERT_EQ(outstanding.dues.size(), 1u);
    EXPECT_EQ(outstanding.dues[0].amount, 200);
}

TEST(Outstanding, CardsAndNotesCountAsThePartysLedgerTakesThem) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const int visa = books.card("Visa");
    books.sale(asha, "2025-04-01").line("Zinc", 4, "100.00").cash("50.00").card(visa, "175.17").save();
    const int note = books.insert("return1", {{"ledcode", asha},
                                              {"salepur", "X"},
                                              {"credit_nt", 1},
                                              {"add_less", -2},
                                              {"date", QDate(2025, 4, 5)}});
    books.insert("return2", {{"return_no", note}, {"prd_amt", "100.00"}});

    // 400 less 50 in cash and 175.17 by card leaves 174.83, and the note of 100 less 2 takes 98 off it.
    const Outstanding outstanding = check_outstanding(company.year(), asha, 0);
    ASSERT_EQ(outstanding.dues.size(), 1u);
    EXPECT_EQ(outstanding.dues[0].amount, Decimal("76.83"));
}

TEST(Outstanding, APurchasePaidBeyondItsValueIsOwedFromItsDay) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const auto bought = books.purchase(asha, "2025-04-03").line("Zinc", 3, "100.00").save();
    company.db().exec("UPDATE purchase SET cash = '400.00' WHERE pno = ?", {bought.key});
    books.sale(asha, "2025-04-05").line("Zinc", 1, "50.00").save();

    // Goods of 300 paid 400 in cash leave her owing 100 from 03/04, and the bill of 50 stays open beside it.
    const Outstanding outstanding = check_outstanding(company.year(), asha, 0);
    ASSERT_EQ(outstanding.dues.size(), 2u);
    EXPECT_EQ(outstanding.dues[0].date, QDate(2025, 4, 3));
    EXPECT_EQ(outstanding.dues[0].amount, 100);
    EXPECT_EQ(outstanding.dues[1].date, QDate(2025, 4, 5));
    EXPECT_EQ(outstanding.dues[1].amount, 50);
    EXPECT_EQ(outstanding.dues[1].tot_amt, 150);
}

/// A bill due on its own day has no due date of its own, as the dues lists read it, and falls due after its
/// party's credit days: Asha's bill of 100 of 01/04 stored as due that day, with 30 credit days, falls due on
/// 01/05 in the matching and in the list of her bills, where it fell due on 01/04; her bill of 200 of 02/04
/// due 20/04 keeps its own date.
TEST(Outstanding, ABillDueOnItsOwnDayFallsDueAfterThePartysCreditDays) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals", {{"cr_days", 30}});
    books.sale(asha, "2025-04-01").line("Zinc", 1, "100.00").set("due_on", "20250401").save();
    books.sale(asha, "2025-04-02").line("Zinc", 2, "100.00").set("due_on", "20250420").save();
    const Outstanding outstanding = check_outstanding(company.year(), asha, 30);
    ASSERT_EQ(outstanding.dues.size(), 2u);
    EXPECT_EQ(outstanding.dues[0].due_date, QDate(2025, 5, 1));
    EXPECT_EQ(outstanding.dues[1].due_date, QDate(2025, 4, 20));
    const std::vector<PartyBillLine> bills =
        party_bills(company.year(), asha, QDate(2025, 4, 1), QDate(2026, 3, 31));
    ASSERT_EQ(bills.size(), 2u);
    EXPECT_EQ(bills[0].due_date, QDate(2025, 5, 1));
    EXPECT_EQ(bills[1].due_date, QDate(2025, 4, 20));
}

/// On the billed side the list of a party's bills lists the copies that the side holds, and what is open of
/// each is matched from those copies, as that side's ledger posts them. Asha is billed 500 on 06/05 with 200
/// in cash and Bina 400 on 07/05; another program gives Asha's copy to Bina; Bina pays 100 on 10/06. Side B:
/// Bina's list holds both bills, open 500 - 200 - 100 = 200 and 400, her 600 owed; Asha's holds none. Side A:
/// Asha's bill open 300, Bina's 300.
TEST(Outstanding, OnTheBilledSideAPartysBillsAreMatchedFromTheCopiesTheSideHolds) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const int bina = books.customer("Bina Stores");
    const samples::Saved hers = books.sale(asha, "2025-05-06").line("Zinc", 5, "100.00").cash(200).save();
    books.sale(bina, "2025-05-07").line("Zinc", 4, "100.00").save();
    books.receipt(bina, "2025-06-10", "100.00").save();
    company.db().exec("UPDATE bsales SET ledcode = ? WHERE order_no = ?", {bina, hers.key});
    const auto open = [&](const Year& year, int party) {
        QStringList listed;
        for (const PartyBillLine& bill : party_bills(year, party, QDate(2025, 4, 1), QDate(2026, 3, 31)))
            listed << bill.date.toString("dd/MM") + " " + bill.total.text(2) + " " + bill.open.text(2);
        return listed;
    };
    EXPECT_EQ(open(company.year(Side::B), bina), (QStringList{"06/05 500.00 200.00", "07/05 400.00 400.00"}));
    EXPECT_EQ(open(company.year(Side::B), asha), QStringList{});
    EXPECT_EQ(open(company.year(Side::A), asha), QStringList{"06/05 500.00 300.00"});
    EXPECT_EQ(open(company.year(Side::A), bina), QStringList{"07/05 400.00 300.00"});
}

/// On the billed side a purchase that is not billed there is no credit of its supplier, as that side's ledger
/// has it. Veda, a supplier, is billed 500 on 06/05 and sells us goods of 300 on 08/05, which side B holds no
/// copy of: side B leaves her bill open at 500 (her ledger 500), side A at 200.
TEST(Outstanding, OnTheBilledSideAPurchaseNotBilledThereIsNoCredit) {
    TestCompany company;
    samples::Books books{company.db()};
    const int veda = books.supplier("Veda Labs");
    books.sale(veda, "2025-05-06").line("Zinc", 5, "100.00").save();
    const samples::Saved bought = books.purchase(veda, "2025-05-08").line("Zinc", 3, "100.00").save();
    company.db().exec("DELETE FROM bpurchase WHERE pno = ?", {bought.key});
    const auto open = [&](const Year& year) {
        Decimal left;
        for (const OpenDebit& debit : check_outstanding(year, veda, 0).dues)
            left += debit.amount;
        return left;
    };
    EXPECT_EQ(open(company.year(Side::B)), 500);
    EXPECT_EQ(open(company.year(Side::A)), 200);
}

} // namespace
} // namespace billprint
