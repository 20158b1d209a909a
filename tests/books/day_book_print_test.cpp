/*
 * Checks the day book's text lines, their printed pages and their one-column sheet, column by
 * column. Items go through fill_data, which yields fixed-width lines with totals; print_day_book
 * sets these on pages under a title, and day_book_workbook takes such lines directly. Fixture
 * tests alter the shared book before they call printed(), while the table of cases reads
 * fill_data's lines without printing. Much of the checking concerns figures of a crore or more,
 * which must widen a column together with its heading and keep the total aligned.
 */
#include "books/day_book_print.h"

#include <gmock/gmock.h>

namespace books {
namespace {

using testing::ElementsAre;

// A sale with cash, a breakage and an incoming draft share one day. The sale stays at the front of
// the items, where the tests change or copy it.
class DayBookPrint : public testing::Test {
protected:
    DayBookPrint() {
        company.inf.finyr = QDate(2025, 4, 1);
        company.inf.finyr1 = QDate(2026, 3, 31);
        const QDate day(2025, 4, 10);
        book.items = {{.date = day,
                       .section = Section::Sales,
                       .ref = "1",
                       .bill_no = "7",
                       .ledname = "Asha",
                       .amount = 300,
                       .cash = 100,
                       .src_rec = "S1"},
                      {.date = day,
                       .section = Section::Breakage,
                       .ref = "BR/2",
                       .ledname = "Bela",
                       .amount = 40,
                       .src_rec = "R2"},
                      {.date = day,
                       .section = Section::DraftsIn,
                       .ref = "Cash",
                       .ledname = "Asha",
                       .amount = 50,
                       .src_rec = "D3"}};
    }

    QStringList printed(const DayPrintOptions& options) {
        platform::Printout out({.page_length = 20});
        print_day_book(out, fill_data(book, "Breakage").lines, company, options);
        QStringList lines;
        for (const platform::PrintLine& line : out.lines())
            lines << line.trimmed_right().text();
        return lines;
    }

