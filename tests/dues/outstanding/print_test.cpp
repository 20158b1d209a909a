#include "dues/outstanding/print.h"

#include "core/text.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using platform::Code;
using platform::PrintLine;

OutstandingRow bill(const QString& number, QDate date, Decimal amount, Decimal paid = {}) {
    OutstandingRow row{.bill_no = number,
                       .bill_no1 = number,
                       .date = date,
                       .inv_date = date,
                       .date1 = date,
                       .due_on = date.addDays(30),
                       .bill_amt = amount,
                       .paid_amt = paid,
                       .dues_amt = amount - paid,
                       .ledname = number,
                       .ledname1 = "VEDA LABS",
                       .due_per = 10,
                       .chq_no = "CH-77"};
    row.periods[0] = row.dues_amt;
    return row;
}

/// One customer's dues run together, with bill numbers and a total.
const PrintRequest asha_run_together{.style = PrintStyle::Style2,
                                     .with_bill_no = true,
                                     .with_total = true,
                                     .as_on = "30/06/25",
                                     .party_name = "ASHA MEDICALS"};

platform::Printout text_printout() {
    return platform::Printout(platform::PrintSetup{.to_printer = true, .firm = {.name = "SAHYADRI TRADERS"}});
}

QStringList texts(const platform::Printout& out) {
    QStringList lines;
    for (const PrintLine& line : out.lines())
        lines << line.text();
    return lines;
}

TEST(OutstandingPrint, AOneSupplierLineHasItsColumnsAndTheTotalStandsUnderTheDues) {
    platform::Printout out = text_printout();
    const PrintRequest request{
        .suppliers = true, .due_dates = true, .with_cheque = true, .as_on = "30/06/25"};
    print_outstanding(out, request, {bill("V-1", QDate(2025, 6, 20), 1000, 400)});

    const QStringList lines = texts(out);
    const auto heading =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("Invoice"); });
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(heading->size(), 91);
    const PrintLine& coded = out.lines()[static_cast<std::size_t>(heading - lines.begin())];
    EXPECT_EQ(coded.codes().front().code, Code::CondensedOn);

    const auto row = std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("V-1"); });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(*row,
              "V-1             20/06 20/06     1,000.00 20/07   10       400.00          600.00 CH-77     ");
    EXPECT_EQ(trim_right(lines.back()), QString(65, ' ') + "         600.00");
}

/// A bill of a crore: "1,00,00,000.00" takes 14 places where a bill amount has 12, so that column and its
/// heading widen by 2 and the total dues stand 2 further right; the periods' whole rupees widen from 9 to
/// the 11 of "1,00,00,000". The summary's amount widens likewise.
TEST(OutstandingPrint, ABillOfACroreWidensItsColumnsRatherThanPrintingAsterisks) {
    platform::Printout out = text_printout();
    print_outstanding(out, {.limits = {30, 60, 90, 120}, .period_detail = true, .as_on = "30/06/25"},
                      {bill("A/1", QDate(2025, 6, 20), 10000000)});
    const QStringList lines = texts(out);
    EXPECT_TRUE(lines.filter("*").isEmpty());
    const auto printed = [&](const QString& start) {
        return std::ranges::any_of(lines, [&](const QString& line) { return line.startsWith(start); });
    };
    EXPECT_TRUE(printed("Bill Number     Bill " + QString(7, ' ') + "Bill" + QString(5, ' ') + "Over" +
                        QString(5, ' ') + "Paid" + QString(11, ' ') + "Total" + QString(10, ' ') + "0 - 30"));
    EXPECT_TRUE(printed("A/1" + QString(13, ' ') + "20/06 1,00,00,000.00   10" + QString(15, ' ') +
                        "1,00,00,000.00 1,00,00,000"));
    EXPECT_TRUE(printed(QString(56, ' ') + "1,00,00,000.00 1,00,00,000")) << lines.join('\n').toStdString();

    const SummaryPrint summary = summary_print(
        {.as_on = "30/06/25"}, {{.ledname = "ASHA MEDICALS", .inv_cnt = 1, .amount = 10000000}});
    EXPECT_EQ(summary.width, 69);
    EXPECT_EQ(summary.lines[0], "  ASHA MEDICALS" + QString(22, ' ') + QString(5, ' ') + QChar(0xA6) +
                                    "     1" + QString(5, ' ') + "|" + "1,00,00,000.00");
}

