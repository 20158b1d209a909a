#include "dues/dueslist/dues.h"
#include "dues/dueslist/print.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace dues {
namespace {

/// A fresh company whose periods end at 30, 60, 90 and 120 days.
class DuesList : public testing::Test {
protected:
    DuesList() { db.exec("UPDATE compinfo SET out_prd1 = 30, out_prd2 = 60, out_prd3 = 90, out_prd4 = 120"); }

    Dues run(DuesCriteria criteria) {
        criteria.today = day("2025-07-01");
        return get_data(company.year(), criteria);
    }

    DuesCriteria as_on(const char* date, std::vector<int> parties, ReportOn on = ReportOn::BillDate) {
        return {.from = day(date), .report_on = on, .parties = std::move(parties)};
    }

    /// Each row as "kind name|bill|dd/mm amount total days", city rows by their name or total.
    static QStringList shown(const Dues& dues) {
        QStringList lines;
        for (const DuesRow& row : dues.rows) {
            switch (row.kind) {
            case RowKind::City: lines << "A " + row.city_name; break;
            case RowKind::CityTotal: lines << "C " + row.city_name + ' ' + row.tot_amt.text(2); break;
            case RowKind::Party:
                lines << QString("B %1|%2|%3 %4 %5 %6")
                             .arg(row.show_name, row.bill_no, row.date.toString("dd/MM"), row.amount.text(2),
                                  row.tot_amt.text(2))
                             .arg(row.xdays);
            }
        }
        return lines;
    }

    /// What each party of a run with its advances comes to, as its summary gives it.
    QStringList owed(DuesCriteria criteria) {
        criteria.with_advance = true;
        QStringList amounts;
        for (const PartyDues& party : run(criteria).summary)
            amounts << party.amount.text(2);
        return amounts;
    }

    /// What each party of a run with its advances comes to, as figures.
    std::vector<Decimal> owed_amounts(DuesCriteria criteria) {
        criteria.with_advance = true;
        std::vector<Decimal> amounts;
        for (const PartyDues& party : run(criteria).summary)
            amounts.push_back(party.amount);
        return amounts;
    }

    static QStringList open_amounts(const Dues& dues) {
        QStringList amounts;
        for (const DuesRow& row : dues.rows)
            if (row.kind == RowKind::Party)
                amounts << row.amount.text(2);
        return amounts;
    }

    samples::Saved sale(int party, const char* date, int amount, const char* bill_no) {
        return books.sale(party, date).line("Zinc 20", 1, amount).set("bill_no", bill_no).save();
    }

    /// A bill that bears the due date `due_on`.
    samples::Entry sale_due(int party, const char* date, int amount, const char* bill_no,
                            const char* due_on) {
        return std::move(books.sale(party, date)
                             .line("Zinc 20", 1, amount)
                             .set("bill_no", bill_no)
                             .set("due_on", day(due_on)));
    }

    /// A journal of `date` crediting `party` `amount` against Freight, its line due on `due`.
    void credit_due(int party, const char* date, int amount, const char* due) {
        books.voucher(date)
            .credit(party, amount)
            .debit(books.expense("Freight"), amount)
            .set("dt_type", "1")
            .set("sec_date", day(due))
            .save();
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int north = books.city("Nagpur");
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}, {"city_code", north}});
    const int veda = books.supplier("Veda Labs", {{"balmthd", "O"}});
};

TEST_F(DuesList, ReceiptsSettleTheOldestBillsFirstAndTheRestIsAgedFromItsDate) {
    sale(asha, "2025-04-01", 1000, "S/1");
    sale(asha, "2025-04-10", 500, "S/2");
    sale(asha, "2025-04-15", 200, "S/3");
    books.receipt(asha, "2025-04-20", 1200).save();
    books.receipt(asha, "2025-04-25", 300).save();

    const Dues dues = run(as_on("2025-05-20", {asha, asha}));

    // 1,000 and 200 of the second bill go with the first receipt; the second receipt takes its 300.
    EXPECT_THAT(shown(dues),
                ElementsAre("A Nagpur", "B Asha Medicals|S/3|15/04 200.00 200.00 35", "C Nagpur 200.00"));
    const DuesRow& item = dues.rows[1];
    EXPECT_EQ(item.malong, 1);
    EXPECT_TRUE(item.send_it);
    EXPECT_EQ(item.bill_amt, 200);
    EXPECT_EQ(item.op[1], 200);
    EXPECT_EQ(item.adls[1], -3); // 1.5 % in the second period
    EXPECT_EQ(dues.count_caption(), "Party :1");
    EXPECT_EQ(dues.total_caption(), "Amount :200.00");
    ASSERT_EQ(dues.summary.size(), 1);
    EXPECT_EQ(dues.summary[0].amount, 200);
    EXPECT_EQ(dues.summary[0].prn_order, unordered);
}

TEST_F(DuesList, PeriodsCompareStrictlyAndTheLastChargesTwoPerCentForEveryThirtyDays) {
    const YearSettings settings = company.year().settings;
    EXPECT_EQ(period_of(29, settings), 0);
    EXPECT_EQ(period_of(30, settings), 1);
    EXPECT_EQ(period_of(-5, settings), 0);
    EXPECT_EQ(period_of(119, settings), 3);
    EXPECT_EQ(period_of(120, settings), 4);
    EXPECT_EQ(add_less(0, 1000, 29), -20);
    EXPECT_EQ(add_less(2, 1000, 70), -10);
    EXPECT_EQ(add_less(3, 1000, 100), 0);
    EXPECT_EQ(add_less(4, 1000, 90), 60);
    EXPECT_EQ(add_less(4, 333.33_d, 125), 27.78_d); // 333.33 x 2 x 125 / 3000 = 27.7775
}

