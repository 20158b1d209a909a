#include "dues/dueslist/dues.h"
#include "dues/outstanding/outstanding.h"
#include "ledger/build.h"
#include "posting/adjustment/items.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using outstanding::OutstandingRow;
using outstanding::RowKind;
using testing::ElementsAre;

namespace {

class Outstanding : public testing::Test {
protected:
    outstanding::ChosenParty chosen(int ledcode, const QString& name, int prn_order = 0) {
        return {.ledcode = ledcode, .ledname = name, .prn_order = prn_order};
    }

    /// Each row as "text|bill/paid/dues|period n" or, for a total, "text|total".
    static QStringList shown(const outstanding::Outstanding& outstanding) {
        QStringList lines;
        for (const OutstandingRow& row : outstanding.rows) {
            const QString text = row.ledname.isEmpty() ? row.bill_no1 : row.ledname;
            if (row.kind == RowKind::Total) {
                lines << text + '|' + row.tot_dues.text(2);
            } else if (row.kind == RowKind::Heading) {
                lines << "# " + text;
            } else {
                const auto period = std::ranges::find_if(row.periods, [](Decimal p) { return !p.is_zero(); });
                lines << text + '|' + row.bill_amt.text(2) + '/' + row.paid_amt.text(2) + '/' +
                             row.dues_amt.text(2) + '|' +
                             (period == row.periods.end()
                                  ? QString("-")
                                  : QString::number(period - row.periods.begin() + 1));
            }
        }
        return lines;
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int expense = books.expense("Freight");
};

TEST(Ageing, PeriodsIncludeBothLimitsAndNegativeDaysFallInNone) {
    const std::array limits{30, 60, 90, 120};
    const std::pair<int, std::optional<int>> cases[] = {
        {-1, std::nullopt}, {0, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2}, {120, 3}, {121, 4}};
    for (const auto& [days, period] : cases)
        EXPECT_EQ(outstanding::ageing_period(days, limits), period) << days;
}

TEST_F(Outstanding, ASupplierOwesWhatTheSettlementsMadeByTheDayLeaveOpen) {
    const int supplier = books.supplier("Veda Labs");
    const auto first = books.purchase(supplier, "2025-04-02")
                           .line("Zinc 20", 10, 100)
                           .cash(100)
                           .set("invno", "V-1")
                           .set("invsedt", "20250401")
                           .save();
    const auto second =
        books.purchase(supplier, "2025-06-20").line("Zinc 20", 1, 300).set("invno", "V-2").save();
    books.cancel(books.purchase(supplier, "2025-05-01").line("Zinc 20", 1, 50).set("invno", "V-3").save());
    books.payment(supplier, "2025-05-10", 400).settles(first, 400).save();
    books.payment(supplier, "2025-07-10", 300).settles(second, 300).save();
    const auto cancelled = books.payment(supplier, "2025-05-11", 100).settles(first, 100).save();
    db.exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {cancelled.key});
    books.debit_note_from(supplier, "2025-05-05", expense)
        .amount(100, samples::Gst{18})
        .set("ref_no", "77")
        .set("doc_date", "20250505")
        .save();
    books.opening_bill(supplier, "OB-4", "2025-02-01", -250, {{"nature", ""}});
    books.opening_bill(supplier, "OB-5", "2025-02-02", 40);

    const outstanding::Outstanding outstanding = outstanding::supplier_outstanding(
        company.year(), {.as_on = day("2025-06-30"), .parties = {chosen(supplier, "VEDA LABS")}});

