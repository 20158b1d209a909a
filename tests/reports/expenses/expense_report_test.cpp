/*
 * Checks the expense report: its lines, its summary by head with last year's figures, its workbook
 * and its window. Spending enters one set of vouchers that both the report tests and the window
 * tests use, so the amounts expected in the two places come from the same documents.
 * expense_lines() picks the lines of a period, and head_summary() adds them up by head and may set
 * them against lines read from an earlier year's company. The figures depend on the whole set, so
 * a voucher added to Spending changes the expectations of several tests.
 */
#include "reports/expenses/expense_report.h"
#include "reports/expenses/ui/expense_window.h"

#include "platform/files.h"
#include "platform/workbook.h"
#include "samples/books.h"
#include "session/year.h"
#include "support/test_company.h"
#include "support/windows/window_test.h"

#include <gmock/gmock.h>

namespace {

using namespace reports::expenses;
using samples::Nature;
using testing::ElementsAre;

/// Payments, journals and receipts that touch expense heads, and payments with bank commission.
struct Spending {
    explicit Spending(db::Connection& db) : db(db) {
        // With no commission account set, the lines for bank commission carry an empty head name,
        // as the expectations show until a test sets the account to 2.
        db.exec("UPDATE ac_dbf SET bnk_com_ac = 0");
        const int power = books.expense("POWER");
        const int rent = books.account("RENT", "19");
        // The 50 debited to this account below is in no expected line: being debited in a payment
        // is not enough, the account must also be an expense head.
        const int stock = books.account("STOCK TRANSFER", "31");
        const auto paid = books.voucher("2025-05-03", Nature::Payment)
                              .debit(power, "1200")
                              .set_line("remark", "May bill")
                              .debit(stock, "50")
                              .credit(bank, "1250")
                              .save();
        // The narration stored for the power line is empty, so the report falls back on the line's
        // own remark, "May bill". The rent line below has a narration, which is shown.
        db.insert("narration", {{"ent_type", "V1"}, {"s_no", paid.lines[0]}, {"narration", ""}});
        const auto rent_paid =
            books.voucher("2025-05-02", Nature::Payment).debit(rent, "3000").credit(bank, "3000").save();
        db.insert("narration",
                  {{"ent_type", "V1"}, {"s_no", rent_paid.lines[0]}, {"narration", "Shop rent"}});
        // The debit to power never counts, as this is no payment. The credit to rent counts as
        // -70, but only when credits are asked for.
        books.voucher("2025-05-04", Nature::Journal).debit(power, "70").credit(rent, "70").save();
        books.voucher("2025-05-05", Nature::Receipt).debit(bank, "200").credit(power, "200").save();
        const int supplier = books.supplier("VEDA LABS");
        books.payment(supplier, "2025-05-03", "500").commission("15").save();
        // Cancelled, yet its commission of 5 is still expected on 06/05.
        books.cancel(books.payment(supplier, "2025-05-06", "500").commission("5").save());
        // A payment without commission adds no line.
        books.payment(supplier, "2025-05-06", "100").save();
        // Lies outside May and shows only in the summary of the whole year.
        books.voucher("2025-06-01", Nature::Payment).debit(power, "9").credit(bank, "9").save();
    }

