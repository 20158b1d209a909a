/*
 * Checks interest on a party's ledger in its two steps: copy_ledger turns the books into dated
 * debit and credit entries, and calculate puts them in order and fills in balance, days and
 * interest. A debit lowers the balance and a credit raises it, so a customer who owes has a
 * negative balance and negative interest. Several tests compare the last balance, with its sign
 * turned, with the closing balance of the ledger itself, so the two ways of reading the books must
 * agree. The entries are changed in place, and the tests print them as lines to compare.
 */
#include "db/groups.h"
#include "dues/interest/interest.h"
#include "ledger/build.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace interest {
namespace {

class Interest : public testing::Test {
protected:
    // One line per entry: nature, day and month, debit/credit, balance, days, interest. In "%6d"
    // the placeholder is %6 and the d is a plain letter for days. An entry without a date leaves
    // two blanks after its nature, and entries fresh from copy_ledger show zeros in the last three
    // places.
    static QStringList shown(const std::vector<InterestEntry>& entries) {
        QStringList lines;
        for (const InterestEntry& entry : entries)
            lines << QString("%1 %2 %3/%4 %5 %6d %7")
                         .arg(nature_text(entry.nature), entry.edate.toString("dd/MM"), entry.dr_amt.text(2),
                              entry.cr_amt.text(2), entry.balance.text(2))
                         .arg(entry.days)
                         .arg(entry.interest.text(2));
        return lines;
    }

    // The entries are passed by reference because calculate reorders them and writes its results
    // into them; the value returned is the total interest.
    Decimal calculated(std::vector<InterestEntry>& entries, InterestTerms terms) {
        return calculate(entries, terms, company.year().settings);
    }