    // 1000 less 100 in cash and 400 paid by the day; the later payment leaves the second purchase open. The
    // opening debit was paid on account, and lowers what is owed.
    EXPECT_THAT(shown(outstanding), ElementsAre("OB-4              01/02|250.00/0.00/250.00|5",
                                                "OB-5              02/02|-40.00/0.00/-40.00|5",
                                                "V-1               01/04   02/04|1000.00/500.00/500.00|3",
                                                "DN/77             05/05   05/05|118.00/0.00/118.00|2",
                                                "V-2               20/06   20/06|300.00/0.00/300.00|1"));
    EXPECT_FALSE(outstanding.several);
    EXPECT_EQ(outstanding.rows[2].sorc_id, "P" + QString::number(first.key));
    EXPECT_EQ(outstanding.rows[2].due_per, 89);
    EXPECT_TRUE(outstanding.warning.isEmpty());
}

/// Veda's debit note of 31 is entered on 25/11 and dated 05/12 by him. His ledger takes it from its entry:
/// 1,000 + 31 = 1,031 owed on 30/11. The outstanding lists it from its entry too, aged from his date, so as
/// on 30/11 it is of that day itself, 0 days old (it stood at -5 days in no period, and the supplier's total
/// was 1,000); as on 10/12 it is 5 days old.
TEST_F(Outstanding, ASuppliersDebitNoteEnteredBeforeHisDateOnItIsOwedFromItsEntryAsHisLedgerHasIt) {
    const int supplier = books.supplier("Veda Labs");
    books.purchase(supplier, "2025-11-10").line("Zinc 20", 10, 100).set("invno", "V-1").save();
    books.debit_note_from(supplier, "2025-11-25", expense)
        .amount(31)
        .set("ref_no", "8")
        .set("doc_date", "20251205")
        .save();
    Decimal ledger_on_the_day;
    for (const ledger::Row& row : ledger::build_ledger(company.year(), {supplier}).rows)
        if (row.date.isValid() && row.date <= day("2025-11-30"))
            ledger_on_the_day += row.db_amt - row.cr_amt;
    EXPECT_EQ(ledger_on_the_day, Decimal(-1031));

    for (const auto& [on, age] : {std::pair("2025-11-30", 0), std::pair("2025-12-10", 5)}) {
        SCOPED_TRACE(on);
        const outstanding::Outstanding outstanding = outstanding::supplier_outstanding(
            company.year(), {.as_on = day(on), .parties = {chosen(supplier, "VEDA LABS")}});
        EXPECT_THAT(shown(outstanding), ElementsAre("V-1               10/11   10/11|1000.00/0.00/1000.00|1",
                                                    "DN/8              05/12   05/12|31.00/0.00/31.00|1"));
        EXPECT_EQ(outstanding.rows[1].due_per, age);
        EXPECT_EQ(outstanding::total_dues(outstanding), Decimal(1031));
    }
}

TEST_F(Outstanding, SeveralSuppliersGetHeadingsIndentsTotalsAndAWarningOfOtherAccounts) {
    const int veda = books.supplier("Veda Labs", {{"address1", "12 Mill Road"}});
    const int arun = books.supplier("Arun Pharma");
    const auto purchase =
        books.purchase(veda, "2025-04-02").line("Zinc 20", 10, 100).set("invno", "V-1").save();
    // Another program sets the payment to Arun against Veda's purchase.
    books.payment(arun, "2025-04-05", 100)
        .cheque(books.bank("State Bank"), "4411")
        .settles(purchase, 100)
        .save();
    books.voucher("2025-04-20").debit(expense, 50).credit(arun, 50).save();
    books.opening_balance(arun, -70);

    const outstanding::Outstanding outstanding = outstanding::supplier_outstanding(
        company.year(), {.as_on = day("2025-04-30"),
                         .parties = {chosen(veda, "VEDA LABS"), chosen(veda, "VL"), chosen(arun, "ARUN")}});

    // The payment to Arun stands on his account, as his ledger holds it: his 70 + 50 less 100; Veda's
    // purchase stays owed whole.
    EXPECT_THAT(shown(outstanding), ElementsAre("# Arun Pharma", "   Op.Balance     |70.00/0.00/70.00|1",
                                                "   Vouchar           20/04|50.00/0.00/50.00|1",
                                                "   Advance           05/04|0.00/100.00/-100.00|1",
                                                "         Total :-    3 Inv.|20.00", "# Veda Labs",
                                                "   V-1               02/04   02/04|1000.00/0.00/1000.00|1",
                                                "         Total :-    1 Inv.|1000.00"));
    EXPECT_EQ(outstanding.rows[5].address1, "12 Mill Road");
    EXPECT_EQ(outstanding.warning, "Pymt Cheque 4411");
    EXPECT_EQ(outstanding::total_dues(outstanding), Decimal(1020))
        << "the parties' totals, not their items twice";
}

TEST_F(Outstanding, ANoteToAPartyIsOwedByItsLinesWithTheirTaxesAndItsAddLess) {
    const int customer = books.customer("Asha Medicals");
    const auto note = books.debit_note_to(customer, "2025-04-25", expense)
                          .amount(200, samples::Gst{5})
                          .amount(100, samples::Gst{18})
                          .add_less(-2)
                          .set("cn_no", 9)
                          .save();
    // A line amount kept as text counts as it is written, which the server would round to the paisa.
    db.exec("UPDATE return2 SET prd_amt = '100.005' WHERE return_no = ? AND gst = 18", {note.key});

    const outstanding::Outstanding outstanding = outstanding::customer_outstanding(
        company.year(), {.as_on = day("2025-05-31"), .parties = {chosen(customer, "ASHA MEDICALS")}});

    EXPECT_THAT(shown(outstanding),
                ElementsAre("           DN/9        25/04|326.01/0.00/326.01|2", "Total-   1 Inv|326.01"));
    EXPECT_EQ(outstanding.rows[0].bill_amt, Decimal("326.005"));
}

TEST_F(Outstanding, ANoteMarkedNeitherOneNorNoughtIsOwedAsADebitNote) {
    // Marked 2, each note is a debit note, as the books post it: Asha owes 100 on hers and Veda is owed 30.
    const int customer = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
    const auto to_asha =
        books.debit_note_to(customer, "2025-04-25", expense).amount(100).set("cn_no", 9).save();
    const auto from_veda =
        books.debit_note_from(supplier, "2025-04-26", expense).amount(30).set("ref_no", "D7").save();
    db.exec("UPDATE return1 SET credit_nt = 2 WHERE return_no IN (?, ?)", {to_asha.key, from_veda.key});
    const outstanding::OutstandingRequest as_on{.as_on = day("2025-05-31")};

    auto request = as_on;
    request.parties = {chosen(customer, "ASHA MEDICALS")};
    EXPECT_THAT(shown(outstanding::customer_outstanding(company.year(), request)),
                ElementsAre("           DN/9        25/04|100.00/0.00/100.00|2", "Total-   1 Inv|100.00"));
    request.parties = {chosen(supplier, "VEDA LABS")};
    QStringList owed;
    for (const OutstandingRow& row : outstanding::supplier_outstanding(company.year(), request).rows)
        if (row.kind == RowKind::Item)
            owed << row.bill_no1 + ' ' + row.dues_amt.text(2);
    EXPECT_THAT(owed, ElementsAre("DN/D7 30.00"));
    EXPECT_EQ(ledger::build_ledger(company.year(), {customer}).closing_balance(), 100);
    EXPECT_EQ(ledger::build_ledger(company.year(), {supplier}).closing_balance(), -30);
}

TEST_F(Outstanding, ACustomerOwesTheRestOfEachBillLessItsAdvances) {
    const int customer = books.customer("Asha Medicals");
    const int card = books.card("Visa");
    const auto bill = books.sale(customer, "2025-04-10")
                          .line("Zinc 20", 10, 100)
                          .cash(200)
                          .card(card, 100)
                          .set("bill_no", "A/17")
                          .save();
    books.receipt(customer, "2025-04-20", 500).settles(bill, 300).save();
    books.receipt(customer, "2025-06-20", 100).settles(bill, 100).save();
    books.debit_note_to(customer, "2025-04-25", expense).amount(100).set("cn_no", 9).save();
    books.opening_balance(customer, 80);

    const outstanding::Outstanding outstanding = outstanding::customer_outstanding(
        company.year(), {.as_on = day("2025-05-31"), .parties = {chosen(customer, "ASHA MEDICALS")}});

    // The first receipt leaves 200 over as an advance; the second is made after the day.
    EXPECT_THAT(shown(outstanding),
                ElementsAre("           Op.Balance  01/04|80.00/0.00/80.00|2",
                            "           A/17        10/04|1000.00/600.00/400.00|2",
                            "           DN/9        25/04|100.00/0.00/100.00|2",
                            "           Advance     20/04|0.00/200.00/-200.00|2", "Total-   4 Inv|380.00"));
    // Under the grid the dues count without the advance, which only lowers the party's total.
    EXPECT_EQ(outstanding::total_dues(outstanding), Decimal(580));
    EXPECT_EQ(outstanding.rows[1].sorc_id, "S" + QString::number(bill.key));
}

TEST_F(Outstanding, ADebitNoteSetAgainstASaleAsksForMoreAndLeavesTheSaleOpen) {
    const int customer = books.customer("Asha Medicals");
    const auto bill =
        books.sale(customer, "2025-04-10").line("Zinc 20", 10, 100).set("bill_no", "A/17").save();
    books.debit_note_to(customer, "2025-04-15", expense)
        .amount(100)
        .set("cn_no", 9)
        .settles(bill, 100)
        .save();
    books.credit_note_to(customer, "2025-04-16", expense).amount(50).settles(bill, 50).save();

    const outstanding::Outstanding outstanding = outstanding::customer_outstanding(
        company.year(), {.as_on = day("2025-04-30"), .parties = {chosen(customer, "ASHA MEDICALS")}});

    // The party owes 1000 + 100 - 50 = 1050, as its ledger says: the credit note pays 50 of the bill, the
    // debit note pays none of it and is owed on its own.
    EXPECT_THAT(shown(outstanding),
                ElementsAre("           A/17        10/04|1000.00/50.00/950.00|1",
                            "           DN/9        15/04|100.00/0.00/100.00|1", "Total-   2 Inv|1050.00"));
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key}),
              Decimal("50"));
}