/// The rule under the headings is as long as the bill lines: a customer's bill lines take 21 for the number
/// and date, 13 for the bill, 5 for the days, 13 paid and 16 due (68); the periods add 5 columns of 1 + 9
/// (118) and the cheque 1 + 10. Drawn pages rule every rule as far, not across the page.
TEST(OutstandingPrint, TheRulesAreAsLongAsTheBillLines) {
    const struct {
        bool period_detail, with_cheque;
        int width;
    } cases[] = {{false, false, 68}, {true, false, 118}, {false, true, 79}, {true, true, 129}};
    for (const auto& shape : cases) {
        const PrintRequest request{.limits = {30, 60, 90, 120},
                                   .period_detail = shape.period_detail,
                                   .with_cheque = shape.with_cheque,
                                   .as_on = "30/06/25"};
        const std::vector<OutstandingRow> rows{bill("A/1", QDate(2025, 6, 20), 1000)};
        platform::Printout out = text_printout();
        print_outstanding(out, request, rows);
        const QStringList lines = texts(out);
        EXPECT_TRUE(lines.contains(QString(shape.width, '_'))) << shape.width;
        const auto row =
            std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("A/1"); });
        ASSERT_NE(row, lines.end());
        EXPECT_EQ(row->size(), shape.width);

        // Drawn, with rules under the rows: every rule is as long as the bill lines, not the page.
        const platform::Font font{"Courier New", 6};
        platform::Printout drawn(platform::PrintSetup{
            .type = platform::PrintType::Pages, .font = font, .heading = {.row_line = true}});
        print_outstanding(drawn, request, rows);
        int rules = 0;
        for (const platform::Mark& mark : drawn.canvas().pages().front())
            if (const auto* rule = std::get_if<platform::LineMark>(&mark)) {
                ++rules;
                EXPECT_NEAR(rule->line.length(), font.width_of(QString(shape.width, 'M')), 0.01)
                    << shape.width;
            }
        EXPECT_EQ(rules, 2);
    }
}

TEST(OutstandingPrint, ThePageNumberEndsTheLastTitleLine) {
    platform::Printout out(
        platform::PrintSetup{.heading = {.firm_name = true}, .firm = {.name = "SAHYADRI TRADERS"}});
    const PrintRequest request{.as_on = "30/06/25",
                               .subtitle = "For Bill Date After 30 Days",
                               .city_choice = "All City",
                               .party_name = "ASHA MEDICALS"};
    print_outstanding(out, request, {bill("A/1", QDate(2025, 6, 20), 1000)});

    const QStringList lines = texts(out);
    ASSERT_GE(lines.size(), 8);
    // The margin of two lines, then each heading centred on 80 columns with its half column dropped.
    EXPECT_EQ(
        lines.mid(0, 8),
        QStringList({"", "", QString(32, ' ') + "SAHYADRI TRADERS", QString(31, ' ') + "Party Outstanding",
                     QString(26, ' ') + "For Bill Date After 30 Days",
                     QString(33, ' ') + "For, All City" + QString(19, ' ') + "Page No.    1",
                     QString(32, ' ') + "As on :30/06/25", QString(31, ' ') + "For, ASHA MEDICALS"}));
}

TEST(OutstandingPrint, TheTopMarginCountsTowardsTheTextPage) {
    std::vector<OutstandingRow> rows;
    for (int number = 1; number <= 40; ++number)
        rows.push_back(bill("A/" + QString::number(number), QDate(2025, 6, 1), 100));
    const auto rows_on_first_page = [&](int margin) {
        platform::Printout out(platform::PrintSetup{
            .page_length = 30, .heading = {.firm_name = true}, .firm = {.name = "SAHYADRI TRADERS"}});
        print_outstanding(out, {.suppliers = true, .as_on = "30/06/25", .top_margin = margin}, rows);
        int count = 0;
        for (const QString& line : texts(out)) {
            if (line.contains("Page No.    2"))
                break;
            count += line.startsWith("A/") ? 1 : 0;
        }
        return count;
    };
    // The margin, the firm, the title, the as-on date, the two column headings and their rule take m + 6
    // lines; the page turns once 4 lines are left of 30.
    EXPECT_EQ(rows_on_first_page(1), 19);
    EXPECT_EQ(rows_on_first_page(5), 15);
}

