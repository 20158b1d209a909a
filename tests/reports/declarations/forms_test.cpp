/*
 * Tests what compose_declarations() makes of a firm, a statement of parties with their bills, and
 * a set of options. The fixture holds that input as plain fields; a test changes them, composes a
 * run, and reads back the numbered declarations, the printed lines or the workbook. Lines are
 * compared blank for blank and by their place on pages of 72 lines. The last test writes the
 * workbook to disk and reads it with another library.
 */
#include "reports/declarations/forms.h"

#include "platform/output_support.h"
#include "platform/workbook.h"

#include <gmock/gmock.h>

namespace {

using namespace reports;
using platform::PrintLine;
using testing::Contains;
using testing::ElementsAre;

class DeclarationForms : public testing::Test {
protected:
    // Party 1 comes to 3 x 112.00 = 336.00 and party 2 to 112.00. Party 3 goes in without party(),
    // so it has neither bills nor an entry in details.
    DeclarationForms() {
        statement.period = {QDate(2025, 4, 1), QDate(2025, 6, 30)};
        statement.rates = {12_d};
        party(1, "ASHA MEDICALS", 3);
        party(2, "BINA STORES", 1);
        statement.parties.push_back({3, "CHAYA PHARMA", 0_d, 0_d}); // nothing to declare
    }

    // Bill S/1 is dated 1 April, S/2 the 2nd and so on, each 100.00 plus 12.00 tax; more than 30
    // bills would give invalid dates. The reference to the new party stays valid because the loop
    // grows the documents and not the parties.
    void party(int code, const QString& name, int bills) {
        DeclaredParty& added = statement.parties.emplace_back(DeclaredParty{code, name});
        for (int bill = 1; bill <= bills; ++bill) {
            statement.documents.push_back({code,
                                           DeclaredKind::Sale,
                                           QString("S/%1").arg(bill),
                                           QDate(2025, 4, bill),
                                           112_d,
                                           {100_d},
                                           {12_d}});
            added.sale_total += 112_d;
        }
        details[code] = {code, name, "MAIN ROAD", "", "PATNA", "10123456789"};
    }

    // Takes the fields as they stand at the call, so a test sets them first. The supplier list is
    // empty here; a test that needs one calls compose_declarations() itself.
    DeclarationRun run(std::vector<int> ticked = {1, 2, 3}) {
        return compose_declarations({firm, statement, std::move(ticked), details, {}, options});
    }

    static std::vector<QString> texts(const DeclarationRun& run) {
        std::vector<QString> lines;
        for (const PrintLine& line : run.lines)
            lines.push_back(line.text());
        return lines;
    }