TEST_F(Outstanding, CustomersStandInPrintOrderAndByTheChosenBasis) {
    const int asha = books.customer("Asha Medicals", {{"cr_days", 45}});
    const int zeta = books.customer("Zeta Chemists");
    books.sale(asha, "2025-06-01").line("Zinc 20", 1, 100).set("bill_no", "A/1").save();
    books.sale(asha, "2025-06-30").line("Zinc 20", 1, 100).set("bill_no", "A/2").save();
    books.sale(zeta, "2025-06-10").line("Zinc 20", 1, 200).set("bill_no", "Z/1").save();
    const std::vector parties{chosen(asha, "ASHA"), chosen(zeta, "ZETA", 3)};

    const auto run = [&](outstanding::ReportOn basis, int due_after) {
        return shown(outstanding::customer_outstanding(
            company.year(),
            {.as_on = day("2025-06-30"), .parties = parties, .report_on = basis, .due_after = due_after}));
    };
    EXPECT_THAT(run(outstanding::ReportOn::BillDate, 0),
                ElementsAre("# Zeta Chemists", "           Z/1         10/06|200.00/0.00/200.00|1",
                            "              Total :-    1 Inv.|200.00", "# Asha Medicals",
                            "           A/1         01/06|100.00/0.00/100.00|1",
                            "           A/2         30/06|100.00/0.00/100.00|1",
                            "              Total :-    2 Inv.|200.00"));
    // Twenty days after: bills dated up to nineteen days before the day.
    EXPECT_EQ(run(outstanding::ReportOn::BillDate, 20).size(), 6);
    // Due on the bill date plus the credit days: Asha's bills are not yet due.
    EXPECT_THAT(run(outstanding::ReportOn::DueDate, 0),
                ElementsAre("# Zeta Chemists", "           Z/1         10/06|200.00/0.00/200.00|1",
                            "              Total :-    1 Inv.|200.00"));
}

/// By due date a bill counts once it is in the books and due, as the dues list takes it. Asha's bill A/1 of
/// 1,000 of 05/04, after the year, due on its own day, counts on the year's last day, as her ledger has it;
/// A/2 of 300 of 10/08, which bears the due date 01/07, is not in the books as on 31/07. As on 31/07 she owes
/// nothing by due date, as on 31/03 1,000 + 300 = 1,300, A/2 then 233 days old, in the last period.
TEST_F(Outstanding, ByDueDateABillCountsOnceItIsInTheBooksAndDue) {
    const int asha = books.customer("Asha Medicals");
    books.sale(asha, "2026-04-05").line("Zinc 20", 1, 1000).set("bill_no", "A/1").save();
    books.sale(asha, "2025-08-10")
        .line("Zinc 20", 1, 300)
        .set("bill_no", "A/2")
        .set("due_on", day("2025-07-01"))
        .save();
    const auto run = [&](const char* as_on) {
        return shown(
            outstanding::customer_outstanding(company.year(), {.as_on = day(as_on),
                                                               .parties = {chosen(asha, "ASHA")},
                                                               .report_on = outstanding::ReportOn::DueDate}));
    };
    EXPECT_THAT(run("2025-07-31"), testing::IsEmpty());
    EXPECT_THAT(run("2026-03-31"),
                ElementsAre("           A/2         10/08|300.00/0.00/300.00|5",
                            "           A/1         05/04|1000.00/0.00/1000.00|1", "Total-   2 Inv|1300.00"));
}