TEST_F(DuesList, AnExcessOfCreditsIsAnAdvanceRowOnlyWhenAskedAndNeverInTheTotal) {
    const int south = books.city("Indore");
    const int bina = books.customer("Bina Stores", {{"balmthd", "O"}, {"city_code", south}});
    sale(asha, "2025-04-01", 400, "S/1");
    books.receipt(asha, "2025-04-05", 100).save();
    sale(bina, "2025-04-02", 100, "S/2");
    books.receipt(bina, "2025-04-03", 350).save();

    DuesCriteria criteria = as_on("2025-04-30", {asha, bina});
    EXPECT_THAT(shown(run(criteria)),
                ElementsAre("A Nagpur", "B Asha Medicals|S/1|01/04 300.00 300.00 29", "C Nagpur 300.00"));

    criteria.with_advance = true;
    const Dues dues = run(criteria);
    // Indore has only an advance: a heading and no total. The advance is dated the day of the run.
    EXPECT_THAT(shown(dues), ElementsAre("A Indore", "B Bina Stores||01/07 -250.00 0.00 -62", "A Nagpur",
                                         "B Asha Medicals|S/1|01/04 300.00 300.00 29", "C Nagpur 300.00"));
    EXPECT_FALSE(dues.rows[1].send_it);
    EXPECT_EQ(dues.total, 300);
    EXPECT_EQ(dues.named_rows, 2);
    ASSERT_EQ(dues.summary.size(), 2);
    EXPECT_EQ(dues.summary[0].ledname, "Asha Medicals");
    EXPECT_EQ(dues.summary[1].amount, -250);
    EXPECT_THAT(dues.cities, ElementsAre("Indore", "Nagpur"));
}

TEST_F(DuesList, SuppliersPurchasesAreSettledByPaymentsAndGoodsWithoutADebtNeverCount) {
    books.purchase(veda, "2025-04-02").line("Zinc 20", 1, 300).save();
    books.purchase(veda, "2025-04-03").line("Zinc 20", 1, 900).set("inv_type", "R").save();
    books.purchase(veda, "2025-04-04").line("Zinc 20", 1, 800).set("inv_type", "G").save();
    const samples::Saved cancelled = books.purchase(veda, "2025-04-05").line("Zinc 20", 1, 700).save();
    books.cancel(cancelled);
    books.payment(veda, "2025-04-10", 500).save();

    DuesCriteria criteria = as_on("2025-04-30", {veda});
    criteria.suppliers = true;
    EXPECT_TRUE(run(criteria).rows.empty());
    criteria.with_advance = true;
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("-200.00"));
}

TEST_F(DuesList, AGracePeriodLeavesOutTheLastSalesButNotTheLastReceipts) {
    sale(asha, "2025-06-10", 100, "S/1");
    sale(asha, "2025-06-25", 100, "S/2");
    sale(asha, "2025-06-26", 100, "S/3");
    books.receipt(asha, "2025-06-30", 150).save();

    DuesCriteria criteria = as_on("2025-06-30", {asha});
    criteria.grace = 5;
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("50.00"));
}

TEST_F(DuesList, ByDueDateASaleCountsOnceDueAndIsAgedFromItsDueDate) {
    const int late = books.customer("Late Payers", {{"balmthd", "O"}, {"cr_days", 45}});
    sale(late, "2025-06-01", 100, "S/1");

    EXPECT_TRUE(run(as_on("2025-06-30", {late}, ReportOn::DueDate)).rows.empty());
    const Dues by_bill = run(as_on("2025-06-30", {late}));
    ASSERT_EQ(by_bill.rows.size(), 3);
    EXPECT_EQ(by_bill.rows[1].date, day("2025-06-01"));
    EXPECT_EQ(by_bill.rows[1].due_date, day("2025-07-16"));
    EXPECT_THAT(shown(run(as_on("2025-07-31", {late}, ReportOn::DueDate))),
                ElementsAre("A ", "B Late Payers|S/1|16/07 100.00 100.00 15", "C  100.00"));
}

TEST_F(DuesList, CashOnABillComesOffAndCashBeyondItSettlesLaterBills) {
    books.sale(asha, "2025-04-01").line("Zinc 20", 1, 100).cash(150).save();
    sale(asha, "2025-04-02", 200, "S/2");

    // The first bill leaves 50 in the party's favour, which the second bill uses.
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("150.00"));
}

/// Where a purchase window offers customers and a sale window suppliers, a run of one kind lists parties of
/// the other, whose documents stand on the side opposite to the run's: a bill paid beyond its amount is then
/// owed to the party however little stands against it, as the party's ledger holds it.
TEST_F(DuesList, ABillPaidBeyondItsAmountIsOwedInARunOfTheOtherKindOfParty) {
    books.sale(asha, "2025-04-01").line("Zinc 20", 1, 100).cash(150).save();
    books.purchase(veda, "2025-04-02").line("Zinc 20", 1, 100).cash(150).save();
    struct Case {
        int party;
        bool suppliers;
        const char* shown;
    };
    // Each bill of 100 paid 150 leaves 50 in its party's favour: we owe Asha 50, Veda owes us 50.
    for (const Case& each : {Case{asha, true, "B Asha Medicals|1|01/04 50.00 50.00 29"},
                             Case{veda, false, "B Veda Labs|P1|02/04 50.00 50.00 28"}}) {
        DuesCriteria criteria = as_on("2025-04-30", {each.party});
        criteria.suppliers = each.suppliers;
        criteria.with_advance = true;
        const Dues dues = run(criteria);
        EXPECT_THAT(shown(dues), testing::Contains(each.shown)) << each.shown;
        ASSERT_EQ(dues.summary.size(), 1) << each.shown;
        EXPECT_EQ(dues.summary[0].amount, 50) << each.shown;
        // In a run of its own kind the same 50 is the party's advance.
        criteria.suppliers = !each.suppliers;
        EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("-50.00")) << each.shown;
    }
}

TEST_F(DuesList, AChargePaidInCashBesideABillIsNoPartOfIt) {
    const int delivery = books.expense("Delivery");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    books.sale(asha, "2025-04-01").line("Zinc 20", 1, 1000).charge(delivery, 40, {}, in_cash).save();
    books.sale(asha, "2025-04-02").line("Zinc 20", 1, 100).charge(delivery, -5, {}, in_cash).save();
    // Lent on a bill, 300 with a charge of 30 paid beside it.
    books.sale(asha, "2025-04-03")
        .line("Zinc 20", 1, 300)
        .charge(delivery, 30, {}, in_cash)
        .set("sale_type", 'C')
        .save();

    // Asha owes the bills alone, as her ledger has it.
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("1000.00", "100.00", "300.00"));
}