    YearSettings company;
    DayBook book;
    const Period period{QDate(2025, 4, 10), QDate(2025, 4, 11)};
};

TEST_F(DayBookPrint, TheTotalsOfBillsStandUnderTheirAmountAndCash) {
    const QDate day(2025, 4, 10);
    book.items.push_back({.date = day,
                          .section = Section::Purchases,
                          .ref = "P1",
                          .ledname = "Veda",
                          .amount = 400,
                          .cash = 150,
                          .src_rec = "P1"});
    const QStringList lines = printed({.period = period});
    // Each pair holds the end of a bill's line and the end of its section's total. The total has a
    // blank where the bill has its bar, so both lines come out equally long and the figures align.
    for (const auto& [bill, total] :
         {std::pair{"300.00|    100.00", "300.00     100.00"}, {"400.00|    150.00", "400.00     150.00"}}) {
        const auto row =
            std::ranges::find_if(lines, [&](const QString& line) { return line.endsWith(bill); });
        ASSERT_NE(row, lines.end()) << bill;
        // the rule, then the total
        const QString sum = *(row + 2);
        EXPECT_TRUE(sum.contains("Total :")) << sum.toStdString();
        EXPECT_TRUE(sum.endsWith(total)) << sum.toStdString();
        EXPECT_EQ(sum.size(), row->size()) << sum.toStdString();
    }
}

TEST_F(DayBookPrint, BillsTakeTheirCashColumnAndBreakageIsLeftOutUnlessAsked) {
    const QStringList lines =
        printed({.period = period, .with_cash_balance = true, .opening = 1000, .inward = 100});
    EXPECT_EQ(lines[0], QString(28, ' ') + "DAILY TRANSACTION REPORT");
    EXPECT_EQ(lines[1], QString(30, ' ') + "10/04/25 to 11/04/25");
    // The short rule and the total under it end at the same place, 106 characters: 83 + 23 for the
    // rule, 75 + 31 for the total.
    EXPECT_THAT(
        lines.mid(2, 7),
        ElementsAre(
            "Date :10/04/2025", "Sale :",
            "S.No.|  Bill No.      | Name of The Party             |City                         |    "
            "Amount      Cash",
            QString(105, '-'),
            "1    | 7              | Asha                          |                             |    "
            "300.00|    100.00",
            QString(83, ' ') + QString(23, '-'), QString(75, ' ') + "Total :       300.00     100.00"));
    EXPECT_FALSE(lines.join('\n').contains("Bela"));
    EXPECT_EQ(lines[9], "Draft Incoming :");
    // indexOf compares whole lines, so the 105 dashes under the sale heading do not match. A
    // result of -1 would make mid() below start at the report's title, hence the assertion.
    const qsizetype closing = lines.indexOf(QString(79, '-'));
    ASSERT_GT(closing, 9);
    // Closing is 1000 + 100; the outward cash, not set in the options, prints without a figure.
    EXPECT_THAT(lines.mid(closing + 1, 4),
                ElementsAre("Opening Cash :     1000.00", " Cash Inward :      100.00",
                            "Cash Outward :", "Closing Cash :     1100.00"));

    EXPECT_TRUE(printed({.period = period, .with_breakage = true}).join('\n').contains("Bela"));
    // With one transaction chosen the period starts at the left margin, without the 30 blanks seen
    // above, and a single day still prints as from and to.
    EXPECT_EQ(printed({.period = {period.from, period.from}, .transaction = "Sale"})[1],
              "10/04/25 to 10/04/25");
}

TEST_F(DayBookPrint, ThePagesBreakAtSeventyTwoLinesAndRepeatTheSectionsHeadings) {
    // The copies go in beside the first sale, ahead of the breakage, and make 71 bills, more than
    // one page takes.
    for (int bill = 0; bill < 70; ++bill)
        book.items.insert(book.items.begin() + 1, book.items.front());
    const QStringList lines = printed({.period = period});
    ASSERT_GE(lines.size(), 90);
    // Six lines come before the first bill, so index 67 is the 62nd. It still prints 1, since the
    // number is not a running count.
    EXPECT_TRUE(lines[67].startsWith("1    | 7"));
    EXPECT_EQ(lines[68], QString(79, '-'));
    EXPECT_THAT(lines.mid(69, 6), testing::Each(""));
    EXPECT_EQ(lines[75], QString(28, ' ') + "DAILY TRANSACTION REPORT");
    // Two lines below the title, where the first page has the section's name three below.
    EXPECT_EQ(lines[77], "Sale :");
    EXPECT_TRUE(lines[78].startsWith("S.No.|"));
}

TEST_F(DayBookPrint, ADaysCashOfACroreAndMorePrintsWholeInAWiderColumn) {
    // two bills of 60 lakh in cash: the day's cash of 1,20,00,000 needs eleven places where the mask has ten
    book.items.front().amount = 6000000;
    book.items.front().cash = 6000000;
    book.items.insert(book.items.begin() + 1, book.items.front());
    book.items[1].bill_no = "8";
    const QStringList lines = printed({.period = period});
    const auto heading =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("S.No.|"); });
    ASSERT_NE(heading, lines.end());
    // Each bill's 6000000.00 would fit ten places. The total's eleven alone move the heading and
    // the bills' cash by one and take the rule from 23 dashes to 24.
    EXPECT_TRUE(heading->endsWith("    Amount       Cash")) << heading->toStdString();
    EXPECT_TRUE((heading + 2)->endsWith("6000000.00| 6000000.00")) << (heading + 2)->toStdString();
    EXPECT_TRUE((heading + 3)->endsWith("6000000.00| 6000000.00")) << (heading + 3)->toStdString();
    EXPECT_EQ(*(heading + 4), QString(83, ' ') + QString(24, '-'));
    EXPECT_EQ(*(heading + 5), QString(75, ' ') + "Total : 12000,000.00 12000000.00");
    EXPECT_FALSE(lines.join('\n').contains('*'));
    // the bill's line and its total end together, within the report's 110 characters
    EXPECT_EQ((heading + 5)->size(), (heading + 2)->size());
    EXPECT_LE((heading + 2)->size(), 110);
}

TEST_F(DayBookPrint, ABillOfACroreWidensItsAmountAndTheRuleUnderItsTotal) {
    book.items.front().amount = 10000000;
    book.items.front().cash = 10000000;
    const QStringList lines = printed({.period = period});
    const auto bill =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("1    | 7"); });
    ASSERT_NE(bill, lines.end());
    EXPECT_TRUE(bill->endsWith("|10000000.00|10000000.00")) << bill->toStdString();
    // Amount and cash both need eleven places here, so the rule gains two dashes, 23 to 25, and
    // ends at 108 with its total.
    EXPECT_EQ(*(bill + 1), QString(83, ' ') + QString(25, '-'));
    EXPECT_EQ(*(bill + 2), QString(75, ' ') + "Total :  10000,000.00 10000000.00");
}