TEST_F(Outstanding, ACustomerOwesItsLedgerBalanceWithWhatStandsOnAccount) {
    const int asha = books.customer("Asha Medicals");
    books.opening_bill(asha, "OB/1", "2025-03-10", 500);
    books.opening_bill(asha, "ON ACCOUNT", "2025-03-31", -120);
    const auto first = books.sale(asha, "2025-04-05").line("Zinc 20", 1, 1000).save();
    books.return_beside(first, asha, "2025-04-06").line("Zinc 20", 1, 100).save();
    books.sale(asha, "2025-04-07").line("Zinc 20", 1, 50).cash(80).save();
    books.credit_note_to(asha, "2025-04-10", expense).amount(60).settles(first, 20).save();
    books.voucher("2025-04-12").debit(expense, 25).credit(asha, 25).save();
    const int bina = books.customer("Bina Stores");
    books.opening_balance(bina, -75);

    const auto outstanding = outstanding::customer_outstanding(
        company.year(), {.as_on = day("2025-04-30"),
                         .parties = {chosen(asha, "ASHA"), chosen(bina, "BINA")},
                         .with_unadjusted = true});
    QStringList totals;
    for (const OutstandingRow& row : outstanding.rows)
        if (row.kind == RowKind::Total)
            totals << row.tot_dues.text(2);
    // 500 less 120 on account; 1,000 less the 100 returned beside it and the 20 of the note; 50 paid with 80;
    // the note's other 40 and the voucher's 25 unset: 1,165, as her ledger. Bina's credit balance stands too.
    EXPECT_THAT(totals, ElementsAre("1165.00", "-75.00"));
    EXPECT_EQ(ledger::build_ledger(company.year(), {asha}).closing_balance(), 1165);
}

TEST_F(Outstanding, AVouchersItemLineIsNoPartysWhateverItsCode) {
    const int asha = books.customer("Asha Medicals");
    const int veda = books.supplier("Veda Labs");
    books.sale(asha, "2025-04-05").line("Zinc 20", 1, 100).save();
    books.purchase(veda, "2025-04-05").line("Zinc 20", 1, 200).save();
    for (const auto& [party, side] : {std::pair(asha, "D"), std::pair(veda, "C")})
        books.insert("vouchar", {{"vno", 90},
                                 {"date", day("2025-04-10")},
                                 {"ledcode", party},
                                 {"cr_dr", side},
                                 {"amount", 70},
                                 {"transact", "I"}});
    const outstanding::OutstandingRequest request{.as_on = day("2025-04-30"), .with_unadjusted = true};
    auto of = [&](int party, auto build) {
        outstanding::OutstandingRequest asked = request;
        asked.parties = {chosen(party, "P")};
        QStringList items;
        for (const OutstandingRow& row : build(company.year(), asked).rows)
            if (row.kind == RowKind::Item)
                items << row.dues_amt.text(2);
        return items;
    };
    EXPECT_THAT(of(asha, outstanding::customer_outstanding), ElementsAre("100.00"));
    EXPECT_THAT(of(veda, outstanding::supplier_outstanding), ElementsAre("200.00"));
}

TEST_F(Outstanding, ANoteRaisedAgainstAPartyStandsInItsOutstandingAsInItsLedger) {
    const int asha = books.customer("Asha Medicals");
    const int veda = books.supplier("Veda Labs");
    const int bina = books.customer("Bina Stores");
    books.sale(asha, "2025-04-05").line("Zinc 20", 1, 1000).save();
    books.purchase(veda, "2025-04-05").line("Zinc 20", 1, 500).save();
    // Veda's credit note of 100 and debit note of 30, saved by their lines, name Asha as their other side;
    // Bina's credit note of 40 names Asha, and Asha's of 25 names Veda.
    books.credit_note_from(veda, "2025-04-20", asha).line("Zinc 20", 1, 100).save();
    books.debit_note_from(veda, "2025-04-22", asha).line("Zinc 20", 1, 30).set("ref_no", "D7").save();
    books.credit_note_to(bina, "2025-04-25", asha).amount(40).set("ref_no", "B4").save();
    books.credit_note_to(asha, "2025-04-26", veda).amount(25).set("ref_no", "A2").save();

    const auto items = [&](auto build, int party, bool with_unadjusted) {
        QStringList shown;
        for (const OutstandingRow& row : build(company.year(), {.as_on = day("2025-04-30"),
                                                               .parties = {chosen(party, "P")},
                                                               .with_unadjusted = with_unadjusted})
                                             .rows)
            if (row.kind == RowKind::Item)
                shown << row.bill_no1 + ' ' + row.dues_amt.text(2);
        return shown;
    };
    // Asha owes the bill and the two debits, less the credits on account: 1,000 + 30 + 40 - 100 - 25 = 945.
    EXPECT_THAT(items(outstanding::customer_outstanding, asha, false),
                ElementsAre("1 1000.00", "DN/D7 30.00", "DN/B4 40.00"));
    EXPECT_THAT(items(outstanding::customer_outstanding, asha, true),
                ElementsAre("1 1000.00", "DN/D7 30.00", "DN/B4 40.00", " -100.00", " -25.00"));
    // Veda is owed the purchase and his debit note, less his credit note and Asha's: 500 + 30 - 100 - 25.
    EXPECT_THAT(items(outstanding::supplier_outstanding, veda, false),
                ElementsAre("P1 500.00", "DN/D7 30.00"));
    EXPECT_THAT(items(outstanding::supplier_outstanding, veda, true),
                ElementsAre("P1 500.00", "DN/D7 30.00", " -25.00", " -100.00"));
    EXPECT_EQ(ledger::build_ledger(company.year(), {asha}).closing_balance(), 945);
    EXPECT_EQ(ledger::build_ledger(company.year(), {veda}).closing_balance(), -405);
}