TEST_F(DuesList, ASaleComesToItsLinesFiguresWithTheirTaxesOnlyOnAGstBillWhicheverBillsTheRunTakes) {
    const auto with = [](samples::Entry& bill,
                         const std::vector<std::pair<const char*, db::Value>>& columns) {
        for (const auto& [column, value] : columns)
            bill.set_line(column, value);
    };
    samples::Entry plain = books.sale(asha, "2025-04-01").set("is_gst", "N").line("Zinc 20", 1, 100);
    with(plain, {{"prd_amt", "1000.50"},
                 {"vat_amt", "50.0250"},
                 {"disc_per_amt", "10.005"},
                 {"scm_amt", "5"},
                 {"disc_amt", "2.5"},
                 {"ad_chr_per_u", "0.25"},
                 {"tot_qnt", 12},
                 {"oth_chr_am", "7.10"},
                 {"cst_amt", "9.00"},
                 {"igst_amt", 4}});
    plain.line("Zinc 20", 1, 100);
    with(plain, {{"prd_amt", "200.00"}, {"vat_amt", 0}, {"cst_amt", ""}, {"igst_amt", 0}});
    const samples::Saved first = plain.save();
    samples::Entry gst = books.sale(asha, "2025-04-02").set("is_gst", "Y").line("Zinc 20", 1, 100);
    with(gst, {{"prd_amt", "500.00"}, {"vat_amt", 30}, {"cst_amt", "30.00"}, {"igst_amt", 0}});
    gst.line("Zinc 20", 1, 100);
    with(gst, {{"prd_amt", "100.00"}, {"vat_amt", 0}, {"cst_amt", ""}, {"igst_amt", 12}});
    gst.save();
    // A line added to the first bill later stands after the second bill's lines.
    books.insert("c_order1", {{"order_no", first.key}, {"prd_amt", "40.00"}});
    const int bina = books.customer("Bina Stores", {{"balmthd", "O"}});
    for (const char* date : {"2025-04-03", "2025-04-04", "2025-04-05"})
        sale(bina, date, 100, "B/1");

    // 1,000.50 + 50.025 - 10.005 - 5 - 2.50 + 0.25 x 12 + 7.10 + 200 + 40, without the taxes of a GST bill;
    // 500 + 30 + 30 and 100 + 12.
    const auto ashas = [&](const Dues& dues) {
        QStringList amounts;
        for (const DuesRow& row : dues.rows)
            if (row.kind == RowKind::Party && row.ledcode == asha)
                amounts << row.amount.text(3);
        return amounts;
    };
    EXPECT_THAT(ashas(run(as_on("2025-04-30", {asha}))), ElementsAre("1283.120", "672.000"));
    EXPECT_THAT(ashas(run(as_on("2025-04-30", {asha, bina}))), ElementsAre("1283.120", "672.000"));
}

TEST_F(DuesList, AReturnKeptBesideARoundedBillComesOffAsTheBooksCreditItUnlessItIsNettedWithin) {
    const samples::Saved bill = books.sale(asha, "2025-04-01").line("Zinc 20", 1, "1000.40").rounded().save();
    books.return_beside(bill, asha, "2025-04-01").line("Zinc 20", 1, "100.60").save();

    // The return is rounded by its own flag, not by the bill's.
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("899.40")); // 1,000 - 100.60
    db.exec("UPDATE return1 SET rounded = 'Y', amount = 101 WHERE salepur = 'J'");
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("899.00")); // 1,000 - 101
    db.exec("UPDATE return1 SET with_bill = 'Y' WHERE salepur = 'J'");
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("900.00")); // 899.80 rounded
}

TEST_F(DuesList, AReturnBesideABillOfAnotherPartyOrACancelledOneIsACreditOfItsOwn) {
    const int bina = books.customer("Bina Stores");
    const samples::Saved hers = books.sale(bina, "2025-04-01").line("Zinc 20", 1, "500.00").save();
    sale(asha, "2025-04-02", 300, "S/1");
    books.return_beside(hers, asha, "2025-04-03").line("Zinc 20", 1, "40.00").save();
    const samples::Saved cancelled = books.sale(asha, "2025-04-04").line("Zinc 20", 1, "90.00").save();
    books.return_beside(cancelled, asha, "2025-04-05").line("Zinc 20", 1, "25.00").save();
    books.cancel(cancelled);
    // Asha is credited with both, as in her ledger: 300 less 40 and 25; Bina's bill stands whole.
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("235.00"));
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {bina}))), ElementsAre("500.00"));
}

TEST_F(DuesList, AReturnThatDoesNotReachTheAccountsIsNoCredit) {
    sale(asha, "2025-04-01", 300, "S/1");
    books.sale_return(asha, "2025-04-02").line("Zinc 20", 1, "50.00").set("eff_ac", "N").save();
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("300.00"));
}

TEST_F(DuesList, CancelledDocumentsCountNowhere) {
    sale(asha, "2025-04-01", 300, "S/1");
    books.cancel(sale(asha, "2025-04-02", 900, "S/2"));
    books.cancel(books.receipt(asha, "2025-04-03", 300).save());
    books.cancel(books.payment(asha, "2025-04-03", 50).save());

    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("300.00"));
}

TEST_F(DuesList, OpeningBillsTakeThePartysNatureWhenTheirOwnIsBlank) {
    books.opening_bill(asha, "OB/7", "2025-02-10", 400);
    books.opening_bill(asha, "", "2025-03-01", -150);
    db.exec("UPDATE op_date SET nature = '' WHERE bill_no = 'OB/7'");

    EXPECT_THAT(shown(run(as_on("2025-04-30", {asha}))),
                ElementsAre("A Nagpur", "B Asha Medicals|OB/7|10/02 250.00 250.00 79", "C Nagpur 250.00"));

    const int bina = books.customer("Bina Stores", {{"balmthd", "O"}});
    books.opening_balance(bina, -75);
    DuesCriteria criteria = as_on("2025-04-30", {bina});
    criteria.with_advance = true;
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("-75.00"));
}