    // The order matters: db refers to the company, books is built on db, and the customer is made
    // through books.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}});
};

TEST_F(Interest, EachBalanceBearsInterestForItsDaysAndASalesDaysLoseTheGrace) {
    // 1 to 16 March is 15 days, the day of the next entry not counted. The last entry runs to the
    // end date with that day included, 16 to 31 March being 16 days, and bears nothing because the
    // balance is zero.
    std::vector<InterestEntry> entries{{.nature = Nature::Sale, .edate = day("2026-03-01"), .dr_amt = 500},
                                       {.nature = Nature::Credit, .edate = day("2026-03-16"), .cr_amt = 500}};
    const InterestTerms terms{.to = day("2026-03-31"), .rate = 12};

    // -500 x 15 x 12 / (365 x 100)
    EXPECT_EQ(calculated(entries, terms), -2.47_d);
    EXPECT_THAT(shown(entries), ElementsAre("Sale 01/03 500.00/0.00 -500.00 15d -2.47",
                                            "Credit 16/03 0.00/500.00 0.00 16d 0.00"));
    // The rounding works on the entries just calculated, and -2.47 becomes -2 in whole rupees.
    EXPECT_EQ(round_interest(entries, true), -2);

    // The same entries can be calculated again, since earlier results are overwritten. Ten days of
    // grace leave 5 of the 15: 500 x 5 x 12 / 36,500 = 0.82.
    EXPECT_EQ(calculated(entries, {.to = day("2026-03-31"), .rate = 12, .grace = 10}), -0.82_d);
    // A grace of 20 is longer than the sale's 15 days; the days stop at zero and do not turn
    // negative, which would give the party interest.
    EXPECT_EQ(calculated(entries, {.to = day("2026-03-31"), .rate = 12, .grace = 20}), 0);
    EXPECT_EQ(entries[0].days, 0);
}

TEST_F(Interest, OnlyTheLastEntryOfADayBearsInterestAndUndatedRowsNone) {
    std::vector<InterestEntry> entries{{.nature = Nature::Debit, .edate = day("2026-03-01"), .dr_amt = 100},
                                       {.nature = Nature::Debit, .edate = day("2026-03-01"), .dr_amt = 100},
                                       {.nature = Nature::Debit, .dr_amt = 0},
                                       {.nature = Nature::Credit, .edate = day("2026-03-11"), .cr_amt = 50}};
    // Of the two debits of 1 March the second carries the day's full balance: 200 x 10 x 10 /
    // 36,500 = 0.55. Had the first borne interest as well, its 100 would be counted twice. The
    // credit runs from 11 to 20 March, both days counted: 150 x 10 x 10 / 36,500 = 0.41.
    calculated(entries, {.to = day("2026-03-20"), .rate = 10});
    // An undated row, such as the one offered for typing, comes first.
    EXPECT_THAT(shown(entries),
                ElementsAre("Debit  0.00/0.00 0.00 0d 0.00", "Debit 01/03 100.00/0.00 -100.00 0d 0.00",
                            "Debit 01/03 100.00/0.00 -200.00 10d -0.55",
                            "Credit 11/03 0.00/50.00 -150.00 10d -0.41"));
}

TEST_F(Interest, ALeapYearDividesBy366) {
    YearSettings settings = company.year().settings;
    // The divisor follows the financial year in the settings, not the calendar year of the entry.
    // April 2027 to March 2028 holds 29 February 2028 and so has 366 days; a divisor of 365 would
    // give -100.27.
    settings.inf.finyr = day("2027-04-01");
    settings.inf.finyr1 = day("2028-03-31");
    std::vector<InterestEntry> entries{
        {.nature = Nature::Debit, .edate = day("2028-03-22"), .dr_amt = 36600}};
    // -36,600 x 10 x 10 / 36,600
    EXPECT_EQ(calculate(entries, {.to = day("2028-03-31"), .rate = 10}, settings), -100);
}

TEST_F(Interest, CopyLedgerTakesTheOpeningSalesVouchersAndReceipts) {
    books.opening_balance(asha, 300);
    books.sale(asha, "2025-05-10").line("Zinc 20", 2, 100).save();
    books.cancel(books.sale(asha, "2025-05-11").line("Zinc 20", 1, 100).save());
    books.sale(asha, "2025-05-12").line("Zinc 20", 1, 100).set("sale_type", "I").save();
    books.sale(asha, "2025-05-13").line("Zinc 20", 1, 40).in_cash().set("cs_cr", "S").save();
    books.receipt(asha, "2025-05-20", 150).save();
    books.cancel(books.receipt(asha, "2025-05-21", 999).save());
    books.voucher("2025-05-25").debit(asha, 70).credit(books.expense("Freight"), 70).save();

    EXPECT_THAT(shown(copy_ledger(company.year(), asha)),
                ElementsAre("Debit 01/04 300.00/0.00 0.00 0d 0.00", "Sale 10/05 200.00/0.00 0.00 0d 0.00",
                            "Credit 20/05 0.00/150.00 0.00 0d 0.00", "Debit 25/05 70.00/0.00 0.00 0d 0.00"));
    // Cash sales in the ledgers: the cash sale of 40 and the 40 paid on it, as its ledger shows them.
    db.exec("UPDATE ask_field SET cash_sale_in_ledger = 'Y'");
    const std::vector<InterestEntry> with_cash = copy_ledger(company.year(), asha);
    ASSERT_EQ(with_cash.size(), 6);
    EXPECT_THAT(shown({with_cash[2], with_cash[3]}),
                ElementsAre("Credit 13/05 0.00/40.00 0.00 0d 0.00", "Sale 13/05 40.00/0.00 0.00 0d 0.00"));
    // A party without any entries still gives one row, so callers get a list that is not empty.
    EXPECT_EQ(copy_ledger(company.year(), books.customer("Nobody")).size(), 1);
    // No party chosen: one empty row.
    EXPECT_THAT(shown(copy_ledger(company.year(), 0)), ElementsAre("Debit  0.00/0.00 0.00 0d 0.00"));
}

TEST_F(Interest, AVouchersItemLineIsNoPartysWhateverItsCode) {
    books.voucher("2025-05-25").debit(asha, 70).credit(books.expense("Freight"), 70).save();
    books.insert("vouchar", {{"vno", 90},
                             {"date", day("2025-05-26")},
                             {"ledcode", asha},
                             {"cr_dr", "D"},
                             {"amount", 30},
                             {"transact", "I"}});
    EXPECT_THAT(shown(copy_ledger(company.year(), asha)), ElementsAre("Debit 25/05 70.00/0.00 0.00 0d 0.00"));
}

TEST_F(Interest, ASaleIsWorthItsLinesWithTheirTaxAndItsChargesLessAReturnNettedWithin) {
    const samples::Saved bill = books.sale(asha, "2025-05-10")
                                    .line("Zinc 20", 2, 100, samples::Gst{12})
                                    .charge(books.expense("Freight"), 30)
                                    .save();
    books.return_beside(bill, asha, "2025-05-10").line("Zinc 20", 1, 50).save();
    // The ledger is copied anew on each call, so the second call sees the changed return.
    const auto sale_value = [&] {
        for (const InterestEntry& entry : copy_ledger(company.year(), asha))
            if (entry.nature == Nature::Sale)
                return entry.dr_amt;
        // An amount that matches neither expectation, so a ledger without a sale fails the test.
        return Decimal(-1);
    };
    EXPECT_EQ(sale_value(), 254); // 200 with 12 %, and 30
    // Until now the return stood beside the bill as a credit of its own and left the sale at 254.
    // Marked as taken off with the bill, its 50 comes out of the sale itself.
    db.exec("UPDATE return1 SET with_bill = 'Y' WHERE salepur = 'J'");
    EXPECT_EQ(sale_value(), 204);
}

TEST_F(Interest, EveryReturnOnABillCountsAndOneCreditedApartIsACreditOfItsOwn) {
    const samples::Saved bill = books.sale(asha, "2025-05-10").line("Zinc 20", 10, 100).save();
    books.return_beside(bill, asha, "2025-05-10").line("Zinc 20", 1, 50).set("with_bill", "Y").save();
    books.return_beside(bill, asha, "2025-05-10").line("Zinc 20", 1, 30).set("with_bill", "Y").save();
    books.return_beside(bill, asha, "2025-05-15").line("Zinc 20", 1, "12.40").save();

    // 1,000 less the 50 and the 30 taken off on the bill; the 12.40 credited on its own day.
    EXPECT_THAT(shown(copy_ledger(company.year(), asha)),
                ElementsAre("Sale 10/05 920.00/0.00 0.00 0d 0.00", "Credit 15/05 0.00/12.40 0.00 0d 0.00"));
    std::vector<InterestEntry> entries = copy_ledger(company.year(), asha);
    calculated(entries, {.to = day("2026-03-31"), .rate = 12});
    // The signs are opposite: the ledger shows a debt as positive, the interest entries as
    // negative. Here 920 less 12.40 leaves 907.60 owed.
    EXPECT_EQ(-entries.back().balance, ledger::build_ledger(company.year(), {asha}).closing_balance());
}

TEST_F(Interest, ABillIsOwedWithItsChargesTaxAndTcsAndWhatWasPaidOnItIsACredit) {
    const int visa = books.card("Visa");
    books.sale(asha, "2025-05-10")
        .line("Zinc 20", 1, 100, samples::Gst{12})
        .charge(books.expense("Freight"), 50, samples::Gst{18})
        .tcs("0.17")
        .cash(40)
        .card(visa, "31.17")
        .save();

    // 112 and 59 and 0.17, less 40 and 31.17 paid: 100 stands from 10 May to 31 March, 326 days,
    // 100 x 326 x 12 / 36,500 = 10.72.
    std::vector<InterestEntry> entries = copy_ledger(company.year(), asha);
    calculated(entries, {.to = day("2026-03-31"), .rate = 12});
    // On the same day the credit is placed before the sale. The sale is then the day's last entry
    // and carries the 326 days, which is why the grace below comes off them; were the credit last,
    // no grace would apply.
    EXPECT_THAT(shown(entries), ElementsAre("Credit 10/05 0.00/71.17 71.17 0d 0.00",
                                            "Sale 10/05 171.17/0.00 -100.00 326d -10.72"));
    EXPECT_EQ(-entries.back().balance, ledger::build_ledger(company.year(), {asha}).closing_balance());
    // The sale's days lose the grace, paid in part or not: 100 x 316 x 12 / 36,500 = 10.39.
    EXPECT_EQ(calculated(entries, {.to = day("2026-03-31"), .rate = 12, .grace = 10}), -10.39_d);
}

// The return hangs on one customer's bill but is credited to another. It has to be found by the
// party on the return itself, as a search through the party's own sales would find nothing for the
// second customer.
TEST_F(Interest, AReturnCreditedApartCountsForItsOwnPartyWithoutSalesOfItsOwn) {
    const int bina = books.customer("Bina Stores", {{"balmthd", "O"}});
    const samples::Saved bill = books.sale(asha, "2025-05-10").line("Zinc 20", 10, 100).save();
    books.return_beside(bill, bina, "2025-05-15").line("Zinc 20", 1, "12.40").save();

    // Bina's credit of 12.40 stands from 15 May to 31 March, 321 days: 12.40 x 321 x 12 / 36,500 = 1.31.
    std::vector<InterestEntry> entries = copy_ledger(company.year(), bina);
    calculated(entries, {.to = day("2026-03-31"), .rate = 12});
    EXPECT_THAT(shown(entries), ElementsAre("Credit 15/05 0.00/12.40 12.40 321d 1.31"));
    // She is in credit, so the entries end at 12.40 above zero and the ledger closes at 12.40
    // below it.
    EXPECT_EQ(-entries.back().balance, ledger::build_ledger(company.year(), {bina}).closing_balance());
    // Asha's bill is worth its whole 1,000: the return is not hers.
    EXPECT_THAT(shown(copy_ledger(company.year(), asha)),
                ElementsAre("Sale 10/05 1000.00/0.00 0.00 0d 0.00"));
}

// The charge is marked with not_ef_vl Y and stays out of the bill's worth; an unmarked freight
// charge is added to it, as in the tests above.
TEST_F(Interest, CartagePaidInCashBesideABillIsNotCopied) {
    // The customer pays the cartage of 40 in cash beside the bill of 1,000, so the bill is owed with 1,000.
    books.sale(asha, "2025-05-10")
        .line("Zinc 20", 10, 100)
        .charge(books.expense("Freight"), 40, {}, {{"not_ef_vl", 'Y'}})
        .save();
    EXPECT_THAT(shown(copy_ledger(company.year(), asha)),
                ElementsAre("Sale 10/05 1000.00/0.00 0.00 0d 0.00"));
}

// The opening balance, tax, rounding, freight, a receipt, a voucher and a job card all feed one
// balance. Leaving out any of them, or rounding a bill differently from the ledger, would show in
// the last comparison.
TEST_F(Interest, TheLastBalanceOfACopiedLedgerIsTheLedgersOwnWithItsJobCards) {
    books.opening_balance(asha, 500);
    books.sale(asha, "2025-04-10").line("Zinc 20", 3, "118.40", samples::Gst{12}).rounded().save();
    books.sale(asha, "2025-04-12")
        .line("Zinc 20", 2, 99, samples::Gst{18})
        .charge(books.expense("Freight"), 40)
        .save();
    books.receipt(asha, "2025-04-20", 300).save();
    books.voucher("2025-04-25").debit(asha, 15).credit(books.expense("Interest"), 15).save();
    // A job card of 100 labour and 18 tax, delivered on 03/05, is a bill of 118.
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"lab_blno", "L/1"},
                                            {"jcno", 1},
                                            {"del_date", day("2025-05-03")},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    // The line's amt of 118 already contains the two taxes of 9 each; adding them again would make
    // the bill 136.
    books.insert("jcard_det", {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}});
    std::vector<InterestEntry> entries = copy_ledger(company.year(), asha);
    ASSERT_EQ(entries.back().edate, day("2025-05-03"));
    EXPECT_EQ(entries.back().nature, Nature::Sale);
    EXPECT_EQ(entries.back().dr_amt, 118);
    calculated(entries, {.to = day("2026-03-31"), .rate = 12});
    EXPECT_EQ(-entries.back().balance, ledger::build_ledger(company.year(), {asha}).closing_balance());
}