TEST(DayBookLines, ABillALineOrADaysTotalOfACroreAndMorePrintsWholeInItsColumnGrown) {
    const QDate day(2025, 4, 10);
    // Ten million, the least amount with eight digits before the point: eleven characters plain,
    // and fourteen as 1,00,00,000.00 against the twelve of "99,99,999.99".
    const Decimal crore = 10000000;
    struct Case {
        std::vector<DayItem> items;
        QString heading_end; ///< where the section has a heading
        // One for each item, in the items' order. Only line ends are compared, whereas the total
        // is compared whole, with its indentation.
        QStringList line_ends;
        QString total;
    };
    // Each case is one section of one day. In the returns, 9,99,99,999.00 takes fourteen places,
    // but twice that is 19,99,99,998.00, fifteen; its first digit stands under the bar, so line
    // and total still end together.
    const Case cases[] = {
        // a sale of a crore: ten places of "9999999.99" give way to eleven; its total fits "99999,999.99"
        {{{.date = day, .section = Section::Sales, .ref = "1", .amount = crore}},
         "|     Amount ",
         {QString(29, ' ') + "|10000000.00"},
         QString(75, ' ') + "Total :  10000,000.00"},
        // a purchase of a crore grouped in full: two more places than "99,99,999.99"
        {{{.date = day, .section = Section::Purchases, .ref = "P1", .amount = crore}},
         "|       Amount ",
         {"|1,00,00,000.00"},
         QString(59, ' ') + "Total :   100,00,000.00"},
        // a payment voucher of a crore on both sides, and its totals under them
        {{{.date = day, .section = Section::PaymentVouchers, .cr_dr = 'D', .ref = "V1", .amount = crore},
          {.date = day, .section = Section::PaymentVouchers, .cr_dr = 'C', .ref = "V1", .amount = crore}},
         {},
         {" Dr |1,00,00,000.00|", " Cr |" + QString(14, ' ') + "| 1,00,00,000.00"},
         QString(70, ' ') + "  100,00,000.00   100,00,000.00"},
        // a draft of a crore: the amount grows, the commission keeps its mask; the day's total likewise
        {{{.date = day, .section = Section::DraftsIn, .ref = "DD1", .amount = crore, .comiss = 500}},
         "|       Amount|   Comm.",
         {"|1,00,00,000.00|   500.00"},
         QString(57, ' ') + "1,00,00,000.00|   500.00"},
        // a day of returns that reaches ten crore in its total only
        {{{.date = day, .section = Section::SaleReturns, .ref = "R1", .amount = Decimal(99999999)},
          {.date = day, .section = Section::SaleReturns, .ref = "R2", .amount = Decimal(99999999)}},
         "|       Amount ",
         {"|9,99,99,999.00", "|9,99,99,999.00"},
         QString(61, ' ') + "19,99,99,998.00"},
        // below a crore every byte stands as the masks print it
        {{{.date = day, .section = Section::Purchases, .ref = "P1", .amount = Decimal(9999999)}},
         "|     Amount ",
         {"|99,99,999.00"},
         QString(59, ' ') + "Total :  99,99,999.00"},
    };
    for (const Case& each : cases) {
        const std::vector<DayLine> lines = fill_data({.items = each.items}, "Breakage").lines;
        const std::string name = lines[1].fld1.toStdString();
        std::size_t at = 2;
        // The payment vouchers have no heading end to compare, so their first item is already at
        // 2.
        if (!each.heading_end.isEmpty()) {
            EXPECT_TRUE(lines[at].fld1.endsWith(each.heading_end)) << name << lines[at].fld1.toStdString();
            ++at;
        }
        for (const QString& end : each.line_ends) {
            EXPECT_TRUE(lines[at].fld1.endsWith(end)) << name << lines[at].fld1.toStdString();
            ++at;
        }
        // the last figure column ends where its total ends
        EXPECT_EQ(lines[at - 1].fld1.size(), lines.back().fld1.size())
            << name << lines[at - 1].fld1.toStdString();
        EXPECT_EQ(lines.back().fld1, each.total) << name;
    }
}

TEST(DayBookSheet, HoldsEveryLineInOneColumn) {
    YearSettings company;
    const std::vector<DayLine> lines{{.fld1 = "Date :10/04/2025"}, {.fld1 = "Sale : "}};
    const platform::Workbook sheet =
        day_book_workbook(company, lines, {QDate(2025, 4, 10), QDate(2025, 4, 30)});
    EXPECT_EQ(sheet.sheet_name, "Transaction_Report");
    EXPECT_EQ(sheet.rows.size(), 2U);
    EXPECT_EQ(sheet.page_header, "Daily Transaction Report 10/04/25 to 30/04/25");
    // Its lines keep the font that their columns of characters were laid out in.
    EXPECT_EQ(sheet.font, "Courier New");
    EXPECT_FALSE(sheet.company_font);
    // The name writes its dates with dashes and without the year; a slash, as in the page header,
    // cannot stand in a file name.
    EXPECT_EQ(day_book_workbook_name({QDate(2025, 4, 10), QDate(2025, 4, 30)}),
              "TRANSACTION REPORT 10-04 to 30-04");
}

} // namespace
} // namespace books