/// An opening bill that the clerk dated after the day of the run stands in the opening, as the ledger holds
/// it: as on 30/04 Asha's OB/1 of 1,000 dated 10/05 is of that day, 0 days old in the first period (it was
/// aged -10), with its own date printed; S/1 of 500 less the receipt of 300 is 25 days old. Both print styles
/// show the row's days.
TEST_F(DuesList, AnOpeningBillDatedAfterTheDayIsAgedAsOfThatDay) {
    books.opening_bill(asha, "OB/1", "2025-05-10", 1000);
    sale(asha, "2025-04-05", 500, "S/1");
    books.receipt(asha, "2025-04-20", 300).save();

    const Dues dues = run(as_on("2025-04-30", {asha}));
    EXPECT_THAT(shown(dues), ElementsAre("A Nagpur", "B Asha Medicals|S/1|05/04 200.00 200.00 25",
                                         "B |OB/1|10/05 1000.00 1200.00 0", "C Nagpur 1200.00"));
    EXPECT_EQ(dues.rows[2].op[0], 1000);
    EXPECT_EQ(dues.rows[2].adls[0], -20);

    const auto printed = [&](const DuesPrintOptions& options) {
        platform::Printout out;
        print_dues(out, dues, options, {.as_on = day("2025-04-30")});
        QStringList lines;
        for (const platform::PrintLine& line : out.lines())
            lines << line.text();
        return lines.join('\n');
    };
    EXPECT_THAT(printed({}).toStdString(),
                testing::HasSubstr("200(S/1-05/04/2025)(25 D), 1,000(OB/1-10/05/2025)(0 D)\n"));
    const QString style2 = QString("   OB/1             10/05/25      1,000.00   10/05         1,000.00") +
                           QString(9, ' ') + "    1,200.00";
    EXPECT_THAT(printed({.style = PrintStyle::Style2}).toStdString(),
                testing::HasSubstr(style2.toStdString()));
}

TEST_F(DuesList, APeriodRunFromTheYearsStartAgreesWithAnAsOnRun) {
    books.opening_balance(asha, 250);
    sale(asha, "2025-04-05", 1000, "S/1");
    books.receipt(asha, "2025-04-20", 900).save();
    sale(asha, "2025-05-02", 300, "S/2");
    books.sale_return(asha, "2025-05-10").line("Zinc 20", 1, 100).save();
    sale(asha, "2025-06-02", 700, "S/3");

    DuesCriteria period = as_on("2025-04-01", {asha});
    period.period = true;
    period.to = day("2025-05-31");
    DuesCriteria as_on_end = as_on("2025-05-31", {asha});
    // The opening and 650 of the first bill go with the receipt, the rest of it with the return.
    EXPECT_EQ(open_amounts(run(period)), QStringList({"250.00", "300.00"}));
    EXPECT_EQ(open_amounts(run(as_on_end)), QStringList({"250.00", "300.00"}));

    // Carried in from before the period: 250 + 1,000 - 900 + 300 - 100 = 550 owed, which the next receipt
    // settles first.
    sale(asha, "2025-06-10", 50, "S/4");
    books.receipt(asha, "2025-06-20", 400).save();
    DuesCriteria june = as_on("2025-06-01", {asha});
    june.period = true;
    june.to = day("2025-06-30");
    const Dues dues = run(june);
    EXPECT_THAT(shown(dues), ElementsAre("A Nagpur", "B Asha Medicals|Opening|31/03 150.00 150.00 62",
                                         "B |S/3|02/06 700.00 850.00 -1", "B |S/4|10/06 50.00 900.00 -9",
                                         "C Nagpur 900.00"));
}

TEST_F(DuesList, NotesSavedByTheirLinesCountAtTheirLinesBeforeAPeriodAsWithinIt) {
    sale(asha, "2025-04-05", 1000, "S/1");
    books.credit_note_to(asha, "2025-04-20", books.expense("Rebate"))
        .line("Zinc 20", 1, 100)
        .add_less(5)
        .save();
    books.debit_note_to(asha, "2025-04-22", books.expense("Freight")).line("Zinc 20", 1, 30).save();
    sale(asha, "2025-06-10", 50, "S/4");

    // As on 30 June: the credit note of 100 + 5 settles the first bill; the debit note stands by itself.
    EXPECT_THAT(open_amounts(run(as_on("2025-06-30", {asha}))), ElementsAre("895.00", "30.00", "50.00"));
    // June carries in 1,000 - 105 + 30 = 925.
    DuesCriteria june = as_on("2025-06-01", {asha});
    june.period = true;
    june.to = day("2025-06-30");
    EXPECT_THAT(open_amounts(run(june)), ElementsAre("925.00", "50.00"));
}

TEST_F(DuesList, ANoteRaisedAgainstThePartyCountsAtItsLinesWhenItWasSavedByThem) {
    sale(asha, "2025-04-05", 1000, "S/1");
    // A supplier's notes that name the customer as the other side: a credit of 100, a debit of 30. The
    // supplier's add/less stays with the supplier.
    books.credit_note_from(veda, "2025-04-20", asha).line("Zinc 20", 1, 100).add_less(5).save();
    books.debit_note_from(veda, "2025-04-22", asha).line("Zinc 20", 1, 30).save();
    // A customer's credit note that names another customer gives that one the debit.
    const int bina = books.customer("Bina Stores", {{"balmthd", "O"}});
    books.credit_note_to(bina, "2025-04-25", asha).line("Zinc 20", 1, 40).save();

    EXPECT_THAT(open_amounts(run(as_on("2025-06-30", {asha}))), ElementsAre("900.00", "30.00", "40.00"));
    DuesCriteria june = as_on("2025-06-01", {asha});
    june.period = true;
    june.to = day("2025-06-30");
    EXPECT_THAT(open_amounts(run(june)), ElementsAre("970.00")); // 1,000 - 100 + 30 + 40
}

TEST_F(DuesList, ByDueDateAPeriodCarriesInOnlyWhatFellDueBeforeIt) {
    books.purchase(veda, "2025-04-25").line("Zinc 20", 1, 300).save();
    db.exec("UPDATE purchase SET due_date = '20250510'");
    books.voucher("2025-04-28").credit(veda, 50).debit(books.expense("Freight"), 50).save();
    db.exec("UPDATE vouchar SET dt_type = '1', sec_date = '20250515' WHERE ledcode = ?", {veda});

    DuesCriteria may = as_on("2025-05-01", {veda}, ReportOn::DueDate);
    may.suppliers = true;
    may.period = true;
    may.to = day("2025-05-31");
    // Both fall due in May: each is listed once, and nothing is carried in for them.
    EXPECT_THAT(shown(run(may)), ElementsAre("A ", "B Veda Labs|P1|25/04 300.00 300.00 6",
                                             "B ||28/04 50.00 350.00 3", "C  350.00"));
}

