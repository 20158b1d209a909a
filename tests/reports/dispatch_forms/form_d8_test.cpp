/*
 * Checks the D8 statement, which gathers the dispatch slips in c_order2 into forms by book and
 * serial number, and the workbook made from it. The fixture enters sales for one customer in a
 * city and attaches slips to them by order number; lines() then shows the forms of a period as
 * text. The workbook test needs no database, since it builds its DispatchForm values by hand.
 */
#include "reports/dispatch_forms/form_d8.h"

#include "platform/workbook.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using namespace reports;

class FormD8 : public testing::Test {
protected:
    // The number of cases is passed as text because it may hold words: "3 CASES" counts as 3.
    void dispatch(int order_no, const QString& book, const QString& serial, const QString& cases,
                  const QString& tr_date = {}) {
        company.db().exec(
            "INSERT INTO c_order2 (order_no, book_no, sl_no, no_of_case, tr_date) VALUES (?, ?, ?, ?, ?)",
            {order_no, book, serial, cases, tr_date});
    }

    /// Each form as "date book/serial cases amount bills destination".
    std::vector<QString> lines(Period period) {
        std::vector<QString> shown;
        for (const DispatchForm& form : form_d8_statement(company.db(), period))
            shown.push_back(QString("%1 %2/%3 %4 %5 %6 %7")
                                .arg(dmy(form.idate), form.bookno, form.sno, form.qty.text(2),
                                     form.amount.text(2), form.bill_no, form.dest));
        return shown;
    }

    TestCompany company;
    samples::Books books{company.db()};
    // The city goes in before the customer, who takes its code; the form's destination is read
    // through it.
    const int city = books.city("GAYA");
    const int asha = books.customer("ASHA MEDICALS", {{"city_code", city}});
};

TEST_F(FormD8, ListsEachFormOnceWithItsSalesInThePeriodAndAllItsCases) {
    const int first =
        books.sale(asha, "2025-05-02").line("Zinc", 1, "100.00").set("bill_no", "A/1").save().key;
    const int second =
        books.sale(asha, "2025-05-20").line("Zinc", 1, "50.00").set("bill_no", "A/2").save().key;
    const int later =
        books.sale(asha, "2025-07-01").line("Zinc", 1, "70.00").set("bill_no", "A/3").save().key;
    // Three slips share form 10/2. Its cases are 3 + 1 + 4 = 8 in either period, though the third
    // sale is in July, while its amount and bills follow the period: 150 for May and 220 for the
    // year.
    dispatch(first, "10", "2", "3 CASES");
    dispatch(second, "10", "2", "1", "20250521");
    dispatch(later, "10", "2", "4");
    const int other =
        books.sale(asha, "2025-07-02").line("Zinc", 1, "80.00").set("bill_no", "A/4").save().key;
    dispatch(other, "9", "7", "2");
    const int unbooked = books.sale(asha, "2025-05-03").line("Zinc", 1, "10.00").save().key;
    // A slip without a book number belongs to no form, so neither its 9 cases nor its 10.00 show
    // up.
    dispatch(unbooked, "", "5", "9");

    EXPECT_THAT(lines({QDate(2025, 5, 1), QDate(2025, 5, 31)}),
                testing::ElementsAre("02/05/2025 10/2 8.00 150.00 A/1,A/2 GAYA"));
    // Books sort as numbers, though they are stored as text, where "10" would come before "9".
    // Sorting by date would also put 10/2 first.
    EXPECT_THAT(lines({QDate(2025, 4, 1), QDate(2026, 3, 31)}),
                testing::ElementsAre("02/07/2025 9/7 2.00 80.00 A/4 GAYA",
                                     "02/05/2025 10/2 8.00 220.00 A/1,A/2,A/3 GAYA"))
        << "book 9 before book 10";
}

} // namespace

TEST(FormD8Sheet, LeavesARowBlankUnderTheTitlesAndTotalsTheAmounts) {
    const std::vector<DispatchForm> forms{
        {.bookno = "9",
         .sno = "1",
         .idate = QDate(2025, 5, 2),
         .qty = Decimal(2),
         .amount = Decimal("100.50")},
        {.bookno = "10", .sno = "3", .qty = Decimal(1), .amount = Decimal("20.00")}};
    const platform::Workbook book = form_d8_workbook(forms, {QDate(2025, 4, 1), QDate(2026, 3, 31)});
    EXPECT_EQ(book.title, "DVIII Statement");
    ASSERT_EQ(book.headings.size(), 1);
    EXPECT_EQ(book.headings[0].text, "01/04/2025 - 31/03/2026");
    // Two forms make three rows, so form i is in row i + 1.
    ASSERT_EQ(book.rows.size(), 3);
    EXPECT_TRUE(book.rows[0].cells.empty());
    using platform::CellValue;
    EXPECT_EQ(book.rows[1].cells[0], CellValue(QString(" 02/05/2025")));
    EXPECT_EQ(book.rows[1].cells[3], CellValue(QString("2.00")));
    // A missing date is written as spaces, not as an empty cell.
    EXPECT_EQ(book.rows[2].cells[0], CellValue(QString(9, ' ')));
    EXPECT_EQ(book.columns[4].total, platform::Total::Sum);
    EXPECT_EQ(book.sheet_name, "STATEMENT");
}