TEST_F(Outstanding, ASalesmanRunTakesHisOwnBillsAndASeriesRunItsOwnDocuments) {
    const int customer = books.customer("Asha Medicals");
    const int ravi = books.salesman("Ravi");
    books.sale(customer, "2025-04-10").line("Zinc 20", 1, 100).salesman(ravi).set("bill_no", "A/1").save();
    books.sale(customer, "2025-04-11")
        .line("Zinc 20", 1, 200)
        .set("bill_no", "B/1")
        .set("ser_code", 2)
        .save();
    books.voucher("2025-04-12").debit(customer, 30).credit(expense, 30).save();
    books.debit_note_to(customer, "2025-04-13", expense).amount(40).set("cn_no", 5).set("ser_code", 2).save();
    books.credit_note_to(customer, "2025-04-14", expense).amount(25).set("ref_no", "CR-9").save();

    const auto run = [&](outstanding::OutstandingRequest request) {
        request.as_on = day("2025-04-30");
        request.parties = {chosen(customer, "ASHA")};
        QStringList numbers;
        for (const OutstandingRow& row : outstanding::customer_outstanding(company.year(), request).rows)
            numbers << (row.kind == RowKind::Total ? row.tot_dues.text(2) : row.bill_no + row.bill_no1);
        return numbers;
    };
    EXPECT_THAT(run({}), ElementsAre("A/1A/1", "B/1B/1", "VoucharVouchar", "DN/5DN/5", "370.00"));
    // The salesman's run leaves out the other bill and the voucher line that is not his; a note is not a
    // bill.
    EXPECT_THAT(run({.salesman = ravi}), ElementsAre("A/1A/1", "DN/5DN/5", "140.00"));
    // A series run has no voucher lines and no ledger opening.
    EXPECT_THAT(run({.series = 2}), ElementsAre("B/1B/1", "DN/5DN/5", "240.00"));
    // An unused credit note stands beside the bills and lowers their total by its 25, as in the ledger.
    EXPECT_THAT(run({.with_unadjusted = true}),
                ElementsAre("A/1A/1", "B/1B/1", "VoucharVouchar", "DN/5DN/5", "CN    ", "345.00"));
}

} // namespace

namespace {

/// What each report says a party owes as on a day, to be held to its ledger.
class OwedAsOnADay : public Outstanding {
protected:
    Decimal outstanding_of(int party, const char* as_on, bool supplier = false) {
        const outstanding::OutstandingRequest request{
            .as_on = day(as_on), .parties = {chosen(party, "P")}, .with_unadjusted = true};
        Decimal total;
        for (const OutstandingRow& row :
             (supplier ? outstanding::supplier_outstanding
                       : outstanding::customer_outstanding)(company.year(), request)
                 .rows)
            if (row.kind == RowKind::Item)
                total += row.outstanding();
        return supplier ? -total : total;
    }

    Decimal dues_list_of(int party, const char* as_on, bool supplier = false) {
        Decimal total;
        for (const dues::PartyDues& dues :
             dues::get_data(company.year(), {.suppliers = supplier,
                                            .from = day(as_on),
                                            .report_on = dues::ReportOn::BillDate,
                                            .with_advance = true,
                                            .parties = {party}})
                 .summary)
            total += dues.amount;
        return supplier ? -total : total;
    }

    Decimal ledger_of(int party, const char* as_on) {
        Decimal balance;
        const ledger::Ledger built = ledger::build_ledger(company.year(), {party});
        balance = built.r_op_bal();
        for (const ledger::Row& row : built.rows)
            if (row.date.isValid() && row.date <= day(as_on))
                balance += row.db_amt - row.cr_amt;
        return balance;
    }
};

TEST_F(OwedAsOnADay, AStockIssueAndAReplacementOweNothing) {
    const int asha = books.customer("Asha Medicals");
    books.sale(asha, "2025-04-10").line("Zinc 20", 10, 100).save();
    books.sale(asha, "2025-04-11").line("Zinc 20", 3, 100).set("sale_type", "I").save();
    books.sale(asha, "2025-04-12").line("Zinc 20", 2, 100).set("sale_type", "P").save();

    // The bill of 1,000 alone; the issue of 300 and the replacement of 200 are no debts.
    EXPECT_EQ(ledger_of(asha, "2025-04-30"), 1000);
    EXPECT_EQ(dues_list_of(asha, "2025-04-30"), 1000);
    EXPECT_EQ(outstanding_of(asha, "2025-04-30"), 1000);
}

TEST_F(OwedAsOnADay, CartagePaidBesideABillAndCashPaidBackAreNotOwed) {
    const int asha = books.customer("Asha Medicals");
    // A bill of 1,000 whose cartage of 40 the customer pays in cash beside it.
    books.sale(asha, "2025-04-10")
        .line("Zinc 20", 10, 100)
        .charge(expense, 40, {}, {{"not_ef_vl", 'Y'}})
        .save();
    // A cash bill of 100 paid by a card of 250: the till pays 150 back.
    const samples::Saved paid_back = books.sale(asha, "2025-04-12")
                                         .line("Zinc 20", 1, 100)
                                         .in_cash()
                                         .card(books.card("Swipe"), 250)
                                         .save();
    ASSERT_EQ(db.value<Decimal>("SELECT cash FROM c_order WHERE order_no = ?", {paid_back.key}), -150);

    // 1,000 for the first bill and 100 - 250 + 150 = 0 for the second, on both days.
    for (const char* as_on : {"2025-04-30", "2025-05-31"}) {
        EXPECT_EQ(ledger_of(asha, as_on), 1000) << as_on;
        EXPECT_EQ(outstanding_of(asha, as_on), 1000) << as_on;
        EXPECT_EQ(dues_list_of(asha, as_on), 1000) << as_on;
    }
}

// A stock receipt brings goods without a debt: the supplier is owed the bill of 1,000 alone, and is not paid
// the 50 given in cash on the receipt, as the books have it.
TEST_F(OwedAsOnADay, AStockReceiptIsOwedNothing) {
    const int veda = books.supplier("Veda Labs");
    books.purchase(veda, "2025-04-10").line("Zinc 20", 10, 100).save();
    books.purchase(veda, "2025-04-11").line("Zinc 20", 3, 100).cash(50).set("inv_type", "R").save();

    EXPECT_EQ(ledger_of(veda, "2025-04-30"), -1000);
    EXPECT_EQ(outstanding_of(veda, "2025-04-30", true), -1000);
    EXPECT_EQ(dues_list_of(veda, "2025-04-30", true), -1000);
    EXPECT_EQ(company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {veda}),
              -1000);
}