TEST_F(DuesList, AReturnIsCarriedIntoAPeriodByTheDateOfItsCreditNoteAsItIsListed) {
    sale(asha, "2025-04-05", 1000, "S/1");
    books.sale_return(asha, "2025-04-20").line("Zinc 20", 1, 100).save();
    db.exec("UPDATE return1 SET cn_date = '20250505'");
    DuesCriteria may = as_on("2025-05-01", {asha});
    may.period = true;
    may.to = day("2025-05-31");
    // Its credit note falls in May: the 1,000 is carried in whole and the return settles 100 of it.
    EXPECT_THAT(open_amounts(run(may)), ElementsAre("900.00"));
    EXPECT_THAT(open_amounts(run(as_on("2025-05-31", {asha}))), ElementsAre("900.00"));
}

TEST_F(DuesList, AVouchersItemLineIsNoPartysWhateverItsCode) {
    sale(asha, "2025-04-05", 300, "S/1");
    // An item line holds an item's code, which may be the party's code too.
    books.insert("vouchar", {{"vno", 90},
                             {"date", day("2025-04-10")},
                             {"ledcode", asha},
                             {"cr_dr", "D"},
                             {"amount", 70},
                             {"transact", "I"}});
    books.insert("vouchar", {{"vno", 90},
                             {"date", day("2025-04-10")},
                             {"ledcode", asha},
                             {"cr_dr", "C"},
                             {"amount", 20},
                             {"transact", "E"}});
    EXPECT_THAT(open_amounts(run(as_on("2025-04-30", {asha}))), ElementsAre("300.00"));
    DuesCriteria may = as_on("2025-05-01", {asha});
    may.period = true;
    may.to = day("2025-05-31");
    EXPECT_THAT(open_amounts(run(may)), ElementsAre("300.00"));
}

TEST_F(DuesList, AReturnBesideABillComesOffItOnlyFromItsOwnDay) {
    const samples::Saved bill = books.sale(asha, "2025-04-01").line("Zinc 20", 1, 1000).save();
    books.return_beside(bill, asha, "2025-06-10").line("Zinc 20", 1, 100).save();
    EXPECT_THAT(open_amounts(run(as_on("2025-05-31", {asha}))), ElementsAre("1000.00"));
    EXPECT_THAT(open_amounts(run(as_on("2025-06-30", {asha}))), ElementsAre("900.00"));
    DuesCriteria april = as_on("2025-04-01", {asha});
    april.period = true;
    april.to = day("2025-05-31");
    EXPECT_THAT(open_amounts(run(april)), ElementsAre("1000.00"));
}

TEST_F(DuesList, NoChosenPartyGivesAnEmptyList) {
    const Dues dues = run(as_on("2025-04-30", {}));
    EXPECT_TRUE(dues.rows.empty());
    EXPECT_EQ(dues.count_caption(), "Party :0");
    EXPECT_EQ(dues.total_caption(), "Amount :0.00");
}

TEST_F(DuesList, ASalesmansOwnBillsAreSettledByTheirOwnSplits) {
    const int ravi = books.salesman("Ravi");
    const int chetan = books.customer("Chetan Pharma");
    const samples::Saved first =
        books.sale(chetan, "2025-04-01").line("Zinc 20", 1, 500).salesman(ravi).save();
    books.sale(chetan, "2025-04-02").line("Zinc 20", 1, 700).save();
    books.sale(chetan, "2025-04-03").line("Zinc 20", 1, 600).salesman(ravi).save();
    books.receipt(chetan, "2025-04-10", 800).settles(first, 200).advance(600).save();

    DuesCriteria criteria = as_on("2025-04-30", {});
    criteria.salesman_bills = ravi;
    // The bill of another salesman and the advance play no part.
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("300.00", "600.00"));
}

/// On the year's last day a document dated after it counts too, as the ledger has it; so does a salesman's
/// party whose only bill of his is dated so: Chetan's bill of 900 of 02/04 next year, which his list as on
/// 31/03 left out with its party (nothing where the ledger holds 900).
TEST_F(DuesList, ASalesmansOwnBillDatedAfterTheYearCountsOnItsLastDayWithItsParty) {
    const int ravi = books.salesman("Ravi");
    const int chetan = books.customer("Chetan Pharma");
    books.sale(chetan, "2026-04-02").line("Zinc 20", 1, 900).salesman(ravi).save();

    DuesCriteria criteria = as_on("2026-03-31", {});
    criteria.salesman_bills = ravi;
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("900.00"));
}

TEST_F(DuesList, ASalesmansOwnBillsLeaveOutTheOpeningBillsOfOtherSalesmen) {
    const int ravi = books.salesman("Ravi");
    const int mohan = books.salesman("Mohan");
    const int chetan = books.customer("Chetan Pharma");
    const int vikas = books.customer("Vikas Medicals");
    // Chetan opens at 5,000 made of bills of Mohan's; Vikas at 800 without bills.
    books.opening_bill(chetan, "OB-1", "2025-03-10", 3000, {{"rep_code", mohan}});
    books.opening_bill(chetan, "OB-2", "2025-03-15", 2000, {{"rep_code", mohan}});
    books.opening_balance(vikas, 800);
    books.sale(chetan, "2025-05-01").line("Zinc 20", 1, 1000).salesman(ravi).save();
    books.sale(vikas, "2025-05-02").line("Zinc 20", 1, 400).salesman(ravi).save();

    DuesCriteria criteria = as_on("2025-05-31", {});
    criteria.salesman_bills = ravi;
    // Ravi's list holds his bills of 1,000 and 400 and the opening of 800 that no bill splits; the 5,000 of
    // Mohan's bills are Mohan's.
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("1000.00", "800.00", "400.00"));
    criteria.salesman_bills = mohan;
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("3000.00", "2000.00"));
}

TEST_F(DuesList, ASalesmansOwnBillsTakeAnOpeningBalanceWithWhatSettledIt) {
    const int ravi = books.salesman("Ravi");
    const int vikas = books.customer("Vikas Medicals");
    const samples::Saved opening = books.opening_balance(vikas, 800);
    books.sale(vikas, "2025-05-02").line("Zinc 20", 1, 400).salesman(ravi).save();
    books.receipt(vikas, "2025-05-10", 500).settles(opening, 500).save();

    DuesCriteria criteria = as_on("2025-05-31", {});
    criteria.salesman_bills = ravi;
    // 800 less the 500 set against it, and the bill of 400.
    EXPECT_THAT(open_amounts(run(criteria)), ElementsAre("300.00", "400.00"));
}

