/*
 * Checks the printed list of payments to suppliers, made from record numbers and the columns
 * chosen for it. Both tests insert drafts, adjust the columns, print with `list_prn` and compare
 * the lines with trailing blanks cut off. Between them they cover column widths, the total line,
 * page breaks, bars between columns and the bold title of drawn pages.
 */
#include "drafts/list_print.h"

#include "platform/canvas.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(PaymentListPrint, PrintsTheTickedColumnsCountsCancelledPaymentsAndStarsAnAmountTooWide) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("VEDA LABS");
    std::vector<int> keys;
    for (const auto& [amount, status] :
         {std::pair{"1500", ""}, std::pair{"250.5", "X"}, std::pair{"123456", ""}}) {
        keys.push_back(db.insert("draft", {{"dd_nature", 'O'}}));
        // The status 'X' marks the payment of 250.50 as cancelled. It is still listed, counted and
        // added to the total.
        db.update("draft",
                  {{"date", "20250601"},
                   {"paid_to", supplier},
                   {"paid_by", 1},
                   {"amount", Decimal(amount)},
                   {"cash_bank", 'Q'},
                   {"cheque", "501"},
                   {"dd_status", status}},
                  "d_rec_no = ?", {keys.back()});
    }
    ReportColumns columns = drafts::payment_list_columns(db);
    // Eight places are just enough for 1,500.00 but not for 1,23,456.00, which needs eleven and so
    // prints as eight stars.
    for (ReportColumn& column : columns)
        if (column.fldname == "AMOUNT")
            column.prn_width = 8;
        else if (column.fldname == "LEDNAME")
            column.prn_width = 10;
    platform::Printout out({.page_length = 40});
    // The list keeps the order of the keys it is given, so the largest amount, inserted last,
    // comes first.
    drafts::list_prn(out, company.year(), {keys[2], keys[0], keys[1]}, columns);
    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        if (!line.text().trimmed().isEmpty())
            lines << line.text().section(QRegularExpression("\\s+$"), 0, 0);
    // A blank stands before each column, so the line is 9 + 11 + 9 + 13 + 9 = 51 places wide.
    const QString heading = " Date     Party Name Mode     Cheque No.     Amount";
    ASSERT_GE(lines.size(), 7);
    // Only the end of the print is compared, since the page's heading stands above it. The total
    // is 123456 + 1500 + 250.50 = 1,25,206.50, so the starred amount counts in full. The total
    // itself is not held to the column's eight places and ends at place 51, under the amounts.
    EXPECT_THAT(lines.mid(lines.size() - 7),
                ElementsAre(heading, QString(heading.size(), '-'),
                            " 01/06/25 VEDA LABS  Cheque   501          ********",
                            " 01/06/25 VEDA LABS  Cheque   501          1,500.00",
                            " 01/06/25 VEDA LABS  Cheque   501            250.50",
                            QString(heading.size(), '-'), "   3 Records" + QString(28, ' ') + "1,25,206.50"));
}

TEST(PaymentListPrint, ATextPageEndsFourLinesEarlyWithDashesAndTheTotalEndsUnderTheAmounts) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("VEDA LABS");
    std::vector<int> keys;
    // Twenty payments of 10 are too many for one page of 20 lines, which forces a page break.
    for (int n = 0; n < 20; ++n) {
        keys.push_back(db.insert("draft", {{"dd_nature", 'O'}}));
        db.update("draft", {{"date", "20250601"}, {"paid_to", supplier}, {"paid_by", 1}, {"amount", 10}},
                  "d_rec_no = ?", {keys.back()});
    }
    // The party's name and the amount alone: 1 + 30 and 1 + 13 places.
    ReportColumns columns = drafts::payment_list_columns(db);
    for (ReportColumn& column : columns)
        column.print_this = column.fldname == "LEDNAME" || column.fldname == "AMOUNT";
    platform::Printout out({.page_length = 20});
    drafts::list_prn(out, company.year(), keys, columns);
    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        lines << line.text().section(QRegularExpression("\\s+$"), 0, 0);
    ASSERT_EQ(lines.size() % 20, 0) << "the last page is filled too";
    const QString dashes(45, '-');
    // The 16th line of the first page is the last that it holds; dashes follow, and then empty lines.
    EXPECT_EQ(lines[16], dashes);
    EXPECT_THAT(lines.mid(17, 3), ElementsAre("", "", ""));
    // The second page repeats title and column heading after three empty lines. The title line is
    // 24 + 52 + 12 = 88 places, so the page number stands well beyond the 45 dashes of the table.
    EXPECT_THAT(lines.mid(20, 7),
                ElementsAre("", "", "", "Payment to Supplier List" + QString(52, ' ') + "Page No.:  2",
                            dashes, " Party Name" + QString(28, ' ') + "Amount", dashes));
    EXPECT_FALSE(lines.join('|').contains("Contd."));
    // The count and its label take 12 places, and 12 + 27 + 6 = 45 puts the end of the total under
    // the last place of the amounts.
    const QString total = "  20 Records" + QString(27, ' ') + "200.00";
    EXPECT_EQ(total.size(), 45);
    EXPECT_TRUE(lines.contains(total));
    EXPECT_EQ(lines[lines.indexOf(total) - 1], dashes);

    // With the amounts ending before the 27th place, the total ends there; a bar stands before them, since
    // they are not the chooser's first column, but not in the heading.
    for (ReportColumn& column : columns)
        column.print_this = column.fldname == "AMOUNT";
    platform::Printout narrow({.page_length = 72, .heading = {.line_between = true}});
    drafts::list_prn(narrow, company.year(), keys, columns);
    QStringList narrow_lines;
    for (const platform::PrintLine& line : narrow.lines())
        narrow_lines << line.text().section(QRegularExpression("\\s+$"), 0, 0);
    // 12 + 9 + 6 = 27 places, although the amount column ends at place 14.
    EXPECT_TRUE(narrow_lines.contains("  20 Records" + QString(9, ' ') + "200.00"));
    EXPECT_TRUE(narrow_lines.contains(QString(8, ' ') + "Amount"));
    // The bar takes the place of the blank before the column, so a row is still 1 + 8 + 5 = 14
    // places and the amounts stay under their heading.
    EXPECT_EQ(narrow_lines.count("|" + QString(8, ' ') + "10.00"), 20);

    // Drawn pages have their title in bold.
    platform::Printout drawn({.type = platform::PrintType::Pages});
    drafts::list_prn(drawn, company.year(), keys, columns);
    bool bold_title = false;
    // Only the first page is searched, and a title that is missing fails the test just as one that
    // is not bold.
    for (const platform::Mark& mark : drawn.canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            bold_title = bold_title || (text->text.startsWith("Payment to Supplier List") && text->font.bold);
    EXPECT_TRUE(bold_title);
}

} // namespace
