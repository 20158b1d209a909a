#include "dues/dueslist/print.h"

#include "support/test_company.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace dues {
namespace {

DuesRow item(const char* city, int ledcode, const char* name, const char* bill, const char* date,
             Decimal amount, Decimal running, int days) {
    return {.kind = RowKind::Party,
            .ledcode = ledcode,
            .ledname = name,
            .show_name = running == amount ? QString(name) : QString(),
            .city_name = city,
            .date = day(date),
            .amount = amount,
            .tot_amt = running,
            .xdays = days,
            .bill_no = bill,
            .bill_date = day(date),
            .bill_amt = amount};
}

/// Two parties in one city, the first with three bills.
Dues two_parties() {
    Dues dues{.cities = {"Nagpur"}};
    dues.rows = {{.kind = RowKind::City, .city_name = "Nagpur"},
                 item("Nagpur", 1, "Asha Medicals", "S/1", "2025-04-01", 1000, 1000, 29),
                 item("Nagpur", 1, "Asha Medicals", "S/2", "2025-04-10", 500, 1500, 20),
                 item("Nagpur", 1, "Asha Medicals", "S/3", "2025-04-20", 250, 1750, 10),
                 item("Nagpur", 2, "Bina Stores", "S/4", "2025-04-12", 80, 80, 18),
                 {.kind = RowKind::CityTotal, .city_name = "Nagpur", .tot_amt = 1830}};
    dues.summary = {{.amount = 1750, .city_name = "Nagpur", .ledname = "Asha Medicals"},
                    {.amount = 80, .city_name = "Nagpur", .ledname = "Bina Stores"}};
    return dues;
}

QStringList printed(const Dues& dues, const DuesPrintOptions& options) {
    platform::Printout out;
    print_dues(out, dues, options, {.as_on = day("2025-04-30")});
    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        lines << line.text();
    return lines;
}

TEST(DuesPrint, Style1RunsAPartysBillsTogetherAndWrapsBeforeTheNinetySixthColumn) {
    const QStringList lines = printed(two_parties(), {});
    const QString indent(35, ' ');
    EXPECT_THAT(lines.mid(0, 5),
                ElementsAre(QString(32, ' ') + "Dues List Detail", QString(31, ' ') + "As on :30/04/2025",
                            QString(32, ' ') + "For City :Nagpur",
                            " Name of the Party                 Amount Detail", QString(95, '_')));
    // Each item is 31 characters; the third would end at column 98.
    EXPECT_EQ(lines[5],
              "Asha Medicals                      1,000(S/1-01/04/2025)(29 D), 500(S/2-10/04/2025)(20 D)");
    // A continued item names its bill as the others do.
    EXPECT_EQ(lines[6], indent + "250(S/3-20/04/2025)(10 D), Total : 1,750.00");
    EXPECT_EQ(lines[7], "Bina Stores                        80(S/4-12/04/2025)(18 D), Total : 80.00");
    EXPECT_EQ(lines[8], QString(96, '_'));
}

TEST(DuesPrint, ATotalThatTakesALineOfItsOwnStandsUnderTheItems) {
    Dues dues = two_parties();
    dues.rows.erase(dues.rows.begin() + 3); // Asha's third bill
    const QStringList lines = printed(dues, {});
    EXPECT_EQ(lines[5],
              "Asha Medicals                      1,000(S/1-01/04/2025)(29 D), 500(S/2-10/04/2025)(20 D)");
    EXPECT_EQ(lines[6], QString(35, ' ') + "Total : 1,500.00");
}

TEST(DuesPrint, Style2GivesABillALineAndAPartyOfSeveralBillsItsTotal) {
    const QStringList lines = printed(two_parties(), {.style = PrintStyle::Style2});
    // Each heading ends where its figures end: the bill lines below hold their balance at 75-88.
    EXPECT_EQ(lines[3],
              "Name of The Party                            Due          Bill        Over       Balance");
    EXPECT_EQ(lines[4],
              "   Bill Number      Bill Date  Bill Amount   Date        Dues          Day        Amount");
    EXPECT_EQ(lines[6], "Asha Medicals");
    // No due date: five blanks in its place.
    EXPECT_EQ(lines[7],
              "   S/1              01/04/25      1,000.00                 1,000.00     29      1,000.00");
    // The party's total stands under its last balance, ending at 88 as the bill lines do.
    EXPECT_EQ(lines[10], QString(63, ' ') + "Total :          1,750.00");
    EXPECT_EQ(lines[11], "Bina Stores");
    EXPECT_EQ(lines[13], "Total   2 Parties and dues          1,830.00");
}

TEST(DuesPrint, Style2WithoutBalanceTotalsAPartyUnderItsDues) {
    const QStringList lines = printed(two_parties(), {.style = PrintStyle::Style2,
                                                      .with_over_days = false,
                                                      .with_due_date = false,
                                                      .with_balance = false});
    // Bill amount to column 42, then 2 blanks and the dues in 15: the last figure ends at 59.
    EXPECT_EQ(lines[3], "Name of The Party                                 Bill     ");
    EXPECT_EQ(lines[7], "   S/1              01/04/25      1,000.00         1,000.00");
    EXPECT_EQ(lines[10], QString(34, ' ') + "Total :          1,750.00");
}

/// Asha owes a bill of a crore and one of 250. "1,00,00,000.00" takes 14 places where a bill amount and a
/// balance have 12: those columns widen by 2, their headings with them, and nothing prints as asterisks.
TEST(DuesPrint, ABillOfACroreWidensItsColumnsInEveryLayout) {
    Dues dues{.cities = {"Nagpur"}};
    dues.rows = {item("Nagpur", 1, "Asha Medicals", "S/1", "2025-04-01", 10000000, 10000000, 29),
                 item("Nagpur", 1, "Asha Medicals", "S/2", "2025-04-10", 250, 10000250, 20)};
    dues.summary = {{.amount = 10000250, .city_name = "Nagpur", .ledname = "Asha Medicals"}};

    const QStringList style2 = printed(dues, {.style = PrintStyle::Style2});
    EXPECT_EQ(style2[3],
              "Name of The Party" + QString(27, ' ') + "   Due          Bill        Over         Balance");
    EXPECT_EQ(style2[4],
              "   Bill Number      Bill Date    Bill Amount   Date        Dues          Day          Amount");
    EXPECT_EQ(style2[7],
              "   S/1              01/04/25  1,00,00,000.00           1,00,00,000.00     29  1,00,00,000.00");
    EXPECT_EQ(style2[8],
              "   S/2              10/04/25          250.00                   250.00     20  1,00,00,250.00");
    EXPECT_EQ(style2[9], QString(67, ' ') + "Total :    1,00,00,250.00");

    const QStringList style1 = printed(dues, {});
    EXPECT_EQ(style1[5], "Asha Medicals" + QString(22, ' ') +
                             "1,00,00,000(S/1-01/04/2025)(29 D), 250(S/2-10/04/2025)(20 D)");
    EXPECT_EQ(style1[6], QString(35, ' ') + "Total : 1,00,00,250.00");

    const QStringList summary = printed(dues, {.summary = true});
    EXPECT_EQ(summary[3], "  Party" + QString(38, ' ') + "Amount");
    EXPECT_EQ(summary[4], QString(50, '_'));
    EXPECT_EQ(summary[5], " Asha Medicals" + QString(23, ' ') + "1,00,00,250.00");
    EXPECT_EQ(summary[6], QString(51, '_'));
    EXPECT_EQ(summary[7], QString(24, ' ') + "Total Dues = 1,00,00,250.00");
}

/// A name of 35 characters or more is cut to 34, so that a blank still parts it from its first bill.
TEST(DuesPrint, ALongNameKeepsABlankBeforeItsBills) {
    Dues dues{.cities = {"Nagpur"}};
    dues.rows = {
        item("Nagpur", 1, "SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES", "S/1", "2025-04-01", 80, 80, 29)};
    EXPECT_EQ(printed(dues, {}).at(5),
              "SHREE SIDDHIVINAYAK MEDICAL AND GE 80(S/1-01/04/2025)(29 D), Total : 80.00");
}

/// Drawn pages set the name one place in, under its heading: it is cut to 33, so that its first bill still
/// begins at 35, under "Amount Detail", with a blank before it.
TEST(DuesPrint, ADrawnLongNameKeepsABlankBeforeItsBillsUnderTheirHeading) {
    Dues dues{.cities = {"Nagpur"}};
    dues.rows = {item("Nagpur", 1, "SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES", "S/1", "2025-04-01",
                      12000000, 12000000, 29)};
    platform::Printout out({.type = platform::PrintType::Pages, .font = {"Courier New", 10}});
    print_dues(out, dues, {}, {.as_on = day("2025-04-30")});
    QStringList texts;
    for (const platform::Mark& mark : out.canvas().pages()[0])
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            texts << text->text;
    ASSERT_TRUE(texts.contains(" Name of the Party                 Amount Detail"));
    EXPECT_TRUE(
        texts.contains(" SHREE SIDDHIVINAYAK MEDICAL AND G 1,20,00,000(S/1-01/04/2025)(29 D), Total : "
                       "1,20,00,000.00"))
        << texts.join('\n').toStdString();
}

TEST(DuesPrint, ASummaryOfOneCityHasNeitherAddressNorCityAndTotalsItsParties) {
    const QStringList lines = printed(two_parties(), {.summary = true});
    EXPECT_EQ(lines[3], "  Party                                    Amount");
    EXPECT_EQ(lines[4], QString(48, '_'));
    EXPECT_EQ(lines[5], " Asha Medicals                           1,750.00");
    EXPECT_EQ(lines[7], QString(49, '_'));
    EXPECT_EQ(lines[8], QString(22, ' ') + "Total Dues =       1,830.00");
}

TEST(DuesPrint, AFullTextPageEndsWithARuleAndTheNextBeginsWithTheHeading) {
    Dues dues = two_parties();
    dues.rows.clear();
    for (int party = 1; party <= 70; ++party)
        dues.rows.push_back(item("Nagpur", party, "Party", "S", "2025-04-01", 10, 10, 1));
    const QStringList lines = printed(dues, {.with_total = false});
    ASSERT_GT(lines.size(), 80);
    // Five heading lines, then a party a line until four are left in hand.
    EXPECT_EQ(lines[68], QString(95, '_'));
    EXPECT_EQ(lines[72], "");
    EXPECT_EQ(lines[75], QString(32, ' ') + "Dues List Detail");
}

TEST(DuesPrint, Style2NamesThePartyAgainOverTheBillsThatGoOnToTheNextPage) {
    Dues dues = two_parties();
    dues.rows.clear();
    for (int bill = 1; bill <= 80; ++bill)
        dues.rows.push_back(item("Nagpur", 1, "Asha Medicals", "S", "2025-04-01", 10, 10 * bill, 1));
    const QStringList lines = printed(dues, {.style = PrintStyle::Style2});
    const qsizetype second_page = lines.indexOf(QRegularExpression(".*Dues List Detail"), 10);
    ASSERT_GT(second_page, 0);
    // Under the page's heading, closed by its rule.
    const qsizetype rule = lines.indexOf(QString(95, '_'), second_page);
    ASSERT_GT(rule, second_page);
    EXPECT_EQ(lines[rule + 1], "Asha Medicals");
    EXPECT_TRUE(lines[rule + 2].startsWith("   S "));
    EXPECT_EQ(lines.count("Asha Medicals"), 2);
}

/// The lowest text on a drawn page, and the first rule drawn on it.
struct DrawnPage {
    double lowest = 0;
    std::optional<QLineF> first_rule{};
};

DrawnPage drawn(const platform::Page& page) {
    DrawnPage found;
    for (const platform::Mark& mark : page) {
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            found.lowest = std::max(found.lowest, text->at.y());
        else if (const auto* rule = std::get_if<platform::LineMark>(&mark); rule && !found.first_rule)
            found.first_rule = rule->line;
    }
    return found;
}

TEST(DuesPrint, DrawnStyle2PagesTurnOnceTheNextLineComesWithin150UnitsOfTheFoot) {
    Dues dues = two_parties();
    dues.rows.clear();
    for (int party = 1; party <= 60; ++party)
        dues.rows.push_back(item("Nagpur", party, "Party", "S", "2025-04-01", 10, 10, 1));
    const platform::Font font{"Courier New", 14};
    platform::Printout out({.type = platform::PrintType::Pages, .font = font});
    print_dues(out, dues, {.style = PrintStyle::Style2}, {.as_on = day("2025-04-30")});
    ASSERT_GT(out.canvas().pages().size(), 1);
    // Each party takes its name and its bill line; the page turns after the bill line that ends within 150
    // units of the foot, so the bill line before it ended higher.
    const double line = font.line_height();
    const double foot = out.page_height() - 150;
    const double last = drawn(out.canvas().pages()[0]).lowest;
    EXPECT_GE(last + line, foot);
    EXPECT_LT(last - line, foot);
}

TEST(DuesPrint, ADrawnHeadingIsRuledAsFarAsTheRuleOfTheTextPrintReaches) {
    const platform::Font font{"Courier New", 10};
    platform::Printout out({.type = platform::PrintType::Pages, .font = font});
    print_dues(out, two_parties(), {.summary = true}, {.as_on = day("2025-04-30")});
    // One city: a rule of 48 characters.
    const std::optional<QLineF> rule = drawn(out.canvas().pages()[0]).first_rule;
    ASSERT_TRUE(rule);
    EXPECT_NEAR(rule->length(), font.width_of(QString(48, 'M')), 0.01);
}

} // namespace
} // namespace dues
