/*
 * Prints stock reports into an in-memory Printout and compares the lines it collects, with blanks
 * and rules spelled out so that a column shifted by one character fails. The first tests feed
 * hand-made rows to the printing functions and so need no books. The later ones, on StockFixture,
 * save purchases and sales, compute a statement from them and then print it or turn it into lines.
 * Data flows one way, from books to statement to prepared lines or sections to Printout. Bills
 * must therefore be saved, and any direct change to their tables made, before the statement is
 * taken.
 */
#include "platform/printout.h"
#include "stock/printouts/firm_heading.h"
#include "stock/printouts/prepared_lines.h"
#include "stock/stock_fixture.h"

namespace stock {
namespace {

using platform::Code;
using platform::Printout;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = PreparedLine::Kind;

// A period that starts and ends on the same day is titled "As On" that date; two different days
// give "Between". The title's 31 characters on 80 columns leave 49 blanks, so 24 go in front.
const PrintOptions as_on{.period = {day("2025-06-30"), day("2025-06-30")}};
const std::string title = std::string(24, ' ') + "Stock Report As On : 30/06/2025";

// Takes the text of each line alone. A test that cares about printer codes has to compare
// out.lines() itself.
std::vector<std::string> texts(const Printout& out) {
    std::vector<std::string> lines;
    for (const auto& line : out.lines())
        lines.push_back(line.text().toStdString());
    return lines;
}

std::string blanks(int count) { return std::string(count, ' '); }
std::string dashes(int count) { return std::string(count, '-'); }

// The quantity is fixed at 2, so a company given the value 0 still has stock. A test can thus show
// that such a company is left out because of its value.
CompanyTotal company_with(const char* name, bool is_main, Decimal value) {
    CompanyTotal company{{}, 0, name, is_main};
    company.cl_qnt = 2;
    company.cl_value = value;
    return company;
}

PreparedLines many_lines(int count) {
    // The parentheses matter: they choose the vector constructor that repeats one row count times.
    return {"HEAD", std::vector<PreparedLine>(count, {Kind::Body, "row"})};
}

TEST(Printouts, FirmHeadingLeavesOutWhatCannotBeCentred) {
    // On 20 columns "Pune" gets (20 - 4) / 2 = 8 blanks, while "Asha" gets 6, as if its four
    // letters took eight columns. The address line of 20 characters fills the whole width and is
    // dropped, yet the blank lines around the heading stay.
    Printout out({.page_width = 20,
                  .heading = {.firm_name = true, .with_address = true},
                  .firm = {.name = "Asha", .address = {"Pune", QString(20, 'x')}}});
    prnhead(out);
    EXPECT_THAT(texts(out), ElementsAre("", blanks(6) + "Asha", blanks(8) + "Pune", ""));
}

TEST(Printouts, TitleIsCentredForItsPitchOrLeftOut) {
    // Both a report type and the breakage flag are set. The type wins: the title reads "Old
    // Stock", recased from capitals, and has no "DAMAGE" in it.
    const PrintOptions between{
        .rpt_type = "OLD STOCK", .period = {day("2025-06-01"), day("2025-06-30")}, .is_breakage = true};
    Printout printer({.to_printer = true});
    prd_sum_prn(printer, between, {QString(96, 'h')}, {});
    EXPECT_EQ(texts(printer)[0], blanks(11) + "Stock Old Stock Between 01/06/2025 - 30/06/2025");
    // Compared as a Printout line, so the codes count too: a heading of 96 characters must switch
    // the printer to its narrower pitch before the rule is drawn.
    EXPECT_EQ(printer.lines()[1], Code::Normal + Code::MoreCondensedOn + QString(96, '-'));

    // The title is exactly 31 characters long, so a page of 31 columns has no room to centre it
    // and the report starts with its first rule.
    Printout narrow({.page_width = 31});
    prd_det_prn(narrow, as_on, {"HEAD"});
    EXPECT_THAT(texts(narrow), ElementsAre("----", "HEAD", "----"));
}

TEST(Printouts, CompanyWiseNumbersAndTotalsOnlyMainCompanies) {
    Printout out;
    // The columns are asked for out of order and in mixed case, yet print in the report's own
    // order. "Nothing" has no value, so it gets no line and uses up no serial number. "Derma" is
    // not a main company: it prints unnumbered and its 20.00 stays out of the total, which remains
    // 12,34,567.50.
    com_spc_prn(out, as_on,
                {company_with("Nothing", true, 0), company_with("Veda", true, 1234567.5_d),
                 company_with("Derma", false, 20)},
                {"cl_value", "SNO", "CL_QNT"});
    EXPECT_THAT(texts(out),
                ElementsAre(title, dashes(56), "S/N  Company" + blanks(17) + "| Closing Qnt| Closing Value",
                            dashes(29) + "+" + dashes(10) + "+" + dashes(15),
                            "  1.Veda" + blanks(21) + "|      2.00|   12,34,567.50",
                            "    Derma" + blanks(20) + "|      2.00|          20.00", dashes(58),
                            blanks(29) + "       2.00    12,34,567.50"));
}

TEST(Printouts, PagesHave72LinesWhateverTheCompanysSetting) {
    Printout companies({.page_length = 66});
    com_spc_prn(companies, as_on, std::vector(65, company_with("Veda", true, 1)), {"CL_VALUE"});
    const auto lines = texts(companies);
    // A full page of 72, three lines before the next title, four lines of heading, the 65th
    // company, then a rule and the totals.
    ASSERT_EQ(lines.size(), 72u + 3 + 4 + 1 + 2);
    // The first page has 4 heading lines and 64 companies worth 1 each, at indexes 4 to 67. The
    // rule is at 68 and the total so far at 69. The next title comes at 72 + 3 = 75.
    EXPECT_EQ(lines[69], blanks(36) + "64.00");
    EXPECT_EQ(lines[75], title);

    // Here 64 rows are the most that fit: 4 heading lines and 64 rows make 68, with nothing padded
    // after them. One row more fills the page to 72 and adds the gap of three, a new heading and
    // the row itself.
    for (const auto& [rows, printed] : {std::pair{64, 68u}, {65, 72u + 3 + 4 + 1}}) {
        Printout detail({.page_length = 80});
        prd_det_prn(detail, as_on, many_lines(rows));
        EXPECT_EQ(detail.lines().size(), printed);
    }
}

// A Total is framed by rules and two in a row share the one between them, while a PlainTotal gets
// none. The rules around the heading are as long as "HEAD " with its trailing blank, five dashes;
// those around totals have four.
TEST(Printouts, DetailFramesTotalsAndStepsToEachCompany) {
    const PreparedLines prepared{"HEAD ",
                                 {{Kind::Company, "Veda"},
                                  {Kind::Body, "row"},
                                  {Kind::PlainTotal, "item"},
                                  {Kind::Total, "one"},
                                  {Kind::Total, "two"},
                                  {Kind::Company, "Zen"}}};
    Printout out;
    prd_det_prn(out, as_on, prepared);
    EXPECT_THAT(texts(out), ElementsAre(title, "-----", "HEAD ", "-----", "Veda", "row", "item", "----",
                                        "one", "----", "two", "----", "Zen"));

    PrintOptions fresh = as_on;
    fresh.each_on_fresh_page = true;
    Printout paged;
    prd_det_prn(paged, fresh, prepared);
    // Index 75 is the first line after a page of 72 and the gap of three. On a fresh page the
    // company's name stands where the title would be, followed by a rule and the column heading.
    EXPECT_EQ(texts(paged).at(75), "Zen");
    EXPECT_EQ(texts(paged).at(77), "HEAD ");
}

TEST(Printouts, APageThatEndsWithATotalIsClosedByOneRule) {
    // Each count of rows puts the total at another line of the page, one of them at its foot.
    for (int rows = 60; rows <= 72; ++rows) {
        PreparedLines prepared = many_lines(rows);
        prepared.lines.push_back({Kind::Total, "total"});
        prepared.lines.push_back({Kind::Body, "row"});
        Printout out;
        prd_det_prn(out, as_on, prepared);
        const auto lines = texts(out);
        for (std::size_t at = 1; at < lines.size(); ++at)
            EXPECT_FALSE(lines[at] == dashes(4) && lines[at - 1] == dashes(4))
                << rows << " rows, line " << at;
    }
}

TEST(Printouts, SummarySetsCellsSideBySideAndEndsWithItsAppendices) {
    const PreparedLines prepared{"HEAD",
                                 {{Kind::Company, "Veda"},
                                  {Kind::Body, "too long"},
                                  {Kind::Body, " b"},
                                  {Kind::Body, "c"},
                                  {Kind::Total, "sum"},
                                  {Kind::Company, "Zen"},
                                  {Kind::Body, "d"}}};
    // Two cells to a line, each cut or padded to 4 characters with a blank between: "too long"
    // becomes "too ", and with " b" gives "too   b". The odd cell "c" is printed by itself before
    // "Zen" starts, and the Total line does not appear in a summary.
    const SummaryLayout layout{2, 4, {{"Expired", "EX", {"old"}}}};
    PrintOptions options = as_on;
    options.is_breakage = true;
    Printout out;
    prd_sum_prn(out, options, prepared, layout);
    EXPECT_THAT(texts(out),
                ElementsAre(HasSubstr("DAMAGE Stock Report As On"), "----", "HEAD", "----", "Veda", "too   b",
                            "c", "Zen", "d", "", "Expired", "--", "EX", "--", "old"));

    // With the type "Trial" and full_page set together, the report is filled up to exactly 72
    // lines and the appendix is not printed, though the layout still carries it.
    options.rpt_type = "Trial";
    options.full_page = true;
    Printout trial;
    prd_sum_prn(trial, options, prepared, {1, 4, layout.appendices});
    EXPECT_EQ(trial.lines().size(), 72u);
    EXPECT_THAT(texts(trial), testing::Not(testing::Contains(testing::AnyOf("sum", "Expired"))));
}

/// Veda's products fill the first page after 63 of them (five lines above them, four kept for the foot of
/// 72). With 70 the foot says its 63 are so far and the next page names Veda again; with 63 the page ends
/// with Veda's own totals, once, and Zen begins the next page.
TEST(Printouts, AProfitPageThatBreaksWithinACompanyTotalsItSoFarAndNamesItAgain) {
    // The sections hold pointers into this vector, so it gets its full size at once and must
    // outlive them.
    std::vector<StatementRow> items(80);
    for (StatementRow& item : items)
        item.item_name = "Zinc", item.op_qnt = 1, item.op_value = 10, item.cl_qnt = 1, item.cl_value = 10;
    for (const int veda : {70, 63}) {
        std::vector<Section> sections{{"Veda"}, {"Zen"}};
        for (int at = 0; at < 80; ++at)
            sections[at < veda ? 0 : 1].items.push_back(&items[static_cast<std::size_t>(at)]);
        Printout out;
        prd_spc_prn(out, as_on, sections);
        const auto lines = texts(out);
        const auto starting = [&](const std::string& start) {
            return std::ranges::count_if(lines,
                                         [&](const std::string& line) { return line.starts_with(start); });
        };
        EXPECT_EQ(starting("  63 Products so far"), veda == 70 ? 1 : 0) << veda;
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const std::string& line) { return line.ends_with("Veda (Contd.)"); }),
                  veda == 70 ? 1 : 0)
            << veda;
        // The trailing blank lets this prefix match a "so far" line as well. With 63 products, a
        // count of one therefore also shows that the page did not print both kinds of total.
        EXPECT_EQ(starting("  " + std::to_string(veda) + " Products "), 1) << veda;
        EXPECT_EQ(starting("  " + std::to_string(80 - veda) + " Products "), 1) << veda;
    }
}