    DeclaringFirm firm{"SHAH DRUG HOUSE", "12 STATION ROAD", "", "", "PATNA", "", "10987654321", "PATNA"};
    DeclarationStatement statement;
    std::unordered_map<int, DeclaredPartyDetails> details;
    DeclarationOptions options{.with_sale_statement = false};
};

TEST_F(DeclarationForms, NumbersTheFormsInBooksOf25AndPassesOverAPartyWithNothing) {
    options.serial = 40;
    options.book = 3;
    options.book_serial = 25;
    const DeclarationRun forms = run();
    ASSERT_EQ(forms.declarations.size(), 2) << "the party with nothing takes no number";
    EXPECT_EQ(
        (std::tuple(forms.declarations[0].msno, forms.declarations[0].book_no, forms.declarations[0].serial)),
        std::tuple(40, 3, 25));
    // 25 is the last form of book 3, so the next opens book 4 at 1, while msno runs on from 40 to
    // 41.
    EXPECT_EQ(
        (std::tuple(forms.declarations[1].msno, forms.declarations[1].book_no, forms.declarations[1].serial)),
        std::tuple(41, 4, 1));
    EXPECT_EQ(forms.declarations[1].bill_amt, 112_d);

    options.book_serial = 27;
    EXPECT_EQ(run({1}).declarations[0].book_no, 4) << "a serial past the book's end starts the next book";
    EXPECT_EQ(run({1}).declarations[0].serial, 1);
}

TEST_F(DeclarationForms, ThreePanesStandSideBySideOnAPageOf72) {
    options.serial = 7;
    const auto lines = texts(run({1}));
    ASSERT_EQ(lines.size(), 72)
        << "a page; the empty lines that would open the next are taken back at the end";
    // Three panes of 31 columns and the two bars between them make 95.
    EXPECT_EQ(lines[0], QString(95, '-'));
    const QString pane = "Sl No.-   7                    ";
    EXPECT_EQ(lines[2], pane + "|" + pane + "|" + pane);
    EXPECT_EQ(
        lines[7],
        "          COUNTERFOIL          |            ORIGINAL           |           DUPLICATE           ");
    EXPECT_EQ(lines[10].left(31), "Book No.  1   Serial No.   1   ");
    // The period fills all 31 columns of a pane, so the repeated texts meet as )0, and the
    // replacement sets the bars at those two seams.
    EXPECT_THAT(lines, Contains(QString("01/04/25 to 30/06/25( 1st Qtr.)").repeated(3).replace(")0", ")|0")));
    EXPECT_THAT(lines, Contains("Rs.      336.00                |Rs.      336.00                |"
                                "Rs.      336.00                "));
    // Blanks at the end count: a line that is not empty is padded to the full 95, the right pane
    // included.
    for (int line = 1; line < 56; ++line) {
        if (!lines[line].isEmpty()) {
            EXPECT_EQ(lines[line].size(), 95) << lines[line].toStdString();
        }
    }
}

TEST_F(DeclarationForms, EachPartysThreePaneFormBeginsAPage) {
    const QString top(95, '-');
    auto lines = texts(run({1, 2}));
    ASSERT_EQ(lines.size(), 2 * 72);
    EXPECT_EQ(lines[72], top);
    options.with_sale_statement = true;
    lines = texts(run({1, 2}));
    ASSERT_EQ(lines.size(), 4 * 72) << "each form, and its statement on the page after it";
    EXPECT_EQ(lines[72], "");
    EXPECT_EQ(lines[74].trimmed(), "") << "the statement begins below the two empty lines";
    EXPECT_EQ(lines[2 * 72], top);
}

// The name takes 33 columns against a pane of 31. The cut at its last blank leaves 24 and 8.
TEST_F(DeclarationForms, ALongNameIsSplitAtItsLastBlank) {
    details[1].ledname = "SRI RAMA KRISHNA MEDICAL AGENCIES";
    // With no street the town comes straight after the name, at at[2].
    details[1].address1 = "";
    const auto lines = texts(run({1}));
    const auto at =
        std::ranges::find(lines, QString("SRI RAMA KRISHNA MEDICAL       |"
                                         "SRI RAMA KRISHNA MEDICAL       |SRI RAMA KRISHNA MEDICAL       "));
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(at[1].left(31), "AGENCIES                       ");
    EXPECT_EQ(at[2].left(31), "PATNA                          ") << "a two-line name leaves out the \"of \"";
}

TEST_F(DeclarationForms, ALongFirmNameTakesASecondLineInCondensedLetters) {
    firm.prn_cname = "SAHYADRI MEDICO DISTRIBUTORS";
    const DeclarationRun forms = run({1});
    const auto lines = texts(forms);
    // I/We, a blank and the 28 characters of the name would need 33 columns of a pane's 31, so
    // I/We stands alone and the name goes below.
    const QString pane = "I/We" + QString(27, ' ');
    const auto at = std::ranges::find(lines, pane + "|" + pane + "|" + pane);
    ASSERT_NE(at, lines.end());
    // texts() gives one string for each line in the same order, so a place in lines is also a
    // place in forms.lines, where the printer codes are.
    const PrintLine& second = forms.lines[static_cast<std::size_t>(at - lines.begin() + 1)];
    EXPECT_EQ(second.text(), " SAHYADRI MEDICO DISTRIBUTORS       " + QString(9, ' ') +
                                 "| SAHYADRI MEDICO DISTRIBUTORS       " + QString(9, ' ') +
                                 "| SAHYADRI MEDICO DISTRIBUTORS       ");
    EXPECT_EQ(second.codes().front().code, platform::Code::Pica);
    EXPECT_EQ(second.codes()[1].code, platform::Code::Condense);
}

TEST_F(DeclarationForms, TheSupplierListFollowsEachFormOnAPageOfItsOwn) {
    options.with_suppliers = true;
    // It has 53 characters, of which the list keeps 50, up to NEAR WATER T.
    const QString long_address = "PLOT 14, INDUSTRIAL ESTATE, PHASE II, NEAR WATER TANK";
    const DeclarationRun forms = compose_declarations(
        {firm,
         statement,
         {1},
         details,
         {{"VEDA LABS", "", "GAYA", "10111111111", true}, {"ZETA PHARMA", long_address, "", "", false}},
         options});
    const auto lines = texts(forms);
    ASSERT_EQ(lines.size(), 2 * 72) << "the form's page, then the list's";
    const auto list = lines.begin() + 72;
    EXPECT_EQ(list[0].trimmed(), "SHAH DRUG HOUSE");
    EXPECT_EQ(list[2], "List of Parties from whom purchases have been made");
    EXPECT_EQ(list[3].size(), 105);
    // With no address the town stands in the address column: GAYA and 46 blanks make its 50.
    EXPECT_EQ(list[6], "  1. VEDA LABS                          | GAYA" + QString(46, ' ') + "| 10111111111");
    EXPECT_EQ(list[7], "  2. ZETA PHARMA                        | " + long_address.left(50) + "| ")
        << "an address is cut at 50";
    EXPECT_EQ(list[8], list[3]) << "the closing rule";
}

TEST_F(DeclarationForms, FullWidthCopiesAreCaptionedAndTwoShareAPage) {
    options.style = FormStyle::FullWidth;
    options.copies = 4;
    const auto lines = texts(run({1}));
    // 32 lines and the firm's address line a copy; the fourth has no caption.
    EXPECT_EQ(std::ranges::count(lines, QString("                               Form D XI")), 4);
    EXPECT_EQ(lines[5], "        ORIGINAL - To be appended to the return by the purchasing dealer");
    // A copy takes 33 lines, so the second caption stands at 33 + 5 = 38.
    EXPECT_EQ(lines[33 + 5], "              DUPLICATE - To be retained by the purchasing dealer");
    EXPECT_EQ(lines.size() % 72, 0) << "the party ends on a page of its own";
    const auto third = std::ranges::find(
        lines, QString("               COUNTERFOIL - To be retained by the selling dealer"));
    // Two copies take 66 lines and a third would need 99, so it begins the second page.
    EXPECT_GE(third - lines.begin(), 72) << "the third copy would not fit the first page";
    EXPECT_EQ(lines[1], "                               Form D XI");
    EXPECT_THAT(lines, Contains(" 12 STATION ROAD, PATNA"));
}

TEST_F(DeclarationForms, TheFirmsAddressJoinsWhereverEachPartFits) {
    options.style = FormStyle::FullWidth;
    options.copies = 1;
    const QString first(30, u'A'), second(30, u'B'), third(25, u'C');
    firm.cadd1 = first;
    firm.cadd2 = second;
    firm.cadd3 = third;
    firm.ccity = "GAYA";
    const auto lines = texts(run({1}));
    // This line has 1 + 30 + 2 + 30 + 2 + 4 = 69 characters. With the third part in place of the
    // town it would have 90, so that part moves down while the town still joins here.
    const auto at = std::ranges::find(lines, " " + first + ", " + second + ", GAYA");
    ASSERT_NE(at, lines.end()) << "the city still fits the first line, which the third part did not";
    EXPECT_EQ(*(at + 1), " " + third);
}

TEST_F(DeclarationForms, WithoutFormsOnlyTheStatementsArePrintedAndNothingRecorded) {
    options.style = FormStyle::FullWidth;
    options.with_forms = false;
    options.with_sale_statement = true;
    options.copies = 2;
    const DeclarationRun statements = run({1});
    EXPECT_TRUE(statements.declarations.empty());
    const auto lines = texts(statements);
    EXPECT_EQ(std::ranges::count(lines, QString("To, ASHA MEDICALS                      ")), 2)
        << "the statement once a copy";
    // Without forms the amount column carries the tax and the tax column stays blank.
    EXPECT_THAT(lines, Contains(QString("S/1       |01/04/25|    112.00 |         |    112.00     ")));
}

TEST_F(DeclarationForms, BillsStandThreeToALineAndTheSheetTakesTwoToARow) {
    party(4, "DEEPA STORES", 7);
    options.style = FormStyle::FullWidth;
    options.with_sale_statement = true;
    options.bills_a_line = 3;
    options.copies = 1;
    options.to_workbook = true;
    const DeclarationRun forms = run({4});
    const auto lines = texts(forms);
    const QString group = "S/1       |01/04/25|    100.00 |    12.00|    112.00";
    // Bills 1 to 3 share the first line, 4 to 6 the second, and the seventh gets the third to
    // itself.
    EXPECT_THAT(lines,
                Contains(group + "     " + QString(group).replace("S/1", "S/2").replace("01/04", "02/04") +
                         "     " + QString(group).replace("S/1", "S/3").replace("01/04", "03/04") + "     "));
    EXPECT_THAT(lines, Contains(QString(group).replace("S/1", "S/7").replace("01/04", "07/04") + "     "));
    EXPECT_THAT(lines, Contains(QString(20, ' ') + "     700.00     84.00     784.00"));

    // Seven bills take four rows of the sheet, and the totals add both halves.
    const auto& rows = forms.book.free_rows;
    const auto total = std::ranges::find_if(rows, [](const platform::FreeRow& row) {
        return !row.cells.empty() && row.cells[0].value == platform::CellValue(QString("Total"));
    });
    ASSERT_NE(total, rows.end());
    const auto& sum = std::get<platform::Formula>(total->cells[3].value);
    // The index counts from 0 and sheet rows from 1, so the index of the Total row is also the
    // number of the last bill's row. With Total at index 12, the four rows of bills are 9 to 12.
    const int last = static_cast<int>(total - rows.begin());
    EXPECT_EQ(sum.text, QString("=SUM(E%1:E%2)+SUM(K%1:K%2)").arg(last - 3).arg(last));
    EXPECT_EQ(sum.result, 784_d);
    // A full row goes on to column K for its second bill.
    EXPECT_EQ(total[-1].cells.size(), 5) << "the seventh bill stands alone in its row";
}

} // namespace