/// An opening bill of his in his customer's credit, set by another program against his later bill, stands in
/// his list by what it has not used, as in her whole list: Gita opens at 300 on OB/1 of 500 in her debit and
/// OB/2 of 200 in her credit, both Ravi's, and OB/2 is set for 200 against his bill of 1,000 of 10/05. As on
/// 09/05 his list holds OB/1 at 500 - 200 = 300; as on 31/05 OB/1 at 300 and the bill at 1,000, 1,300 in all,
/// where OB/1 stood at 100 beside a line of 200 dated the year's last day.
TEST_F(DuesList, ASalesmansOpeningBillInHerCreditStandsByWhatItHasNotUsed) {
    const int ravi = books.salesman("Ravi");
    const int gita = books.customer("Gita", {{"balmthd", "B"}, {"mr_code", ravi}});
    books.opening_bill(gita, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved credit = books.opening_bill(gita, "OB/2", "2025-03-11", -200, {{"rep_code", ravi}});
    const samples::Saved bill = books.sale(gita, "2025-05-10").line("Zinc 20", 1, 1000).salesman(ravi).save();
    company.db().exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 200)",
        {credit.key, bill.key});

    for (const auto& [on, amounts] : {std::pair{"2025-05-09", std::vector<QString>{"300.00"}},
                                      {"2025-05-31", std::vector<QString>{"300.00", "1000.00"}}}) {
        DuesCriteria criteria = as_on(on, {});
        criteria.salesman_bills = ravi;
        EXPECT_THAT(open_amounts(run(criteria)), ElementsAreArray(amounts)) << on;
        EXPECT_THAT(open_amounts(run(as_on(on, {gita}))), ElementsAreArray(amounts))
            << on << ", her whole list";
    }
}

/// By due date a document counts once it is in the books and due. Veda's purchase of 300 of 20/03 due on
/// 20/04, after the year, and a voucher line crediting him 50 on 25/03 due on 10/04 are not due as on 31/03;
/// his purchase of 500 of 01/03 is, and so is one of 200 of 05/04 with no due date of its own, which counts
/// on the year's last day as every document after the year does; one of 400 of 20/07 that bears the due date
/// 10/07 is not in the books as on 15/07. As on 31/03 he is owed 500 + 400 + 200 = 1,100, as on 15/07
/// nothing, and over March the same 1,100, the 400 carried in. Asha's bill of 1,000 of 05/04 is due on its
/// own day and counts on 31/03 too; her bill of 600 of 10/03 due on 15/04 does not.
TEST_F(DuesList, ByDueDateADocumentCountsOnceItIsInTheBooksAndDue) {
    books.purchase(veda, "2026-03-20").line("Zinc 20", 1, 300).set("due_date", day("2026-04-20")).save();
    books.purchase(veda, "2026-03-01").line("Zinc 20", 1, 500).save();
    books.purchase(veda, "2026-04-05").line("Zinc 20", 1, 200).save();
    books.purchase(veda, "2025-07-20").line("Zinc 20", 1, 400).set("due_date", day("2025-07-10")).save();
    credit_due(veda, "2026-03-25", 50, "2026-04-10");
    sale(asha, "2026-04-05", 1000, "S/1");
    sale_due(asha, "2026-03-10", 600, "S/2", "2026-04-15").save();

    DuesCriteria his = as_on("2026-03-31", {veda}, ReportOn::DueDate);
    his.suppliers = true;
    EXPECT_THAT(owed(his), ElementsAre("1100.00"));
    DuesCriteria july = as_on("2025-07-15", {veda}, ReportOn::DueDate);
    july.suppliers = true;
    EXPECT_THAT(owed(july), ElementsAre());
    DuesCriteria march = as_on("2026-03-01", {veda}, ReportOn::DueDate);
    march.suppliers = true;
    march.period = true;
    march.to = day("2026-03-31");
    EXPECT_THAT(owed(march), ElementsAre("1100.00"));
    EXPECT_THAT(owed(as_on("2026-03-31", {asha}, ReportOn::DueDate)), ElementsAre("1000.00"));
}

/// A period by due date takes a bill before it into its opening only once the bill fell due before it, with
/// its cards, and lists one that falls due within it. Asha's bill S/1 of 1,000 of 10/04 due on 15/06, S/2 of
/// 500 of 20/04 due on its day, S/3 of 400 of 22/04 due on 10/07 paid 100 by card, and her receipt of 300 of
/// 25/04: May opens at 500 - 300 = 200 and lists nothing, as on 31/05 she owes 200 by due date too; June
/// opens at 200 and lists S/1, 1,200; July opens at 1,200 and lists S/3 at 300, 1,500, as on 31/07.
TEST_F(DuesList, ByDueDateAPeriodCarriesInABillOnlyOnceItFellDue) {
    sale_due(asha, "2025-04-10", 1000, "S/1", "2025-06-15").save();
    sale(asha, "2025-04-20", 500, "S/2");
    sale_due(asha, "2025-04-22", 400, "S/3", "2025-07-10").card(books.card("Visa"), 100).save();
    books.receipt(asha, "2025-04-25", 300).save();

    const auto hers = [&](const char* from, const char* to) {
        DuesCriteria criteria = as_on(from, {asha}, ReportOn::DueDate);
        if (to) {
            criteria.period = true;
            criteria.to = day(to);
        }
        return owed(criteria);
    };
    EXPECT_THAT(hers("2025-05-01", "2025-05-31"), ElementsAre("200.00"));
    EXPECT_THAT(hers("2025-05-31", nullptr), ElementsAre("200.00"));
    EXPECT_THAT(hers("2025-06-01", "2025-06-30"), ElementsAre("1200.00"));
    EXPECT_THAT(hers("2025-07-01", "2025-07-31"), ElementsAre("1500.00"));
    EXPECT_THAT(hers("2025-07-31", nullptr), ElementsAre("1500.00"));
}