using PrintedStatement = StockFixture;

// Zinc opens at 2,000 and closes at 1,800, so 200 of stock was used up. Sales of 300 less 200 give
// a profit of 100, which is 50% of the stock used.
TEST_F(PrintedStatement, ProfitIsNetSalesLessTheStockUsedUp) {
    sale(zinc, "2025-06-10", 10).from(buy(zinc, "2025-05-01", 100, 20)).save();
    buy(books.item("Gold", {{"under", books.company("Zen")}}), "2025-06-01", 1000, 12345);
    const Statement all = statement();

    Printout out;
    prd_spc_prn(out, as_on, sections_of(all.items));
    const auto lines = texts(out);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[4], blanks(38) + "Veda");
    EXPECT_EQ(lines[5],
              "Zinc" + blanks(21) +
                  "|           |    100.00 |    2,000.00|          |             |     10.00 |      300.00"
                  "|     90.00 |    1,800.00|    100.00|  50.00%");
    // Grouped as 1,23,45,000.00 the amount needs 14 characters and the column has 12, so it is
    // printed without commas. Gold was bought and not sold, and its profit is 0.00.
    EXPECT_EQ(lines[11].substr(125), " 12345000.00       0.00 ");
    EXPECT_EQ(lines[13], "   2 Products" + blanks(37) + "    2,000.00" + blanks(12) + " 12345000.00" +
                             blanks(14) + "      300.00" + blanks(13) + " 12346800.00     100.00   50.00%");
}