TEST_F(Interest, ACreditNoteLowersThePrincipalFromItsLedgerDay) {
    books.sale(asha, "2025-04-01").line("Zinc 20", 10, 100).save();
    books.credit_note_to(asha, "2025-05-01", books.expense("Rebate")).amount(200).save();

    // 1,000 from 1 April for 30 days, then 800 from 1 May to 31 May, both days counted, 31 days:
    // 1,000 x 30 x 12 / 36,500 = 9.86 and 800 x 31 x 12 / 36,500 = 8.15.
    std::vector<InterestEntry> entries = copy_ledger(company.year(), asha);
    // Each entry's interest is rounded before it is added: 9.86 and 8.15 make 18.01, whereas
    // rounding only the sum of the exact figures would give 18.02.
    EXPECT_EQ(calculated(entries, {.to = day("2025-05-31"), .rate = 12}), -18.01_d);
    EXPECT_THAT(shown(entries), ElementsAre("Sale 01/04 1000.00/0.00 -1000.00 30d -9.86",
                                            "Credit 01/05 0.00/200.00 -800.00 31d -8.15"));
}

TEST_F(Interest, ASuppliersPrincipalIsWhatItIsOwedOnEachDayOfItsLedger) {
    const int veda = books.supplier("Veda Pharma", {{"balmthd", "O"}});
    books.purchase(veda, "2025-04-10").line("Zinc 20", 50, 100).save();
    books.payment(veda, "2025-04-20", 3000).save();
    books.credit_note_from(veda, "2025-04-25", books.expense("Rebate")).amount(500).save();

    // Owed 5,000 for 10 days, 2,000 for 5 days, 1,500 from 25 to 30 April, 6 days; a credit bears interest
    // above nothing: 5,000 x 10 x 12 / 36,500 = 16.44, 2,000 x 5 x 12 / 36,500 = 3.29,
    // 1,500 x 6 x 12 / 36,500 = 2.96.
    std::vector<InterestEntry> entries = copy_ledger(company.year(), veda);
    // The grace of 3 changes nothing here, because only entries of the nature Sale lose days and a
    // purchase is copied as a Credit: it keeps its 10 days. The total is again the sum of rounded
    // rows, 16.44 + 3.29 + 2.96 = 22.69.
    EXPECT_EQ(calculated(entries, {.to = day("2025-04-30"), .rate = 12, .grace = 3}), 22.69_d);
    EXPECT_THAT(shown(entries), ElementsAre("Credit 10/04 0.00/5000.00 5000.00 10d 16.44",
                                            "Debit 20/04 3000.00/0.00 2000.00 5d 3.29",
                                            "Debit 25/04 500.00/0.00 1500.00 6d 2.96"));
}

