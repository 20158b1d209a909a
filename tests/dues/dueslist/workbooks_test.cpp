/*
 * Checks the workbooks built from dues that are already computed: titles, headings, columns and
 * cells of the detail and the summary. Both builders take plain values and give back a workbook in
 * memory, so the tests need no window and no file. Cells are read by position and by type, so
 * moving a column or changing a cell from number to text breaks them.
 */
#include "dues/dueslist/workbooks.h"

#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace dues {
namespace {

QStringList titles_of(const platform::Workbook& book) {
    QStringList titles;
    for (const platform::SheetColumn& column : book.columns)
        titles << column.title;
    return titles;
}

// The bill of 10/02/2025 is older than the year's first day, 01/04/2025, so its date cell reads
// "Opening" instead of a date. Its original 400 and the 250 still open differ, which would show up
// a mix-up of the two amounts.
TEST(DuesWorkbooks, TheDetailSheetHasNoPaidAmountAndShowsOpeningBillsAsSuch) {
    const Dues dues{.rows = {{.kind = RowKind::City, .city_name = "Nagpur"},
                             {.kind = RowKind::Party,
                              .show_name = "Asha",
                              .date = day("2025-02-10"),
                              .amount = 250,
                              .tot_amt = 250,
                              .xdays = 79,
                              .bill_no = "OB/7",
                              .bill_date = day("2025-02-10"),
                              .bill_amt = 400},
                             {.kind = RowKind::CityTotal, .city_name = "Nagpur", .tot_amt = 250}}};
    const ExportTitles titles{.period = "As on :30/04/2025", .city = "For City :Nagpur"};
    const platform::Workbook book = dues_workbook(titles, dues, day("2025-04-01"));
    EXPECT_EQ(book.title, "Dues List Detail");
    EXPECT_EQ(book.page_header, "Dues List Detail(As on :30/04/2025)");
    // The period and the city stand under the title in Arial 12, not bold.
    ASSERT_EQ(book.headings.size(), 2);
    for (const platform::SheetLine& line : book.headings) {
        EXPECT_EQ(line.font, "Arial");
        EXPECT_EQ(line.points, 12);
        EXPECT_FALSE(line.bold);
    }
    EXPECT_EQ(book.headings[1].text, "For City :Nagpur");
    EXPECT_THAT(titles_of(book),
                ElementsAre("Name of The Party", "Bill No.", "Date", "Due Date", "Bill Amount", "Amount",
                            "Total", "Over Days", "Mobile #1", "Mobile #2"));
    ASSERT_EQ(book.rows.size(), 3);
    const auto& cells = book.rows[1].cells;
    // Parties are indented by two blanks to stand under their city's line.
    EXPECT_EQ(std::get<QString>(cells[0]), "  Asha");
    EXPECT_EQ(std::get<QString>(cells[2]), "Opening");
    // The days are held as text, 10 February to 30 April being 79, whereas the total below is a
    // Decimal; std::get throws if a cell holds another type.
    EXPECT_EQ(std::get<QString>(cells[7]), "79");
    EXPECT_EQ(std::get<QString>(book.rows[2].cells[0]), QString(25, ' ') + "Total :");
    EXPECT_EQ(std::get<Decimal>(book.rows[2].cells[6]), 250);

    // The add and less columns together with the supplier layout widen the sheet from 10 columns
    // to 20, and suppliers also change the file's name.
    const ExportTitles suppliers{.suppliers = true, .with_add_less = true};
    EXPECT_EQ(titles_of(dues_workbook(suppliers, dues, day("2025-04-01"))).size(), 20);
    EXPECT_EQ(workbook_stem(suppliers, false), "COMPANY OUTSTANDING DTL");
}

// The second party is neither ticked nor in debt and is still listed: the summary sheet takes
// every row given, in order, with numbers starting at 1.
TEST(DuesWorkbooks, TheSummaryNumbersEveryPartyAndSumsTheAmounts) {
    const platform::Workbook book =
        summary_workbook({.period = "As on :30/04/2025"}, {{.ticked = true, .amount = 300, .ledname = "Asha"},
                                                           {.amount = -50, .ledname = "Bina"}});
    EXPECT_EQ(book.title, "Dues List Summary");
    EXPECT_THAT(titles_of(book), ElementsAre("S/N", "Name of The Party", "Address1", "City", "Amount",
                                             " Mobile #1", "Mobile #2"));
    // The builder adds no total row; it marks the Amount column for summing, so the row count
    // stays that of the parties.
    EXPECT_EQ(book.columns[4].total, platform::Total::Sum);
    ASSERT_EQ(book.rows.size(), 2);
    EXPECT_EQ(std::get<int>(book.rows[1].cells[0]), 2);
    EXPECT_EQ(std::get<Decimal>(book.rows[1].cells[4]), -50);
}

} // namespace
} // namespace dues