TEST_F(PrintedStatement, SeveralCompaniesEndWithAGrandTotal) {
    // Computes the statement anew on each call, so the second call sees the purchase saved in
    // between.
    const auto last_line = [&] {
        const Statement all = statement();
        return detail_lines(all.batches, all.batches_total, {}).lines.back().text.simplified();
    };
    buy(zinc, "2025-06-01", 10, 20);
    EXPECT_EQ(last_line(), "Total 200.00");
    buy(books.item("Gold", {{"under", books.company("Zen")}}), "2025-06-01", 1, 50);
    EXPECT_EQ(last_line(), "Grand Total 250.00");
}

TEST_F(PrintedStatement, AppendicesListEachBillOnceAndOnlyExpiredStock) {
    // One bill with two lines of zinc, 20 and 30, which must be listed once at 50.00. Its batch
    // "OLD" expires in 05/2025, before the period starts, and is the one batch listed as expired.
    // The May purchase and the bill for "Other" must not show up among Veda's bills.
    books.purchase(supplier, "2025-06-05").line(zinc, 1, 20).batch("OLD", "052025").line(zinc, 1, 30).save();
    buy(zinc, "2025-05-05", 1, 20);
    buy(books.item("Other"), "2025-06-05", 1, 20);
    options.companies = {{maker, "Veda"}};
    const Statement veda = stock_statement(company.year(), options);

    const QStringList bills = chk_purchase(company.year(), options, veda.items).lines;
    ASSERT_EQ(bills.size(), 1);
    EXPECT_TRUE(bills[0].endsWith(" 50.00"));
    const QStringList expired = chk_exp(veda.batches, options.period.from).lines;
    ASSERT_EQ(expired.size(), 1);
    EXPECT_EQ(expired[0].simplified(), "Zinc OLD 05/2025 1.00 20.00");
}