TEST(OutstandingPrint, APageFootPartsNoPartyFromItsAddressFirstBillOrTotal) {
    std::vector<OutstandingRow> rows;
    for (int party = 1; party <= 12; ++party) {
        rows.push_back({.kind = RowKind::Heading,
                        .ledname = "PARTY " + QString::number(party),
                        .city_name = "PUNE",
                        .address1 = "ROAD " + QString::number(party)});
        for (int bill_no = 1; bill_no <= party % 3 + 1; ++bill_no) {
            OutstandingRow item = bill("B-" + QString::number(bill_no), QDate(2025, 6, 1), 100);
            item.ledname = "          B-" + QString::number(bill_no);
            rows.push_back(item);
        }
        rows.push_back({.kind = RowKind::Total, .ledname = "              Total :- "});
    }
    // Every length puts the page's foot at another line of the parties.
    for (int length = 24; length <= 32; ++length) {
        platform::Printout out(platform::PrintSetup{.page_length = length});
        print_outstanding(out, {.several = true, .as_on = "30/06/25"}, rows);
        const QStringList lines = texts(out);
        ASSERT_TRUE(lines.join('\n').contains("Page No.    2")) << length;
        for (qsizetype at = 1; at + 2 < lines.size(); ++at) {
            // A party's name heads its address and first bill; on a page that its bills go on to, the bills.
            if (lines[at].startsWith("PARTY ") && !lines[at - 1].startsWith("____")) {
                EXPECT_TRUE(lines[at + 1].startsWith("ROAD ")) << length << ": " << lines[at].toStdString();
                EXPECT_TRUE(lines[at + 2].startsWith("          B-"))
                    << length << ": " << lines.mid(at - 3, 8).join("\n").toStdString();
            }
            if (lines[at].startsWith("PARTY ") && lines[at - 1].startsWith("____")) {
                EXPECT_TRUE(lines[at + 1].startsWith("ROAD ") || lines[at + 1].startsWith("          B-"))
                    << length << ": " << lines[at].toStdString();
            }
            if (lines[at].contains("Total :-")) {
                EXPECT_TRUE(lines[at - 1].startsWith("          B-")) << length << ": " << at;
            }
        }
    }
}

TEST(OutstandingPrint, APartysBillsThatGoOnOverAPageStandUnderItsNameAgain) {
    std::vector<OutstandingRow> rows{
        {.kind = RowKind::Heading, .ledname = "PARTY 1", .city_name = "PUNE", .address1 = "ROAD 1"}};
    for (int bill_no = 1; bill_no <= 40; ++bill_no) {
        OutstandingRow item = bill("B-" + QString::number(bill_no), QDate(2025, 6, 1), 100);
        item.ledname = "          B-" + QString::number(bill_no);
        rows.push_back(item);
    }
    rows.push_back({.kind = RowKind::Total, .ledname = "              Total :- "});
    platform::Printout out(platform::PrintSetup{.page_length = 30});
    print_outstanding(out, {.several = true, .as_on = "30/06/25"}, rows);
    QStringList lines = texts(out);
    for (QString& line : lines)
        line = trim_right(line);
    const auto names = lines.filter(QRegularExpression("^PARTY 1"));
    ASSERT_GE(names.size(), 2);
    for (qsizetype at = 1; at < lines.size(); ++at)
        if (lines[at].startsWith("          B-") && !lines[at - 1].startsWith("          B-")) {
            EXPECT_TRUE(lines[at - 1].startsWith("PARTY 1") || lines[at - 1].startsWith("ROAD 1"))
                << lines[at - 1].toStdString();
        }
}

const platform::TextMark* mark_of(const platform::Printout& out, const QString& start) {
    for (const platform::Mark& mark : out.canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark); text && text->text.startsWith(start))
            return text;
    return nullptr;
}

platform::Printout drawn_printout(int top_margin, const PrintRequest& shape,
                                  const std::vector<OutstandingRow>& rows) {
    platform::Printout out(platform::PrintSetup{.type = platform::PrintType::Pages,
                                                .font = {.family = "Courier New", .points = 10, .bold = true},
                                                .heading = {.firm_name = true},
                                                .firm = {.name = "SAHYADRI TRADERS"}});
    PrintRequest request = shape;
    request.top_margin = top_margin;
    print_outstanding(out, request, rows);
    return out;
}