namespace {

TEST_F(DeclarationForms, TheSheetOfTheFormsOpensInAReader) {
    options.style = FormStyle::FullWidth;
    options.with_sale_statement = true;
    options.copies = 2;
    options.to_workbook = true;
    const QTemporaryDir folder;
    const QString path = folder.filePath("DXI.xlsx");
    platform::write_workbook(run({1, 2}).book, path);
    // Prints seven fields parted by bars for the split below. No line break follows the last, or
    // the orientation could not equal the word it is compared with.
    const char* script = R"(
import sys, openpyxl
s = openpyxl.load_workbook(sys.argv[1]).active
ranges = [str(r) for r in s.merged_cells.ranges]
titles = [c.row for c in s['A'] if c.value == 'Form DXI']
totals = [c.row for c in s['A'] if c.value == 'Total']
print(s.title, titles, [b.id for b in s.row_breaks.brk], 'A1:K1' in ranges,
      s.cell(totals[0], 5).value, s['A3'].value, s.page_setup.orientation, sep='|', end='')
)";
    // Needs Python with openpyxl at this path. If the script fails before its print, the count of
    // seven parts catches it.
    const QString read = output_of("/usr/bin/python3", {"-c", script, path});
    const QStringList parts = read.split('|');
    ASSERT_EQ(parts.size(), 7) << read.toStdString();
    EXPECT_EQ(parts[0], "STATEMENT");
    EXPECT_EQ(parts[3], "True") << "the form's title is merged across the sheet";
    EXPECT_TRUE(parts[4].startsWith("=SUM(E")) << parts[4].toStdString();
    EXPECT_EQ(parts[5], "Form of declaration under section 15(5) of the Bihar Value Added Tax Act, 2005.");
    EXPECT_NE(parts[6], "landscape");
    // Four forms, each on a page of its own but the first.
    const QStringList titles = parts[1].mid(1, parts[1].size() - 2).split(", ");
    ASSERT_EQ(titles.size(), 4);
    QStringList breaks;
    // A break is filed under the row above it, so a form titled in row 40 has break 39. The first
    // form needs none, hence mid(1).
    for (const QString& title : titles.mid(1))
        breaks << QString::number(title.toInt() - 1);
    EXPECT_EQ(parts[2], "[" + breaks.join(", ") + "]");
}

} // namespace