/// The bills listed under the statement are those whose goods it counts: on side B too by their headers on
/// side A, where another program redated, cancelled or moved those alone. Zinc's 10 at 20 bought on 20/05 and
/// redated on side A to 10/06, its 20 at 30 bought on 05/06 and cancelled there, and its 5 at 44 bought on
/// 12/06 and moved there to branch 2: June's statement of branch 1 lists the first bill alone, on 10/06 at
/// 200.00, on either side.
TEST_F(PrintedStatement, TheBillsListedOnSideBAreTakenByTheirHeadersOnSideA) {
    const int redated = books.purchase(supplier, "2025-05-20").line(zinc, 10, 20).batch("R1").save().key;
    const int cancelled = books.purchase(supplier, "2025-06-05").line(zinc, 20, 30).batch("C1").save().key;
    const int moved = books.purchase(supplier, "2025-06-12").line(zinc, 5, 44).batch("M1").save().key;
    // Puts the bills in branch 1 in both tables first, so that the updates below, made to purchase
    // alone, are what sets the two apart.
    for (const char* header : {"purchase", "bpurchase"})
        company.db().exec(std::string("UPDATE ") + header + " SET br_code = 1");
    company.db().exec("UPDATE purchase SET invrcvdt = '20250610', invsedt = '20250610' WHERE pno = ?",
                      {redated});
    company.db().exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {cancelled});
    company.db().exec("UPDATE purchase SET br_code = 2 WHERE pno = ?", {moved});
    options.companies = {{maker, "Veda"}};
    options.br_code = 1;
    // Both sides are held to the same expectation, so side B must follow the changed headers
    // although its own bpurchase rows were left as they were.
    for (const Side side : {Side::A, Side::B}) {
        const Statement veda = stock_statement(company.year(side), options);
        std::vector<std::string> bills;
        for (const QString& line : chk_purchase(company.year(side), options, veda.items).lines)
            bills.push_back(line.simplified().toStdString());
        ASSERT_EQ(bills.size(), 1u) << (side == Side::A ? "side A" : "side B");
        EXPECT_THAT(bills[0], testing::StartsWith("10/06/2025 "));
        EXPECT_THAT(bills[0], testing::EndsWith(" 200.00"));
    }
}

} // namespace
} // namespace stock