TEST_F(OwedAsOnADay, AJobCardIsOwedFromItsDeliveryAndANoteWithItsTcs) {
    const int asha = books.customer("Asha Medicals");
    // Labour of 100 with SGST and CGST of 9 each, delivered on 03/05.
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"lab_blno", "L/1"},
                                            {"jcno", 1},
                                            {"jdate", day("2025-04-28")},
                                            {"del_date", day("2025-05-03")},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert("jcard_det", {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}});
    books.debit_note_to(asha, "2025-05-05", expense).amount(100).tcs("0.10").save();
    const int veda = books.supplier("Veda Labs");
    books.debit_note_from(veda, "2025-05-06", expense).amount("176.61").tcs("0.16").save();

    for (const char* as_on : {"2025-04-30", "2025-05-31"}) {
        EXPECT_EQ(outstanding_of(asha, as_on), ledger_of(asha, as_on)) << as_on;
        EXPECT_EQ(dues_list_of(asha, as_on), ledger_of(asha, as_on)) << as_on;
    }
    // 118 for the card and 100.10 for the note; Veda is owed 176.77 for his.
    EXPECT_EQ(ledger_of(asha, "2025-05-31"), Decimal("218.10"));
    EXPECT_EQ(outstanding_of(veda, "2025-05-31", true), Decimal("-176.77"));
    EXPECT_EQ(dues_list_of(veda, "2025-05-31", true), Decimal("-176.77"));
    EXPECT_EQ(ledger_of(veda, "2025-05-31"), Decimal("-176.77"));
}

// A job card billed to a supplier charges him in his ledger, and so it stands beside his bills in his
// outstanding with the unadjusted entries, from its day of delivery, as it does in his dues list.
TEST_F(OwedAsOnADay, AJobCardBilledToASupplierStandsBesideHisBills) {
    const int veda = books.supplier("Veda Labs");
    books.purchase(veda, "2025-04-10").line("Zinc 20", 10, 100).set("invno", "V-1").save();
    // Labour of 100 with SGST and CGST of 9 each, delivered on 03/05.
    const int card = books.insert("jcard", {{"cname", " " + QString::number(veda)},
                                            {"lab_blno", "L/7"},
                                            {"jcno", 7},
                                            {"jdate", day("2025-04-28")},
                                            {"del_date", day("2025-05-03")},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert("jcard_det", {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}});

    // Owed 1,000 for the purchase until the card is delivered; then 1,000 - 118 = 882.
    const std::pair<const char*, Decimal> owed[] = {{"2025-04-30", Decimal(-1000)},
                                                    {"2025-05-31", Decimal(-882)}};
    for (const auto& [as_on, balance] : owed) {
        EXPECT_EQ(ledger_of(veda, as_on), balance) << as_on;
        EXPECT_EQ(outstanding_of(veda, as_on, true), balance) << as_on;
        EXPECT_EQ(dues_list_of(veda, as_on, true), balance) << as_on;
    }
    const outstanding::Outstanding listed = outstanding::supplier_outstanding(
        company.year(),
        {.as_on = day("2025-05-31"), .parties = {chosen(veda, "P")}, .with_unadjusted = true});
    EXPECT_THAT(shown(listed), ElementsAre("V-1               10/04   10/04|1000.00/0.00/1000.00|2",
                                           "L/7               03/05|-118.00/0.00/-118.00|1"));
}

TEST_F(OwedAsOnADay, WhatWasSetAgainstALaterBillIsOnAccountUntilItsDay) {
    const int asha = books.customer("Asha Medicals");
    const auto first = books.sale(asha, "2025-07-05").line("Zinc 20", 5, 100).save();
    const auto second = books.sale(asha, "2025-08-10").line("Zinc 20", 3, 100).save();
    // 1,000 received on 20/07: 500 to the first bill, 300 to the second, 200 in advance.
    books.receipt(asha, "2025-07-20", 1000).settles(first, 500).settles(second, 300).save();
    // Paid 400 on 25/07, all of it against a purchase of 10/08.
    const int veda = books.supplier("Veda Labs");
    const auto purchase = books.purchase(veda, "2025-08-10").line("Zinc 20", 4, 150).save();
    books.payment(veda, "2025-07-25", 400).settles(purchase, 400).save();

    // On 31/07 only the first bill was owed: 500 - 1,000 leaves 500 on account, not 200. Veda was paid 400
    // ahead of his bill.
    EXPECT_EQ(ledger_of(asha, "2025-07-31"), -500);
    EXPECT_EQ(outstanding_of(asha, "2025-07-31"), -500);
    EXPECT_EQ(ledger_of(veda, "2025-07-31"), 400);
    EXPECT_EQ(outstanding_of(veda, "2025-07-31", true), 400);
    // From the second bill's day, the splits settle their bills: 800 - 1,000 and 600 - 400.
    EXPECT_EQ(outstanding_of(asha, "2025-08-31"), -200);
    EXPECT_EQ(outstanding_of(veda, "2025-08-31", true), -200);
}

TEST_F(OwedAsOnADay, AReturnBesideALaterBillIsACreditOfItsOwnUntilThen) {
    const int asha = books.customer("Asha Medicals");
    const auto bill = books.sale(asha, "2025-08-10").line("Zinc 20", 10, 100).save();
    books.return_beside(bill, asha, "2025-08-01").line("Zinc 20", 1, 100).save();

    // The return of 100 is credited on its own day, nine days before the bill it was typed with.
    EXPECT_EQ(ledger_of(asha, "2025-08-05"), -100);
    EXPECT_EQ(outstanding_of(asha, "2025-08-05"), -100);
    EXPECT_EQ(dues_list_of(asha, "2025-08-05"), -100);
    EXPECT_EQ(outstanding_of(asha, "2025-08-31"), 900);
}

} // namespace