TEST(OutstandingPrint, DrawnPagesKeepThePageNumberOnTheTitleLineAndTheBoldToStyle2) {
    const std::vector<OutstandingRow> rows{bill("A/1", QDate(2025, 6, 20), 1000)};
    const PrintRequest style1{.as_on = "30/06/25", .city_choice = "All City"};
    const platform::Printout out = drawn_printout(0, style1, rows);
    const platform::TextMark* city = mark_of(out, "For, All City");
    const platform::TextMark* page_no = mark_of(out, "Page No.");
    ASSERT_TRUE(city && page_no);
    EXPECT_EQ(page_no->at.y(), city->at.y());
    EXPECT_EQ(page_no->align, platform::Align::Right);
    EXPECT_LT(page_no->at.y(), mark_of(out, "As on :")->at.y());
    for (const char* start : {"As on :", "Bill Number", "A/1"})
        ASSERT_TRUE(mark_of(out, start)) << start;
    for (const char* start : {"As on :", "Bill Number", "A/1"})
        EXPECT_FALSE(mark_of(out, start)->font.bold) << start;

    PrintRequest style2 = style1;
    style2.style = PrintStyle::Style2;
    style2.party_name = "ASHA MEDICALS";
    const platform::Printout run_together = drawn_printout(0, style2, rows);
    ASSERT_TRUE(mark_of(run_together, "ASHA MEDICALS") && mark_of(run_together, "As on :"));
    EXPECT_TRUE(mark_of(run_together, "ASHA MEDICALS")->font.bold);
    EXPECT_FALSE(mark_of(run_together, "As on :")->font.bold);

    // A top margin of one line feeds one line; none feeds two.
    const auto firm_top = [&](int margin) {
        return mark_of(drawn_printout(margin, style1, rows), "SAHYADRI")->at.y();
    };
    const double line = firm_top(2) - firm_top(1);
    EXPECT_GT(line, 0);
    EXPECT_EQ(firm_top(0), firm_top(2));
    EXPECT_NEAR(firm_top(3) - firm_top(2), line, 1e-9);
}

TEST(OutstandingPrint, Style2RunsACustomersDuesTogetherAndWrapsAt95) {
    platform::Printout out = text_printout();
    std::vector<OutstandingRow> rows;
    for (int number = 1; number <= 12; ++number)
        rows.push_back(bill("A/" + QString::number(number), QDate(2025, 6, number), 1000));
    rows.push_back(bill("A/13", QDate(2025, 6, 13), -50));
    print_outstanding(out, asha_run_together, rows);

    QStringList body;
    for (const QString& line : texts(out))
        if (line.startsWith("ASHA") || line.startsWith(QString(35, ' ') + "A/"))
            body << trim_right(line);
    // 35 + 8 + 5 x 10 = 93 leaves no room for ", A/7-1000"; the second line, which begins with its bill and
    // not with a comma, stops at 85 + 11 > 95.
    EXPECT_THAT(body,
                testing::ElementsAre("ASHA MEDICALS" + QString(22, ' ') +
                                         "A/1-1000, A/2-1000, A/3-1000, A/4-1000, A/5-1000, A/6-1000",
                                     QString(35, ' ') + "A/7-1000, A/8-1000, A/9-1000, A/10-1000, A/11-1000",
                                     QString(35, ' ') + "A/12-1000, A/13-(-)50, Total : 11950.00"));
    for (const QString& line : body)
        EXPECT_LE(line.size(), 95);
}

/// Dues of ten crores and more: the grand total, carried over a page and closing the list, prints grouped on
/// to the crore where it outgrows its picture of eight digits.
TEST(OutstandingPrint, Style2PrintsAGrandTotalOfTensOfCroresWhole) {
    platform::Printout out = text_printout();
    PrintRequest request = asha_run_together;
    request.several = true;
    std::vector<OutstandingRow> rows;
    for (int party = 1; party <= 80; ++party) {
        rows.push_back({.kind = RowKind::Heading, .ledname = "PARTY " + QString::number(party)});
        rows.push_back(bill("A/" + QString::number(party), QDate(2025, 6, 1), 2000000));
    }
    print_outstanding(out, request, rows);

    const QStringList lines = texts(out);
    EXPECT_TRUE(lines.filter("*").isEmpty()) << lines.join('\n').toStdString();
    // 80 bills of 20,00,000 make 16,00,00,000; the first page's foot carries the 64 that stood above it.
    const QStringList totals = lines.filter(QRegularExpression("^ {35}Total : "));
    EXPECT_THAT(totals, testing::ElementsAre(QString(35, ' ') + "Total : " + "12,80,00,000.00",
                                             QString(35, ' ') + "Total : " + "16,00,00,000.00"));
}

/// A name of 35 characters or more is cut to 34, so that a blank still parts it from its first bill.
TEST(OutstandingPrint, Style2KeepsABlankAfterALongName) {
    platform::Printout out = text_printout();
    PrintRequest request = asha_run_together;
    request.party_name = "SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES";
    print_outstanding(out, request, {bill("A/1", QDate(2025, 6, 1), 1000)});
    EXPECT_THAT(texts(out),
                testing::Contains("SHREE SIDDHIVINAYAK MEDICAL AND GE A/1-1000, Total : 1000.00"));
}