TEST_F(Interest, ACustomersNotesRefundsAndVoucherSalesEnterOnTheirDaysOnTheirSides) {
    // The account's group decides the nature of the voucher's entry. Credited to an account of the
    // sales group, the debit to the customer becomes a Sale and loses the grace; a voucher
    // credited to an expense account is copied as a plain Debit.
    const int sales = books.account("Sales Of Services", db::group::sales);
    books.sale(asha, "2025-04-01").line("Zinc 20", 10, 100).save();
    books.debit_note_to(asha, "2025-04-11", books.expense("Charges")).amount(100).save();
    books.credit_note_to(asha, "2025-04-16", books.expense("Rebate")).amount(300).save();
    books.payment(asha, "2025-04-21", 50).save();
    books.voucher("2025-04-26").debit(asha, 200).credit(sales, 200).save();

    // 1,000 for 10 days less the grace of 2, 1,100 for 5, 800 for 5, 850 for 5, and the voucher's sale of 200
    // gives 1,050 from 26 to 30 April, 5 days less the grace: 1,000 x 8 x 12 / 36,500 = 2.63, 1,100 x 5
    // = 1.81, 800 x 5 = 1.32, 850 x 5 = 1.40, 1,050 x 3 = 1.04.
    std::vector<InterestEntry> entries = copy_ledger(company.year(), asha);
    calculated(entries, {.to = day("2025-04-30"), .rate = 12, .grace = 2});
    // Only the two sales lose the 2 days, 10 becoming 8 and 5 becoming 3. The notes and the refund
    // keep their full 5 days, though the balance they carry still includes the first sale.
    EXPECT_THAT(shown(entries), ElementsAre("Sale 01/04 1000.00/0.00 -1000.00 8d -2.63",
                                            "Debit 11/04 100.00/0.00 -1100.00 5d -1.81",
                                            "Credit 16/04 0.00/300.00 -800.00 5d -1.32",
                                            "Debit 21/04 50.00/0.00 -850.00 5d -1.40",
                                            "Sale 26/04 200.00/0.00 -1050.00 3d -1.04"));
}

} // namespace
} // namespace interest