// Where the sale window lists suppliers too and the purchase window customers, a sale billed to a supplier
// charges him and a purchase bought from a customer credits her, in their ledgers and dues lists; the
// outstanding stands each beside the party's own bills, with what is set against it, from its day, on the
// side that holds it.
TEST_F(OwedAsOnADay, ADocumentOfTheOtherKindStandsBesideThePartysBills) {
    const int veda = books.supplier("Veda Labs");
    const int asha = books.customer("Asha Medicals");
    books.purchase(veda, "2025-04-10").line("Zinc 20", 10, 100).save();
    const auto sold = books.sale(veda, "2025-05-05").line("Zinc 20", 2, 100).save();
    books.receipt(veda, "2025-05-02", 50).settles(sold, 50).save();
    const auto sold_apart = books.sale(veda, "2025-05-06").line("Zinc 20", 3, 100).unbilled().save();
    books.receipt(veda, "2025-05-07", 30).settles(sold_apart, 30).save();
    books.sale(asha, "2025-04-10").line("Zinc 20", 10, 100).save();
    const auto bought = books.purchase(asha, "2025-05-05").line("Zinc 20", 2, 100).save();
    books.payment(asha, "2025-05-02", 50).settles(bought, 50).save();
    const auto bought_apart = books.purchase(asha, "2025-05-06").line("Zinc 20", 3, 100).unbilled().save();
    books.payment(asha, "2025-05-07", 30).settles(bought_apart, 30).save();

    // Veda is owed 1,000 for his bill; he paid 50 on 02/05 ahead of the sale of 200 on 05/05, and 30 against
    // the sale of 300 on 06/05, which side B does not hold: on 31/05 -1,000 - 50 - 30 + 200 + 300 = -580 on
    // side A and -880 on side B. Asha's figures are the same with the sign turned.
    const struct {
        Side side;
        const char* as_on;
        int owed;
    } cases[] = {{Side::A, "2025-04-30", 1000},
                 {Side::A, "2025-05-03", 1050},
                 {Side::A, "2025-05-31", 580},
                 {Side::B, "2025-05-03", 1050},
                 {Side::B, "2025-05-31", 880}};
    for (const auto& [side, as_on, owed] : cases) {
        const Year year = company.year(side);
        for (const auto& [party, supplier] : {std::pair{veda, true}, std::pair{asha, false}}) {
            const std::string where = std::string("side ") + static_cast<char>(side) + " as on " + as_on +
                                      (supplier ? " Veda" : " Asha");
            const Decimal expected = supplier ? -owed : owed;
            const ledger::Ledger built = ledger::build_ledger(year, {party});
            Decimal ledger = built.r_op_bal();
            for (const ledger::Row& row : built.rows)
                if (row.date.isValid() && row.date <= day(as_on))
                    ledger += row.db_amt - row.cr_amt;
            Decimal listed;
            for (const OutstandingRow& row :
                 (supplier ? outstanding::supplier_outstanding : outstanding::customer_outstanding)(
                     year, {.as_on = day(as_on), .parties = {chosen(party, "P")}, .with_unadjusted = true})
                     .rows)
                if (row.kind == RowKind::Item)
                    listed += row.outstanding();
            Decimal dues;
            for (const dues::PartyDues& party_dues :
                 dues::get_data(year, {.suppliers = supplier,
                                      .from = day(as_on),
                                      .report_on = dues::ReportOn::BillDate,
                                      .with_advance = true,
                                      .parties = {party}})
                     .summary)
                dues += party_dues.amount;
            EXPECT_EQ(ledger, expected) << where;
            EXPECT_EQ(supplier ? -listed : listed, expected) << where;
            EXPECT_EQ(supplier ? -dues : dues, expected) << where;
        }
    }
}

// A purchase bought from a customer and set against her bill, as a bill's own adjustment stores it, pays the
// bill on the side that holds the purchase alone. Asha buys 1,000 on 10/04 from Ravi and sells us 800 on
// 05/05, not billed, the purchase setting 300 of itself against her bill. Side A: 1,000 - 300 and -800 +
// 300, 200 as her ledger has it, and 700 left on Ravi's bill; side B holds no purchase, so her bill is owed
// whole, 1,000, where the outstanding and Ravi's dues list took the 300 off it (700).
TEST_F(OwedAsOnADay, APurchaseSetAgainstABillPaysItOnTheSideThatHoldsThePurchase) {
    const int asha = books.customer("Asha Medicals");
    const int ravi = books.salesman("Ravi");
    const auto sold = books.sale(asha, "2025-04-10").line("Zinc 20", 10, 100).salesman(ravi).save();
    books.purchase(asha, "2025-05-05").line("Zinc 20", 8, 100).unbilled().settles(sold, 300).save();
    const struct {
        Side side;
        int owed, on_his_bill;
    } cases[] = {{Side::A, 200, 700}, {Side::B, 1000, 1000}};
    for (const auto& [side, owed, on_his_bill] : cases) {
        SCOPED_TRACE(static_cast<char>(side));
        const Year year = company.year(side);
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), owed);
        Decimal listed;
        for (const OutstandingRow& row : outstanding::customer_outstanding(
                                             year, {.parties = {chosen(asha, "P")}, .with_unadjusted = true})
                                             .rows)
            if (row.kind == RowKind::Item)
                listed += row.outstanding();
        EXPECT_EQ(listed, owed);
        dues::DuesCriteria his{.from = day("2026-03-31"), .report_on = dues::ReportOn::BillDate};
        his.salesman_bills = ravi;
        Decimal due;
        for (const dues::PartyDues& party : dues::get_data(year, his).summary)
            due += party.amount;
        EXPECT_EQ(due, on_his_bill);
    }
}