TEST(OutstandingPrint, Style2PutsATotalThatDoesNotFitOnItsOwnRuledLine) {
    platform::Printout out(platform::PrintSetup{.heading = {.row_line = true}, .firm = {.name = "SAHYADRI"}});
    std::vector<OutstandingRow> rows;
    for (int number = 1; number <= 6; ++number)
        rows.push_back(bill("A/" + QString::number(number), QDate(2025, 6, number), 1000));
    print_outstanding(out, asha_run_together, rows);

    QStringList lines;
    for (const QString& line : texts(out))
        lines << trim_right(line);
    const QString underscores(95, '_');
    // The heading's rule is as long as the 95 characters of the column heading.
    const auto heading = lines.indexOf(QRegularExpression(" Name of the Party.*"));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(lines.value(heading + 1), underscores);
    // 35 + 8 + 5 x 10 = 93 leaves no room for ", Total : 6000.00": the total stands alone under the items,
    // and only that line is ruled.
    const auto items = lines.indexOf(QRegularExpression("ASHA MEDICALS.*"));
    ASSERT_GE(items, 0);
    EXPECT_EQ(lines.mid(items, 4),
              QStringList({"ASHA MEDICALS" + QString(22, ' ') +
                               "A/1-1000, A/2-1000, A/3-1000, A/4-1000, A/5-1000, A/6-1000",
                           QString(35, ' ') + "Total : 6000.00", underscores,
                           QString(35, ' ') + "Total : " + "      6,000.00"}));
}

/// Without Row Line a drawn page rules no party's line, so neither does it rule a total that stands on a
/// line of its own: Asha's six bills leave no room for her total beside them, and Bina's name follows it.
TEST(OutstandingPrint, DrawnStyle2RulesATotalOfItsOwnOnlyWithRowLine) {
    std::vector<OutstandingRow> rows{{.kind = RowKind::Heading, .ledname = "ASHA MEDICALS"}};
    for (int number = 1; number <= 6; ++number)
        rows.push_back(bill("A/" + QString::number(number), QDate(2025, 6, number), 1000));
    rows.push_back({.kind = RowKind::Heading, .ledname = "BINA STORES"});
    rows.push_back(bill("B/1", QDate(2025, 6, 9), 80));
    PrintRequest request = asha_run_together;
    request.several = true;
    for (const bool row_line : {false, true}) {
        platform::Printout out(platform::PrintSetup{.type = platform::PrintType::Pages,
                                                    .font = {.family = "Courier New", .points = 10},
                                                    .heading = {.row_line = row_line},
                                                    .firm = {.name = "SAHYADRI"}});
        print_outstanding(out, request, rows);
        const std::vector<platform::Mark>& page = out.canvas().pages().front();
        const auto total = std::ranges::find_if(page, [](const platform::Mark& mark) {
            const auto* text = std::get_if<platform::TextMark>(&mark);
            return text && text->text.trimmed() == "Total : 6000.00";
        });
        ASSERT_NE(total, page.end());
        ASSERT_NE(total + 1, page.end());
        EXPECT_EQ(std::holds_alternative<platform::LineMark>(*(total + 1)), row_line) << row_line;
    }
}

TEST(OutstandingPrint, TheSummaryHandsItsLinesOf67CharactersToTheLayout) {
    const SummaryPrint print = summary_print(
        {.as_on = "30/06/25"}, {{.ledname = "ASHA MEDICALS", .inv_cnt = 3, .amount = Decimal("1234.50")},
                                {.ledname = "VEDA LABS", .inv_cnt = 1, .amount = Decimal("-200")}});
    EXPECT_EQ(print.heading, "Party Outstanding");
    EXPECT_EQ(print.qualifier, "Summary");
    EXPECT_EQ(print.as_on, "As on :30/06/25");
    EXPECT_EQ(print.width, 67);
    ASSERT_EQ(print.lines.size(), 4);
    EXPECT_EQ(print.lines[0], "  ASHA MEDICALS" + QString(22, ' ') + QString(5, ' ') + QChar(0xA6) +
                                  "     3" + QString(5, ' ') + "|" + "    1,234.50");
    EXPECT_EQ(print.lines[2], QString(67, '_'));
    // Each heading ends where its figures end: the count at the 49th character, the amount at the 67th.
    EXPECT_EQ(print.columns.indexOf("No.") + 3, print.lines[0].indexOf("3") + 1);
    EXPECT_EQ(print.columns.indexOf("Amount") + 6, 67);
    // Only what is owed adds to the total.
    EXPECT_EQ(print.lines[3], QString(5, ' ') + "Party : 2 Rs.:" + "       1,234.50");
}

} // namespace
} // namespace outstanding
