/*
 * Builds a small expiry list by hand and checks how it comes out as printed pages and as a
 * workbook, with no database behind it. Most tests run the list through printed(), which returns
 * bare text lines that are matched by content or by index. The printer codes are checked on the
 * PrintLine objects instead, since the text does not hold them. Tests that need other figures
 * alter the list first and keep its rows, count and total in step themselves.
 */
#include "stockreports/exceptions/expiry_output.h"

#include "platform/printout.h"

#include <gmock/gmock.h>

namespace stockreports {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Two groups: a batch of 12.5 packs of a long name, and one worth nothing.
ExpiryList two_groups() {
    ExpiryList list;
    // The kind of row is not set here, so a batch relies on the default of priority. The batch
    // number is longer than its column of 10, so that the cut shows: LONGBATCH12345 prints as
    // LONGBATCH1.
    const auto batch = [](int group, const char* name, Decimal stock, Decimal amount) {
        ExpiryRow row{.particular = name, .mfg = "VED", .packsize = "10 TAB", .batch = "LONGBATCH12345"};
        row.stock = stock;
        row.amount = amount;
        row.pos_in_dim = group;
        return row;
    };
    const auto group_row = [](ExpiryRowKind kind, int group, const char* text, Decimal amount) {
        ExpiryRow row{.particular = text};
        row.priority = kind;
        // A group's total carries the position of the next group: the total of group 1 and the
        // heading of group 2 both stand at 2.
        row.pos_in_dim = kind == ExpiryRowKind::Total ? group + 1 : group;
        row.amount = amount;
        return row;
    };
    // The stock of 12.5 prints as 13, which shows the rounding to whole packs.
    list.rows = {group_row(ExpiryRowKind::Heading, 1, "To Expire Within  90 Days", 500),
                 batch(1, "Zinc", 12.5_d, 500),
                 group_row(ExpiryRowKind::Total, 1, "     Total   1 Products", 500),
                 group_row(ExpiryRowKind::Heading, 2, "To Expire Within  30 Days", 0),
                 batch(2, "Balm", 0, 0),
                 group_row(ExpiryRowKind::Total, 2, "     Total   1 Products", 0)};
    // The count is of batches, not of rows: the six rows hold two batches, worth 500 and 0.
    list.count = 2;
    list.total = 500;
    return list;
}

// Indexes into the result run from 0 through all the pages, blank lines included. A line that
// carries printer codes alone comes back as an empty string.
std::vector<std::string> printed(const ShownExpiry& shown, const ReportColumns& columns = expiry_columns(),
                                 const platform::PrintSetup& setup = {}) {
    platform::Printout out(setup);
    print_expiry(out, shown, columns, {});
    std::vector<std::string> lines;
    for (const platform::PrintLine& line : out.lines())
        lines.push_back(line.text().toStdString());
    return lines;
}

TEST(ExpiryOutput, PrintsTheTickedColumnsCutToTheirWidthAndClosesTwoLimitsWithATotal) {
    const ExpiryList list = two_groups();
    const std::vector<std::string> lines = printed({list, QDate(2025, 6, 1), {}, 2});

    EXPECT_THAT(lines, Contains(HasSubstr("As On 01/06/2025")));
    // Product 25, pack 8, batch 10, expiry 7, stock 7 and amount 12, each behind a blank.
    EXPECT_THAT(lines,
                Contains(" Zinc                      10 TAB   LONGBATCH1              13       500.00"));
    // The line ends at the batch number, so the blanks of the empty columns behind it are not
    // kept.
    EXPECT_THAT(lines, Contains(" Balm                      10 TAB   LONGBATCH1"))
        << "a zero stock and a zero amount print blank";
    // The rule spans the columns with their leading blanks: 26 + 9 + 11 + 8 + 8 + 13 = 75.
    EXPECT_THAT(lines, Contains(std::string(75, '_')));
    // Five blanks, the count in seven, " Products", then the amount in fifteen, ending at the width.
    EXPECT_EQ(lines.back(), "           2 Products" + std::string(75 - 21 - 15, ' ') + "         500.00");
}

TEST(ExpiryOutput, ABatchWorthACroreWidensTheAmountsColumnAndItsHeadingAndRules) {
    ExpiryList list = two_groups();
    // Heading, batch and total of the first group change together; the second group is worth
    // nothing, so the list's total is the same figure.
    list.rows[0].amount = list.rows[1].amount = list.rows[2].amount = 15000000;
    list.total = 15000000;
    const std::vector<std::string> lines = printed({list, QDate(2025, 6, 1), {}, 2});

    // the column of twelve grows by two for "1,50,00,000.00"; the rules with it
    EXPECT_THAT(lines, Contains(HasSubstr("Stock" + std::string(11, ' ') + "Amount")));
    // The amount fills its 14 places and still has its blank in front, which keeps it apart from
    // the 13 of the stock.
    EXPECT_THAT(lines,
                Contains(" Zinc                      10 TAB   LONGBATCH1              13 1,50,00,000.00"));
    EXPECT_THAT(lines, Contains(std::string(77, '_')));
    EXPECT_EQ(lines.back(), "           2 Products" + std::string(77 - 21 - 15, ' ') + " 1,50,00,000.00");
    for (const std::string& line : lines)
        EXPECT_THAT(line, Not(HasSubstr("*")));
}

TEST(ExpiryOutput, OneLimitHasNoClosingTotalAndACompanyDropsItsColumn) {
    const ExpiryList list = two_groups();
    ReportColumns columns = expiry_columns();
    // The same ticked columns are printed twice: the company's column shows while no company is
    // named and goes once one is.
    columns[2].print_this = true; // the company's short code
    EXPECT_THAT(printed({list, QDate(2025, 6, 1), {}, 1}, columns), Contains(HasSubstr("Company")));
    const std::vector<std::string> lines = printed({list, QDate(2025, 6, 1), "VEDA", 1}, columns);
    EXPECT_THAT(lines, Contains(HasSubstr("For VEDA")));
    // Each group's own total reads "1 Products", so this text could come from the closing total
    // alone.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("2 Products"))));
    // The width of 75 also shows that the dropped column takes no room, although it is still
    // ticked.
    EXPECT_THAT(lines, Contains(std::string(75, '_')).Times(1)) << "the heads' underscores alone";
    EXPECT_THAT(lines, Not(Contains(HasSubstr("Company"))));
}

TEST(ExpiryOutput, TextPagesAreSeventyTwoLinesAndBeginThreeLinesDown) {
    ExpiryList list = two_groups();
    list.rows.insert(list.rows.begin() + 2, 100, list.rows[1]);
    const std::vector<std::string> lines = printed({list, QDate(2025, 6, 1), {}, 1});

    EXPECT_THAT(lines[0], HasSubstr("EXPIRY REPORT"));
    EXPECT_THAT(lines[67], HasSubstr("Zinc"));
    EXPECT_EQ(lines[68], "") << "the printer is set back to plain letters four lines before the page ends";
    for (const int blank : {69, 70, 71, 72, 73, 74})
        EXPECT_EQ(lines[blank], "") << blank;
    // The first page takes indexes 0 to 71 and three blank lines, 72 to 74, stand before the next
    // title, hence 75.
    EXPECT_THAT(lines[75], HasSubstr("EXPIRY REPORT"));
    EXPECT_THAT(lines[76], HasSubstr("As On 01/06/2025"));
}

TEST(ExpiryOutput, HeadsTheColumnsOnTheirSidesAndPrintsDatesAndDaysAsTheListShowsThem) {
    ExpiryList list = two_groups();
    // Zinc and Balm get opposite values, so that days and total stock are each seen once filled
    // and once blank.
    list.rows[1].invsedt = QDate(2024, 11, 5);
    list.rows[1].day_remain = 12;
    list.rows[1].tot_stock = 0;
    list.rows[4].day_remain = 0;
    list.rows[4].tot_stock = 7;
    ReportColumns columns;
    // The outer loop runs over the names, so the columns print in this order and not in that of
    // expiry_columns().
    for (const char* field : {"STOCK", "TOT_STOCK", "DAY_REMAIN", "INVSEDT", "AMOUNT"})
        for (const ReportColumn& column : expiry_columns())
            if (column.fldname == field) {
                columns.push_back(column);
                columns.back().print_this = true;
            }
    const std::vector<std::string> lines = printed({list, QDate(2025, 6, 1), {}, 1}, columns);

    // Stock and total keep their headings at the left, the days, date and amount at the right.
    EXPECT_EQ(lines[2], " Stock   Total      Days   Inv.Date       Amount");
    EXPECT_EQ(lines[3], std::string(lines[2].size(), '_'));
    // Widths of 7, 7, 7, 10 and 12 with a blank before each make 48 characters; the 12 days end at
    // the 24th.
    EXPECT_THAT(lines, Contains("      13              12   05/11/24       500.00"))
        << "a total stock of 0 prints blank";
    EXPECT_THAT(lines, Contains("               7")) << "so do 0 days left and a missing date";
}

TEST(ExpiryOutput, TheTitleAndThePageEndSetThePrinterBackToPica) {
    using platform::Code;
    ExpiryList list = two_groups();
    list.rows.insert(list.rows.begin() + 2, 100, list.rows[1]);
    platform::Printout out({.to_printer = true});
    print_expiry(out, {list, QDate(2025, 6, 1), {}, 1}, expiry_columns(), {});
    const std::vector<platform::PrintLine>& lines = out.lines();

    // ESC P DC2 DC4 before the title, which stands 40 less half its length from the left.
    EXPECT_EQ(lines[0].text(), QString(33, ' ') + "EXPIRY REPORT");
    // The title has 13 letters, and 40 - 6.5 leaves 33 whole blanks. The codes are placed at 33,
    // behind the blanks and before the first letter.
    EXPECT_EQ(lines[0].codes(), (std::vector<platform::PrintLine::PlacedCode>{
                                    {33, Code::Pica}, {33, Code::CondenseEnd}, {33, Code::WidenEnd}}));
    EXPECT_EQ(lines[2].codes().front().code, Code::Normal) << "the style code leads the column heads";
    // ESC P DC2 alone ends the page.
    EXPECT_EQ(lines[68].text(), "");
    // This is the line at index 68 that reads as empty in the test of the text pages.
    EXPECT_EQ(lines[68].codes(),
              (std::vector<platform::PrintLine::PlacedCode>{{0, Code::Pica}, {0, Code::CondenseEnd}}));
    // A list of one limit ends with a line of the style code alone.
    EXPECT_EQ(lines.back().text(), "");
    EXPECT_EQ(lines.back().codes().front().code, Code::Normal);
}

TEST(ExpiryOutput, TheWorkbookListsTheBatchesByProductWithTheirSums) {
    const ExpiryList list = two_groups();
    const platform::Workbook book = expiry_workbook({list, QDate(2025, 6, 1), "VEDA", 1});
    // Headings and group totals are left out, so two of the six rows remain. The checks below
    // index into them, hence the ASSERT.
    ASSERT_EQ(book.rows.size(), 2U);
    // Balm comes first by name, though its group is the second in the list.
    EXPECT_EQ(std::get<QString>(book.rows[0].cells[0]), "Balm");
    EXPECT_EQ(std::get<QString>(book.rows[1].cells[2]), "VED") << "the company column stays";
    EXPECT_EQ(book.columns[6].total, platform::Total::Sum);
    EXPECT_EQ(book.sheet_name, "STATEMENT");
}

} // namespace
} // namespace stockreports