/// A bill whose due date is its own day falls due after its party's credit days, as the outstanding reads
/// it, credit days given after the bill was made too: Late Payers' bill of 100 of 01/06, made while the
/// party had no credit days, is not due as on 30/06 once the party has 45, and as on 31/07 is listed from
/// 16/07, 15 days old, after a bill of 50 of 05/06 due on 20/06, a day of its own, which is due then
/// whatever the credit days (41 days old).
TEST_F(DuesList, ByDueDateABillDueOnItsOwnDayFallsDueAfterItsPartysCreditDays) {
    const int late = books.customer("Late Payers", {{"balmthd", "O"}});
    sale(late, "2025-06-01", 100, "S/1");
    sale_due(late, "2025-06-05", 50, "S/2", "2025-06-20").save();
    db.exec("UPDATE led_dbf SET cr_days = 45 WHERE ledcode = ?", {late});

    EXPECT_THAT(shown(run(as_on("2025-06-30", {late}, ReportOn::DueDate))),
                ElementsAre("A ", "B Late Payers|S/2|20/06 50.00 50.00 10", "C  50.00"));
    EXPECT_THAT(shown(run(as_on("2025-07-31", {late}, ReportOn::DueDate))),
                ElementsAre("A ", "B Late Payers|S/2|20/06 50.00 50.00 41", "B |S/1|16/07 100.00 150.00 15",
                            "C  150.00"));
}

/// A period by due date opens where the list as on its eve stands: a document dated within the period is
/// listed in it, even where it bears a due date before the period, as it was in no one's books before. Asha's
/// S/1 of 500 of 10/05, due on its day, and S/2 of 300 of 10/06 due 20/05: as on 31/05 she owes 500, and
/// June opens at 500, 62 days from 31/03, and lists S/2 from its due date, 12 days before 01/06: 800. Veda's
/// purchase V/1 of 400 of 10/06 due 20/05 and a journal's line crediting him 50 on 10/06 due 20/05 open June
/// at nothing and are listed on their own day, 9 days after 01/06: 450. June opened at 800 and 450 before.
TEST_F(DuesList, ByDueDateAPeriodListsADocumentOfItsOwnDaysDueBeforeIt) {
    sale(asha, "2025-05-10", 500, "S/1");
    sale_due(asha, "2025-06-10", 300, "S/2", "2025-05-20").save();
    books.purchase(veda, "2025-06-10")
        .line("Zinc 20", 1, 400)
        .set("invno", "V/1")
        .set("due_date", day("2025-05-20"))
        .save();
    credit_due(veda, "2025-06-10", 50, "2025-05-20");

    EXPECT_THAT(owed(as_on("2025-05-31", {asha}, ReportOn::DueDate)), ElementsAre("500.00"));
    DuesCriteria june = as_on("2025-06-01", {asha}, ReportOn::DueDate);
    june.period = true;
    june.to = day("2025-06-30");
    EXPECT_THAT(shown(run(june)), ElementsAre("A Nagpur", "B Asha Medicals|Opening|31/03 500.00 500.00 62",
                                              "B |S/2|20/05 300.00 800.00 12", "C Nagpur 800.00"));
    june.parties = {veda};
    june.suppliers = true;
    EXPECT_THAT(shown(run(june)), ElementsAre("A ", "B Veda Labs|V/1|10/06 400.00 400.00 -9",
                                              "B ||10/06 50.00 450.00 -9", "C  450.00"));
    // Dated after the year and due within March, V/2 of 100 is listed in March, which opens at the 450
    // above, 335 days from 31/03/25, and lists V/2 on its day, 35 days after 01/03.
    books.purchase(veda, "2026-04-05")
        .line("Zinc 20", 1, 100)
        .set("invno", "V/2")
        .set("due_date", day("2026-03-20"))
        .save();
    DuesCriteria march = june;
    march.from = day("2026-03-01");
    march.to = day("2026-03-31");
    EXPECT_THAT(shown(run(march)), ElementsAre("A ", "B Veda Labs||31/03 450.00 450.00 335",
                                               "B |V/2|05/04 100.00 550.00 -35", "C  550.00"));
}

/// As on a day, a document dated after it, which only the year's last day takes in, is of that day, as the
/// outstanding ages it: as on 31/03/26 Asha's S/1 of 1,000 of 05/04/26, due on its day, and Veda's
/// purchase V/1 of 200 of 05/04/26 are each 0 days over, where they were -5. (An advance, dated the day of
/// the run, keeps its days, as above.)
TEST_F(DuesList, AsOnTheYearsLastDayADocumentDatedAfterTheYearIsOfThatDay) {
    sale(asha, "2026-04-05", 1000, "S/1");
    books.purchase(veda, "2026-04-05").line("Zinc 20", 1, 200).set("invno", "V/1").save();

    EXPECT_THAT(shown(run(as_on("2026-03-31", {asha}, ReportOn::DueDate))),
                ElementsAre("A Nagpur", "B Asha Medicals|S/1|05/04 1000.00 1000.00 0", "C Nagpur 1000.00"));
    DuesCriteria his = as_on("2026-03-31", {veda}, ReportOn::DueDate);
    his.suppliers = true;
    EXPECT_THAT(shown(run(his)), ElementsAre("A ", "B Veda Labs|V/1|05/04 200.00 200.00 0", "C  200.00"));
}

/// A period by due date opens where the list on its eve stands also where a bill it carries in is given goods
/// back within it: Asha's S/1 of 1,000 of 10/04, due on its day, with goods of 100 taken back beside it on
/// 10/06. As on 31/05 she owes 1,000; June opens at 1,000, its Opening's bill amount, and the return of
/// 10/06 settles 100 of it, leaving 900, as by bill date. The opening took the return in before: 900.
TEST_F(DuesList, ByDueDateAPeriodOpensWithoutTheGoodsTakenBackWithinItBesideABillItCarries) {
    const samples::Saved bill = books.sale(asha, "2025-04-10").line("Zinc 20", 1, 1000).save();
    books.return_beside(bill, asha, "2025-06-10").line("Zinc 20", 1, 100).save();

    EXPECT_THAT(owed(as_on("2025-05-31", {asha}, ReportOn::DueDate)), ElementsAre("1000.00"));
    for (const ReportOn on : {ReportOn::DueDate, ReportOn::BillDate}) {
        SCOPED_TRACE(on == ReportOn::DueDate ? "by due date" : "by bill date");
        DuesCriteria june = as_on("2025-06-01", {asha}, on);
        june.period = true;
        june.to = day("2025-06-30");
        const Dues dues = run(june);
        EXPECT_THAT(shown(dues), ElementsAre("A Nagpur", "B Asha Medicals|Opening|31/03 900.00 900.00 62",
                                             "C Nagpur 900.00"));
        ASSERT_EQ(dues.rows.size(), 3);
        EXPECT_EQ(dues.rows[1].bill_amt, 1000);
    }
}