/// By due date a voucher line in the customer's debit that bears a second date of its own is due on it, as
/// the dues list takes it, and is left out before then with what was set against it, as a bill not yet due
/// is. Asha's bill A/1 of 1,000 of 05/04 is due on its day; a journal of 10/05 debits her 500 due 10/07, and
/// her receipt of 100 of 20/05 is set against that line; a journal of 12/05 debits her 30 with its own day as
/// its second date. As on 31/05 by due date she owes A/1 and the line of 12/05: 1,030; as on 31/07 the line
/// of 10/05 too, at 400: 1,430, as her ledger holds 1,000 + 500 + 30 - 100. By bill date 1,430 on both days.
TEST_F(Outstanding, ByDueDateAVoucherLineInTheDebitWaitsForItsOwnDueDate) {
    const int asha = books.customer("Asha Medicals", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(asha, "2025-04-05").line("Zinc 20", 1, 1000).set("bill_no", "A/1").save();
    const samples::Saved debit = books.voucher("2025-05-10")
                                     .debit(asha, 500)
                                     .set_line("dt_type", "1")
                                     .set_line("sec_date", day("2025-07-10"))
                                     .credit(rebate, 500)
                                     .save();
    books.receipt(asha, "2025-05-20", 100).settles(debit.line(0), 100).save();
    books.voucher("2025-05-12")
        .debit(asha, 30)
        .set_line("dt_type", "1")
        .set_line("sec_date", day("2025-05-12"))
        .credit(rebate, 30)
        .save();
    const auto owed = [&](const char* as_on, outstanding::ReportOn on) {
        Decimal total;
        for (const OutstandingRow& row :
             outstanding::customer_outstanding(company.year(), {.as_on = day(as_on),
                                                               .parties = {chosen(asha, "ASHA")},
                                                               .with_unadjusted = true,
                                                               .report_on = on})
                 .rows)
            if (row.kind == RowKind::Item)
                total += row.outstanding();
        return total;
    };
    EXPECT_EQ(owed("2025-05-31", outstanding::ReportOn::DueDate), 1030_d);
    EXPECT_EQ(owed("2025-07-31", outstanding::ReportOn::DueDate), 1430_d);
    for (const char* as_on : {"2025-05-31", "2025-07-31"})
        EXPECT_EQ(owed(as_on, outstanding::ReportOn::BillDate), 1430_d) << as_on;
    // Each row shows the day it falls due on: the line of 10/05 its own 10/07, on either basis.
    for (const auto on : {outstanding::ReportOn::DueDate, outstanding::ReportOn::BillDate}) {
        QStringList due;
        for (const OutstandingRow& row :
             outstanding::customer_outstanding(
                 company.year(),
                 {.as_on = day("2025-07-31"), .parties = {chosen(asha, "ASHA")}, .report_on = on})
                 .rows)
            if (row.kind == RowKind::Item)
                due << row.date.toString("dd/MM") + " " + row.due_on.toString("dd/MM");
        EXPECT_EQ(due, (QStringList{"05/04 05/04", "10/05 10/07", "12/05 12/05"}));
    }
}

/// A voucher line's second date is its due date only where its type says so ('1'); one of another type (a
/// cheque's day of clearing, '2') leaves the line due on its own day, on every road that reads a due date.
/// Veda (a supplier) sells us goods of 1,000 on 05/04 and a journal of 10/05 credits her 500; Asha (a
/// customer) is billed 1,000 on 05/04 and a journal of 12/05 debits her 300; each line's second date is
/// 10/07. Of type '1': the supplier outstanding's row of the line shows "10/05 10/07"; by due date as on
/// 30/06 the suppliers' dues list owes Veda 1,000, Asha's outstanding and dues list 1,000, and 1,500 and
/// 1,300 as on 31/07; the bill-wise adjustment offers Veda's line due 10/07. Of type '2': "10/05 10/05",
/// 1,500 and 1,300 as on 30/06 already, and no due date offered.
TEST_F(Outstanding, AVoucherLinesSecondDateIsItsDueDateOnlyOfItsType) {
    const int veda = books.supplier("Veda Labs", {{"balmthd", "B"}});
    const int asha = books.customer("Asha Medicals", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(veda, "2025-04-05").line("Zinc 20", 1, 1000).save();
    books.sale(asha, "2025-04-05").line("Zinc 20", 1, 1000).set("bill_no", "A/1").save();
    for (const char* type : {"1", "2"}) {
        SCOPED_TRACE(type);
        db.exec("DELETE FROM vouchar");
        books.voucher("2025-05-10")
            .credit(veda, 500)
            .set_line("dt_type", type)
            .set_line("sec_date", day("2025-07-10"))
            .debit(rebate, 500)
            .save();
        books.voucher("2025-05-12")
            .debit(asha, 300)
            .set_line("dt_type", type)
            .set_line("sec_date", day("2025-07-10"))
            .credit(rebate, 300)
            .save();
        const bool due_apart = QString(type) == "1";
        const Year year = company.year();
        QStringList rows;
        for (const OutstandingRow& row :
             outstanding::supplier_outstanding(year, {.parties = {chosen(veda, "VEDA")}}).rows)
            if (row.kind == RowKind::Item && row.bill_no == "Vouchar")
                rows << row.date.toString("dd/MM") + " " + row.due_on.toString("dd/MM");
        EXPECT_EQ(rows, QStringList{due_apart ? "10/05 10/07" : "10/05 10/05"});
        const auto dues_of = [&](int party, bool suppliers, const char* as_on) {
            dues::DuesCriteria criteria{.suppliers = suppliers, .from = day(as_on)};
            criteria.parties = {party};
            Decimal owed;
            for (const dues::PartyDues& listed : dues::get_data(year, criteria).summary)
                owed += listed.amount;
            return owed;
        };
        const auto outstanding_of = [&](const char* as_on) {
            Decimal owed;
            for (const OutstandingRow& row :
                 outstanding::customer_outstanding(year, {.as_on = day(as_on),
                                                         .parties = {chosen(asha, "ASHA")},
                                                         .with_unadjusted = true,
                                                         .report_on = outstanding::ReportOn::DueDate})
                     .rows)
                if (row.kind == RowKind::Item)
                    owed += row.outstanding();
            return owed;
        };
        EXPECT_EQ(dues_of(veda, true, "2025-06-30"), due_apart ? 1000_d : 1500_d);
        EXPECT_EQ(dues_of(asha, false, "2025-06-30"), due_apart ? 1000_d : 1300_d);
        EXPECT_EQ(outstanding_of("2025-06-30"), due_apart ? 1000_d : 1300_d);
        EXPECT_EQ(dues_of(veda, true, "2025-07-31"), 1500_d);
        EXPECT_EQ(dues_of(asha, false, "2025-07-31"), 1300_d);
        EXPECT_EQ(outstanding_of("2025-07-31"), 1300_d);
        const std::vector<posting::AdjustmentRow> offered =
            posting::PartyItems(year, veda).voucher_lines({"item.cr_dr = 'C'", {}});
        ASSERT_EQ(offered.size(), 1u);
        EXPECT_EQ(offered[0].due_date, due_apart ? day("2025-07-10") : QDate());
    }
}