    // Must stay the first member: books is built from it, and bank is entered through books, all
    // before the constructor's body runs.
    db::Connection& db;
    samples::Books books{db};
    const int bank = books.bank("CITY BANK");
};

// Each line becomes "day/month|head|amount|narration"; std::string lets gtest print it readably
// when a match fails.
std::vector<std::string> shown(const std::vector<ExpenseLine>& lines) {
    std::vector<std::string> texts;
    for (const ExpenseLine& line : lines)
        texts.push_back((line.date.toString("dd/MM") + '|' + line.ledname + '|' + line.amount.text(2) + '|' +
                         line.narration)
                            .toStdString());
    return texts;
}

TEST(ExpenseReport, PaymentsToExpenseHeadsAndCommissionsComeByDate) {
    TestCompany company;
    Spending made(company.db());
    const Period may{day("2025-05-01"), day("2025-05-31")};

    EXPECT_THAT(shown(expense_lines(company.year(), may, false)),
                ElementsAre("02/05|RENT|3000.00|Shop rent", "03/05|POWER|1200.00|May bill", "03/05||15.00|",
                            "06/05||5.00|"))
        << "a journal's debit and a supplier's line stay out; a cancelled payment's commission counts";
    EXPECT_THAT(shown(expense_lines(company.year(), may, true)),
                ElementsAre("02/05|RENT|3000.00|Shop rent", "03/05|POWER|1200.00|May bill", "03/05||15.00|",
                            "04/05|RENT|-70.00|", "05/05|POWER|-200.00|", "06/05||5.00|"))
        << "credits of any voucher type, negative";

    // A voucher's item line carries an item's code, which may be that of a head: it is no head's credit.
    company.db().insert(
        "vouchar",
        {{"vno", 90},
         {"date", QDate(2025, 5, 7)},
         {"ledcode", company.db().value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'POWER'")},
         {"cr_dr", "C"},
         {"amount", 40},
         {"transact", "E"}});
    EXPECT_EQ(shown(expense_lines(company.year(), may, true)).size(), 6U);

    company.db().exec("UPDATE ac_dbf SET bnk_com_ac = 2");
    const std::vector<ExpenseLine> lines = expense_lines(company.year(), {}, true);
    std::vector<std::string> heads;
    // The null pointer means there is no earlier year to compare with.
    for (const HeadRow& head : head_summary(company.year(), lines, nullptr))
        heads.push_back((head.ledname + '|' + head.amount.text(2)).toStdString());
    // Power is 1200 - 200 + 9 = 1009, rent 3000 - 70 = 2930, and commission 15 + 5 = 20, now under
    // the name of the account just set.
    EXPECT_THAT(heads, ElementsAre("BANK COMMISSION|20.00", "POWER|1009.00", "RENT|2930.00"))
        << "the whole year when no dates are given";
}

TEST(ExpenseReport, WhatWasPaidAfterTheYearIsSpentOnItsLastDay) {
    TestCompany company;
    Spending made(company.db());
    const int supplier = company.db().value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'VEDA LABS'");
    const int power = company.db().value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'POWER'");
    // The year ends on 31 March 2026, so this voucher and the payment after it are dated past its
    // end.
    made.books.voucher("2026-04-02", Nature::Payment).debit(power, "45").credit(made.bank, "45").save();
    made.books.payment(supplier, "2026-04-03", "300").commission("7").save();
    const Period march{day("2026-03-01"), day("2026-03-31")};
    EXPECT_THAT(shown(expense_lines(company.year(), march, false)),
                ElementsAre("31/03|POWER|45.00|", "31/03||7.00|"));
    // The moved date decides: a period that stops one day before the year's end contains neither
    // amount.
    EXPECT_THAT(shown(expense_lines(company.year(), {day("2026-03-01"), day("2026-03-30")}, false)),
                testing::IsEmpty());
}

TEST(ExpenseReport, LastYearIsTheHeadsAmountOverTheSameDaysThroughItsEarlierCode) {
    TestCompany company;
    Spending made(company.db());
    db::Connection& before = company.add_company(2, {day("2024-04-01"), day("2025-03-31")});
    samples::Books earlier{before};
    const int power = earlier.expense("POWER");
    const int bank = earlier.bank("CITY BANK");
    earlier.voucher("2024-05-09", Nature::Payment).debit(power, "800").credit(bank, "800").save();
    // A June payment, outside the same days a year earlier; if it were counted, last year's figure
    // would be 899.
    earlier.voucher("2024-06-09", Nature::Payment).debit(power, "99").credit(bank, "99").save();
    // Account codes may differ between the two companies, so l_y_code holds the code that POWER
    // has in the earlier one. Rent is left without one.
    company.db().exec("UPDATE led_dbf SET l_y_code = ? WHERE ledname = 'POWER'", {power});

    const Year year = company.year();
    const Period may{day("2025-05-01"), day("2025-05-31")};
    const YearSettings settings = YearSettings::read(before);
    // The earlier lines are read with the earlier company's own settings and with May moved back
    // to 2024.
    const std::vector<ExpenseLine> last = expense_lines({before, settings}, a_year_earlier(year, may), false);
    std::vector<std::string> heads;
    for (const HeadRow& head : head_summary(year, expense_lines(year, may, false), &last))
        heads.push_back(
            (head.ledname + '|' + head.last_year.text(2) + '|' + head.increase.text(2)).toStdString());

    // (1200 - 800) / 800 is a rise of 50 per cent; rent has no earlier code.
    EXPECT_THAT(heads, ElementsAre("|0.00|0.00", "POWER|800.00|50.00", "RENT|0.00|0.00"));
}

TEST(ExpenseReport, ASheetWithoutLinesHasItsHeadingsAndATotalOf0) {
    YearSettings firm;
    // The spaces around the address are there to be trimmed from the title.
    firm.inf.cadd1 = " 14, MARKET ROAD ";
    firm.inf.tin_vat = "10101";
    const platform::Workbook book = reports::expenses::expense_workbook(firm, {});
    EXPECT_EQ(book.title, "14, MARKET ROAD");
    ASSERT_EQ(book.headings.size(), 2);
    EXPECT_EQ(book.headings[0].text, "TIN(VAT) : 10101");
    EXPECT_EQ(book.headings[1].text, "EXPENSE REPORT");
    EXPECT_TRUE(book.rows.empty());
    ASSERT_EQ(book.total_row.size(), 3);
    // The total is a number cell holding zero, not a blank, even with no rows above it.
    EXPECT_EQ(book.total_row[2], platform::CellValue(Decimal{}));
    EXPECT_FALSE(book.company_font) << "the rows stay in Courier New";
}

/// The window on the same documents.
struct ExpenseWindow : WindowTest {
    ExpenseWindow() {
        reports::expenses::add_screens(screens);
        // The current date becomes the from date the window opens with, 15 May.
        company.db().exec("UPDATE compinfo SET currdate = '20250515', is_dmp = 'Y', paper_back = 0");
        print_to(QDir(settings.rep_path()).filePath("printer"));
        reload();
    }
    Spending made{company.db()};
};

TEST_F(ExpenseWindow, LeavingTheFromDateFillsTheMonthAndBuildsBothViews) {
    open("EXPENSEREPORT");
    EXPECT_EQ(focused(), "txtSDate");
    EXPECT_TRUE(lines_of("grdExpense").isEmpty()) << "nothing is built before a date box is left";
    // Leaving the box fills in the end of that month and builds the report for the 15th to the
    // 31st.
    type("\n");
    EXPECT_EQ(text_of("txtLDate"), "31/05/25");
    EXPECT_TRUE(lines_of("grdExpense").isEmpty()) << "nothing was spent from the 15th to the 31st";
    find("txtSDate").setFocus();
    type("010525\n");
    EXPECT_EQ(lines_of("grdExpense").size(), 4);
    click("ChkCreditEffect");
    // The two extra lines are the credits to rent and power.
    EXPECT_EQ(lines_of("grdExpense").size(), 6);
    press("F5");
    // For May alone power is 1200 - 200 = 1,000; the 9 paid in June is outside the dates.
    EXPECT_THAT(lines_of("grdSummary"), ElementsAre("|20.00||", "POWER|1,000.00||", "RENT|2,930.00||"));
    EXPECT_EQ(text_of("hotF5"), "Detail");

    // The print dialog is worked from inside this callback, which ticks the preview box over and
    // confirms.
    press("Ctrl+P", [&] {
        click("ChkPreview");
        press("Alt+O");
    });
    const QString printed =
        QString::fromLatin1(platform::read_file(QDir(settings.rep_path()).filePath("printer")));
    // "Shop rent" is a narration, which only the detail view has, so its absence shows that the
    // summary was printed.
    EXPECT_TRUE(printed.contains("Last Year Amt.") && printed.contains("RENT") &&
                !printed.contains("Shop rent"))
        << "the summary in view is printed";
    EXPECT_TRUE(printed.contains("From 01/05/2025 to 31/05/2025"));

    click("cmdExcel");
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("EXPN_RPT.xlsx"));
    press("Alt+X");
    EXPECT_EQ(window(), nullptr);
}

} // namespace