/// Every month opens where the list as on its eve stands and closes where the list as on its last day does,
/// by due date as by bill date, on both sides, whatever kind of document lies on either side of its first
/// day: opening bills, bills falling due after their party's credit days or on a day of their own (before or
/// after their date), with cash and cards, goods taken back beside a bill and by a return whose credit note
/// comes later, notes, receipts and payments, purchases and voucher lines due on days of their own, a
/// purchase return, and a bill and a purchase dated after the year, which its last day takes in.
TEST_F(DuesList, EveryMonthOpensWhereTheListOnItsEveStands) {
    db.exec("UPDATE led_dbf SET cr_days = 20 WHERE ledcode = ?", {asha});
    books.opening_bill(asha, "OB/1", "2025-03-10", 400);
    const samples::Saved first = sale(asha, "2025-04-10", 1000, "S/1");
    sale_due(asha, "2025-05-05", 300, "S/2", "2025-06-15").save();
    sale_due(asha, "2025-06-20", 200, "S/3", "2025-06-05").card(books.card("Visa"), 50).save();
    books.sale(asha, "2025-05-20").line("Zinc 20", 1, 500).cash(100).set("bill_no", "S/4").save();
    books.return_beside(first, asha, "2025-06-10").line("Zinc 20", 1, 100).save();
    books.sale_return(asha, "2025-04-20").line("Zinc 20", 1, 50).save();
    db.exec("UPDATE return1 SET cn_date = '20250705' WHERE salepur = 'S'");
    books.debit_note_to(asha, "2025-07-22", books.expense("Freight")).line("Zinc 20", 1, 30).save();
    books.receipt(asha, "2025-05-25", 200).save();
    books.purchase(veda, "2025-04-25").line("Zinc 20", 1, 300).set("due_date", day("2025-06-10")).save();
    books.purchase(veda, "2025-06-12").line("Zinc 20", 1, 250).set("due_date", day("2025-05-30")).save();
    credit_due(veda, "2025-05-28", 50, "2025-07-15");
    books.payment(veda, "2025-06-20", 120).save();
    books.purchase_return(veda, "2025-07-02").line("Zinc 20", 1, 40).save();
    sale(asha, "2026-04-05", 70, "S/5");
    books.purchase(veda, "2026-04-05").line("Zinc 20", 1, 90).set("due_date", day("2026-03-20")).save();

    const Year year = company.year();
    for (const ReportOn on : {ReportOn::DueDate, ReportOn::BillDate})
        for (const bool suppliers : {false, true}) {
            const int party = suppliers ? veda : asha;
            const int sign = suppliers ? -1 : 1;
            const auto as_on_day = [&](QDate date) {
                DuesCriteria criteria = as_on("2025-04-01", {party}, on);
                criteria.from = date;
                criteria.suppliers = suppliers;
                Decimal owed;
                for (const Decimal amount : owed_amounts(criteria))
                    owed += amount;
                return owed;
            };
            for (QDate from = day("2025-05-01"); from < day("2026-04-01"); from = from.addMonths(1)) {
                SCOPED_TRACE((on == ReportOn::DueDate ? "by due date, " : "by bill date, ") +
                             std::string(suppliers ? "suppliers from " : "customers from ") +
                             from.toString("dd/MM/yy").toStdString());
                DuesCriteria month = as_on("2025-04-01", {party}, on);
                month.from = from;
                month.to = from.addMonths(1).addDays(-1);
                month.period = true;
                month.suppliers = suppliers;
                const std::vector<PartyLists> lists = read_lists(year, month, parties_of(year, month));
                ASSERT_EQ(lists.size(), 1);
                const Decimal opening = lists[0].debits.front().amount - lists[0].credits.front().amount;
                EXPECT_EQ(opening * sign, as_on_day(from.addDays(-1)));
                Decimal closing;
                for (const Decimal amount : owed_amounts(month))
                    closing += amount;
                EXPECT_EQ(closing, as_on_day(*month.to));
            }
        }
}

/// A grace leaves out a sale of its last days whole, with the goods returned beside it: they are within its
/// amount, as the books take the bill with its returns. Asha is billed 500 on 10/07 and 1,000 on 29/07, and
/// brings back goods of 200 beside the second bill on 30/07: her ledger stands at 1,300 on 31/07. As on 31/07
/// with 5 days of grace the list reads the bills up to 26/07 alone and lists the 500; the return is set
/// against the bill it came back on, so it goes with that bill (300 before, the return credited on its own
/// as if beside no bill). Without the grace both bills and the return stand: 500 and 800. A return beside a
/// bill of another party stays a credit of its own, grace or none: Bina's 40 brought back beside Asha's first
/// bill on 28/07 leaves her at -40.
TEST_F(DuesList, AGraceLeavesOutTheGoodsReturnedBesideTheSalesItLeavesOut) {
    const int bina = books.customer("Bina Stores");
    const samples::Saved first = sale(asha, "2025-07-10", 500, "S/1");
    const samples::Saved second = sale(asha, "2025-07-29", 1000, "S/2");
    books.return_beside(second, asha, "2025-07-30").line("Zinc 20", 1, 200).save();
    books.return_beside(first, bina, "2025-07-28").line("Zinc 20", 1, 40).save();

    struct Case {
        int grace;
        int party;
        QStringList owed;
    };
    for (const Case& c : {Case{5, asha, {"500.00"}}, Case{0, asha, {"500.00", "800.00"}},
                          Case{5, bina, {"-40.00"}}, Case{0, bina, {"-40.00"}}}) {
        DuesCriteria criteria = as_on("2025-07-31", {c.party});
        criteria.grace = c.grace;
        criteria.with_advance = true;
        EXPECT_EQ(open_amounts(run(criteria)), c.owed) << c.grace << " " << c.party;
    }
}

} // namespace
} // namespace dues
