/*
 * Checks the register of goods returned to companies by reading it back from a database seeded
 * with five returns: as rows, as sums per item, as printed text and as a workbook. The fixture
 * writes the returns afresh for each test; the tests call read_register through read() and either
 * compare its result or hand its rows to the print and the export. The expected totals, item sums
 * and page breaks derive from those five returns, so changing one return shifts several of them
 * together.
 */
#include "notes/register/register.h"
#include "notes/register/register_print.h"
#include "platform/printout.h"
#include "platform/workbook.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using notes::returns_register::Criteria;
using notes::returns_register::Type;
using testing::ElementsAre;

class ReturnsRegister : public testing::Test {
protected:
    // The amounts 500 + 300 + 90 + 40 + 125000 make the 1,25,930.00 of the total label. The order
    // of saving matters too: purchase and damage returns are numbered apart, so veda's breakage,
    // the second one saved, prints as 2.
    ReturnsRegister() {
        books.purchase_return(veda, "2025-05-10")
            .line("ZINC", 10, 50)
            .set("status", "1")
            .set("amount", 500)
            .save();
        // set_line acts on the line added just before it, so the BALM line of 200 is settled and
        // the ZINC line of 4 x 25 = 100 stays open. The return therefore counts 300 under
        // Type::All but 100 under Type::Partial.
        books.purchase_return(veda, "2025-05-12")
            .line("ZINC", 4, 25)
            .set_line("prd_amt", "100.00")
            .line("BALM", 2, 100)
            .set_line("settled", "Y")
            .set("status", "2")
            .set("amount", 300)
            .set("ref_no", "PR/2")
            .save();
        books.damage_return(zeta, "2025-06-01").line("ZINC", 3, 30).free(1).set("amount", 90).save();
        books.damage_return(veda, "2025-06-02")
            .line("BALM", 1, 40)
            .set("status", "X")
            .set("amount", 40)
            .save();
        books.purchase_return(zeta, "2025-06-03")
            .line("ZINC", 1, 125000)
            .set("status", "3")
            .set("amount", 125000)
            .save();
        // A note and a sale return are no returns to a company.
        books.credit_note_from(veda, "2025-06-04", books.expense("RATE DIFFERENCE")).amount(70).save();
    }

    // A ledcode of 0 leaves the party open, so the rows of both veda and zeta come back.
    notes::returns_register::Register read(Type type, int ledcode = 0) {
        return notes::returns_register::read_register(company.year(),
                                                      Criteria{.type = type, .ledcode = ledcode});
    }

    /// Each row as "kind status amount".
    std::vector<QString> rows(Type type, int ledcode = 0) {
        std::vector<QString> shown;
        // rows is a data member, so binding to it keeps the temporary Register alive for the whole
        // loop. text(2) writes no digit grouping, hence 125000.00 here against the grouped figures
        // of total_label().
        for (const auto& row : read(type, ledcode).rows)
            shown.push_back(row.prg_from + ' ' + row.status + ' ' + row.amount.text(2));
        return shown;
    }

    // Members are initialised in the order declared: books needs the database of company, and the
    // two suppliers need books. The constructor's body already uses their codes, so this order
    // must stay.
    TestCompany company;
    samples::Books books{company.db()};
    const int veda = books.supplier("VEDA LABS");
    const int zeta = books.supplier("ZETA PHARMA");
};

TEST_F(ReturnsRegister, EachTypeListsItsReturnsWithTheirTotals) {
    EXPECT_EQ(read(Type::All).total_label(), "Total : Records 5 Amount 1,25,930.00");
    EXPECT_THAT(rows(Type::Settled), ElementsAre("Pur.Ret. Settled 500.00"));
    EXPECT_THAT(rows(Type::Pending), ElementsAre("Breakage Pending 90.00", "Breakage Pending 40.00"))
        << "a cancelled return counts as pending";
    EXPECT_THAT(rows(Type::Partial), ElementsAre("Pur.Ret. Partial 100.00")) << "its unsettled line alone";
    EXPECT_EQ(read(Type::Partial).total_label(), "Total : Records 1 Amount 100.00");
    EXPECT_THAT(rows(Type::Received), ElementsAre("Pur.Ret. Received 125000.00"));
    // All but the settled return: 1,25,930 - 500 = 1,25,430. The partial return counts here with
    // its full 300, not with the 100 it has under Type::Partial.
    EXPECT_EQ(read(Type::NotSettled).total_label(), "Total : Records 4 Amount 1,25,430.00");
}

TEST_F(ReturnsRegister, SumsTheItemsOfEachPartyAndNarrowsToOne) {
    const auto items = [&](Type type, int ledcode = 0) {
        std::vector<QString> shown;
        for (const auto& item : read(type, ledcode).items)
            shown.push_back(item.ledname + ' ' + item.item_name + ' ' + item.quantity.text());
        return shown;
    };
    // VEDA's BALM is 2 + 1, so a settled line and a cancelled return are both summed. ZETA's ZINC
    // is 3 + 1 free + 1 from two returns.
    EXPECT_THAT(items(Type::All), ElementsAre("VEDA LABS BALM 3", "VEDA LABS ZINC 14", "ZETA PHARMA ZINC 5"))
        << "a free pack counts where the line has no deal";
    EXPECT_THAT(items(Type::Partial), ElementsAre("VEDA LABS ZINC 4"));
    const auto one = read(Type::All, veda);
    EXPECT_TRUE(one.single_party);
    EXPECT_EQ(one.rows.size(), 3u);
    EXPECT_EQ(one.rows[1].ref_no, "PR/2");
    // Naming a party is not enough for the flag: veda has no received return, and it stays false.
    EXPECT_FALSE(read(Type::Received, veda).single_party);
}

/// The lines of a text print without their trailing blanks.
std::vector<QString> texts(const platform::Printout& out) {
    std::vector<QString> lines;
    for (const platform::PrintLine& line : out.lines())
        lines.push_back(line.trimmed_right().text());
    return lines;
}

QString blanks(int count) { return QString(count, u' '); }

TEST_F(ReturnsRegister, PrintsEveryPartysReturnsCondensedUnderHeadingsOnEachPage) {
    company.db().exec("UPDATE compinfo SET prn_cname = 'SHREE TRADERS', cadd1 = 'MAIN ROAD', top_margin = 0");
    const notes::returns_register::Register all = read(Type::All);
    // A page this short forces a break after two of the five rows, which brings the heading of a
    // later page into the test.
    platform::Printout out({.page_length = 14});
    notes::returns_register::register_print(out, all.rows,
                                            {.criteria = {.type = Type::All}, .title = "GOODS RETURN STATUS"},
                                            company.year().settings);
    const std::vector<QString> lines = texts(out);
    const QString rule(79, u'-');
    const QString heading =
        " Date     Party" + blanks(32) + "Ref.No.        Amount   Status   Doc.Date  Doc.No.     Nature";
    const QString period = blanks(28) + "01/04/2025 to 31/03/2026" + blanks(13) + "Page No.";
    ASSERT_GE(lines.size(), 24U);
    // Nine lines of heading, two rows and two blank lines make 13, so the second page starts at
    // index 13.
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 13),
                ElementsAre("", "", blanks(33) + "SHREE TRADERS", blanks(35) + "MAIN ROAD",
                            blanks(30) + "GOODS RETURN STATUS", period + "    1", rule, heading, rule,
                            "10/05/25  VEDA LABS" + blanks(28) + "1        " + "      500.00  Settled" +
                                blanks(25) + "Pur.Ret.",
                            "12/05/25  VEDA LABS" + blanks(28) + "PR/2     " + "      300.00  Partial" +
                                blanks(25) + "Pur.Ret.",
                            "", ""))
        << "two rows fill the page of 14 lines, whose heading block counts four";
    // A row's amount ends at column 68 and its status at 77; after 25 blanks the eight characters
    // of the nature end at 110, beyond the rule of 79.
    EXPECT_EQ(notes::returns_register::printed_width({.criteria = {.type = Type::All}}), 110)
        << "the widest line once its trailing blanks are dropped";
    // Every party's lines are condensed on a printer.
    EXPECT_EQ(out.lines()[9].codes().front().code, platform::Code::CondensedOn);
    // A later page leaves out the company's name and address, so its heading takes seven lines
    // instead of nine.
    EXPECT_THAT(
        std::vector(lines.begin() + 13, lines.begin() + 20),
        ElementsAre("", "", blanks(30) + "GOODS RETURN STATUS", period + "    2", rule, heading, rule));
    // The total is searched for because its index depends on the page breaks. Its 9 + 45 + 14
    // characters end at column 68, where the amounts of the rows end.
    const auto total = std::ranges::find(lines, "5 Records" + blanks(45) + "   1,25,930.00");
    ASSERT_NE(total, lines.end()) << "the count stands under the amounts, in full\n"
                                  << testing::PrintToString(lines);
    EXPECT_EQ(*(total - 1), rule);
}

TEST_F(ReturnsRegister, PrintsOnePartysPendingReturnsWithoutItsColumnsAndExportsByDate) {
    company.db().exec("UPDATE compinfo SET prn_cname = 'SHREE TRADERS', top_margin = 1");
    // With company_printed set, the name just stored in compinfo is absent from the expected
    // lines.
    const notes::returns_register::PrintChoices choices{
        .criteria = {.type = Type::Pending, .ledcode = veda}, .party = "VEDA LABS ", .company_printed = true};
    platform::Printout out;
    notes::returns_register::register_print(out, read(Type::Pending, veda).rows, choices,
                                            company.year().settings);
    const std::vector<QString> lines = texts(out);
    // The party moves from a column to a line under the title, and the status and document columns
    // go too, so the amount now ends at column 31.
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 9),
                ElementsAre("", blanks(28) + "01/04/2025 to 31/03/2026" + blanks(13) + "Page No.    1",
                            "Pending Returns", "For Party:VEDA LABS", QString(79, u'-'),
                            " Date     Ref.No.        Amount  Nature", QString(79, u'-'),
                            "02/06/25  2               40.00  Breakage", QString(79, u'-')));
    EXPECT_EQ(lines[9], "1 Records" + blanks(8) + "         40.00");
    EXPECT_TRUE(out.lines()[7].codes().empty()) << "one party's lines are not condensed";

    const notes::returns_register::Register all = read(Type::All);
    std::vector<notes::returns_register::Listed> by_party = all.rows;
    // The rows go in latest first, yet the workbook is expected to start with 10/05/2025 and end
    // with the return of 03/06: the export sorts by date itself.
    std::ranges::reverse(by_party);
    const platform::Workbook book = notes::returns_register::register_workbook(
        by_party, {.criteria = {.type = Type::All}}, company.year().settings);
    std::vector<QString> titles;
    for (const platform::SheetColumn& column : book.columns)
        titles.push_back(column.title);
    EXPECT_THAT(titles, ElementsAre("Date", "Party", "Address", "Amount", "Status", "Doc.Date", "Doc.No."));
    ASSERT_EQ(book.rows.size(), 5U);
    // The date is a text cell with a leading blank and a four-digit year, while the amount is
    // compared as a number.
    EXPECT_EQ(book.rows.front().cells[0], platform::CellValue(QString(" 10/05/2025")));
    EXPECT_EQ(book.rows.back().cells[3], platform::CellValue(125000_d));
}

} // namespace
