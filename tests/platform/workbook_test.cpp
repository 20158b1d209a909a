/*
 * Writes workbooks to a temporary folder and has Python's openpyxl read them back, so that the
 * files are judged by a reader that shares no code with the writer. The tests start from one small
 * ledger, change its columns, rows or notes where needed, write it and compare the cells, styles
 * and page settings as one string joined by bars. One test builds a form of free rows instead, and
 * the last reads an encrypted file through msoffcrypto.
 */
#include "platform/workbook.h"

#include "output_support.h"
#include "platform/files.h"

using namespace platform;

namespace {

struct Entry {
    QString particular;
    int bills;
    Decimal amount;
};

// The sheet that the cell names below refer to: the firm's name in row 1, the headings in rows 2
// and 3, the column names in row 4, the two entries in rows 5 and 6, the total in row 7 and the
// note in row 8.
class WorkbookFile : public testing::Test {
protected:
    WorkbookFile() {
        // "=1+1" and "007" would turn into a formula and the number 7 if they were not written as
        // text. Only Amount asks for a sum, 10.10 + 20.25 = 30.35, so the total cell under Bills
        // stays empty.
        book.fill<Entry>(std::vector<Entry>{{"=1+1", 2, 10.10_d}, {"007", 3, 20.25_d}},
                         {{"Particular", &Entry::particular},
                          {"Bills", &Entry::bills, count_format},
                          {"Amount", &Entry::amount, amount_format, Total::Sum}});
    }

    /// What another reader makes of `expression`. `s` is the sheet, `v` the same with results for formulas.
    std::string read(const QString& expression, const QString& password = {}) const {
        // The expression must give a sequence, since its items are printed one by one; a lone
        // string would come out letter by letter. An empty password skips the decryption.
        const char* script = R"(
import io, sys, msoffcrypto, openpyxl
path, password, expression = sys.argv[1:]
data = open(path, 'rb')
if password:
    locked, data = msoffcrypto.OfficeFile(data), io.BytesIO()
    locked.load_key(password=password, verify_password=True)
    locked.decrypt(data, verify_integrity=True)
s, v = (openpyxl.load_workbook(data, data_only=results).active for results in (False, True))
print(*eval(expression), sep='|', end='')
)";
        return output_of("/usr/bin/python3", {"-c", script, path, password, expression}).toStdString();
    }

    // `path` is built from `folder`, so it must stay declared after it.
    QTemporaryDir folder;
    QString path = folder.filePath("ACBOOK.xlsx");
    Workbook book{.sheet_name = "A/c BOOK",
                  .firm_name = " Asha Medicals ",
                  .title = "Ledger",
                  .headings = {{""}, {"April", true}},
                  .merge_width = 2,
                  .page_header = "Shah & Sons",
                  .total_row = {"Total"},
                  .notes = {{"SUMMARY"}}};
};

} // namespace

TEST_F(WorkbookFile, TextsStayTextsAndAmountsAreSummed) {
    write_workbook(book, path);
    // openpyxl calculates nothing, so 30.35 can be read only if the writer stored the result
    // beside the formula.
    EXPECT_EQ(read("[c.value for row in s['A5:C7'] for c in row] + [s['A5'].data_type, s['C5'].data_type, "
                   "s['C5'].number_format, v['C7'].value, s['A8'].value]"),
              "=1+1|2|10.1|007|3|20.25|Total|None|=SUM(C5:C6)|s|n|0.00|30.35|SUMMARY");
}

TEST_F(WorkbookFile, HasTheCommonHeadingRulesAndPageSetUp) {
    write_workbook(book, path);
    // A sheet's name may not hold a slash, so "A/c BOOK" becomes "A c BOOK". The last column, C,
    // has no rule on its right.
    EXPECT_EQ(
        read("s.title, s['A1'].value, s['A1'].font.name, s['A3'].value, s['A3'].font.b, s.merged_cells, "
             "s['A4'].value, s['A4'].font.color.rgb, s['B6'].border.right.style, "
             "s['C6'].border.right.style, s['A7'].border.top.style"),
        "A c BOOK|Asha Medicals|Georgia|April|True|A1:B1 A2:B2 A3:B3 A8:B8|Particular|FF3C3CFF|thin|None|thin");
    // Freezing at A5 keeps rows 1 to 4 in view. An ampersand starts a code in a page header, so
    // the one in the text is doubled.
    EXPECT_EQ(read("s.freeze_panes, s.print_title_rows, s.page_setup.orientation, s.sheet_view.showZeros, "
                   "s.oddHeader.left.text, s.oddHeader.right.text, s.page_margins.left"),
              "A5|$4:$4|landscape|False|Shah && Sons|Page &P of &N|0.15");
    EXPECT_EQ(read("s.HeaderFooter.differentFirst, s.firstHeader.left.text, s.firstHeader.right.text"),
              "True|None|Page &P of &N");
    const QString fitted =
        "bool(s.sheet_properties.pageSetUpPr and s.sheet_properties.pageSetUpPr.fitToPage), "
        "s.page_setup.fitToWidth in (None, 1), s.page_setup.fitToHeight";
    EXPECT_EQ(read(fitted), "False|True|None");

    // A wide report is printed one page wide and as long as it runs.
    book.fit_width = true;
    // The same path is written twice, so the second file must replace the first.
    write_workbook(book, path);
    EXPECT_EQ(read(fitted), "True|True|0");
}

TEST_F(WorkbookFile, AColumnMayHaveItsOwnWidthAndALineItsOwnMerge) {
    book.columns[1].width = 9.7;
    // The closing 3 merges this note over A9:C9, while the other lines keep the book's merge_width
    // of 2.
    book.notes.push_back({"Sale        3", false, "Courier", 10, 3});
    write_workbook(book, path);
    // A file keeps a width with the cell's padding: 9.7 digits of 7 pixels and 5 more make 73 pixels.
    EXPECT_EQ(
        read("round(s.column_dimensions['B'].width * 7), s['A9'].value, s['A9'].font.name, s.merged_cells"),
        "73|Sale        3|Courier|A1:B1 A2:B2 A3:B3 A8:B8 A9:C9");
}

TEST_F(WorkbookFile, ACellMayDepartFromItsColumnsLook) {
    // Looks go by column position, and an empty one leaves the column's look as it is: A5 keeps
    // its 11 points, and B5 takes 8 points yet keeps the rule on its right.
    book.rows[0].looks = {{}, {.points = 8, .right = true}, {.rule_above = true}};
    book.rows[1].looks = {{}, {}, {.rule_below = true, .rule_colour = 0xA80000}};
    book.total_looks = {{.bold = true, .rule_above = true, .rule_colour = 0xA80000}, {}, {.right = true}};
    write_workbook(book, path);
    EXPECT_EQ(
        read("s['A5'].font.sz, s['B5'].font.sz, s['B5'].alignment.horizontal, s['C5'].border.top.style, "
             "s['B5'].border.right.style, s['C6'].border.bottom.style, s['C6'].border.bottom.color.rgb"),
        "11.0|8.0|right|thin|thin|thin|FFA80000");
    // The total row keeps its sum, and takes only the rules that it is given.
    EXPECT_EQ(read("s['A7'].font.b, s['A7'].border.top.style, s['A7'].border.top.color.rgb, "
                   "s['B7'].border.top.style, s['C7'].value, s['C7'].border.top.style, "
                   "s['C7'].border.bottom.style, s['C7'].alignment.horizontal"),
              "True|thin|FFA80000|None|=SUM(C5:C6)|None|None|right");
}

TEST_F(WorkbookFile, ASheetWithoutColumnsHoldsItsFreeRowsAlone) {
    Workbook form{.sheet_name = "Form"};
    // Columns count from 0, so column 4 is E and 11 across from 0 is A1:K1. The formula carries
    // its own result, 12.5 * 2 = 25. The break before row 3 is stored as one after row 2, hence
    // the id 2.
    form.free_rows = {
        {{{.column = 0,
           .value = QString("Form"),
           .across = 11,
           .look = {.points = 16, .bold = true},
           .centred = true}}},
        {{{.column = 0, .value = QString("101"), .format = text_format},
          {.column = 2, .value = 12.5_d, .format = amount_format},
          {.column = 4, .value = Formula{"=C2*2", 25_d}, .look = {.rule_left = true}}}},
        {.cells = {{.column = 0, .value = QString("Next"), .across = 2}}, .page_break_before = true},
    };
    write_workbook(form, path);
    EXPECT_EQ(
        read("s['A1'].value, s['A1'].font.sz, s['A1'].alignment.horizontal, s.merged_cells, s['A2'].value, "
             "s['C2'].value, s['C2'].number_format, s['E2'].value, v['E2'].value, "
             "s['E2'].border.left.style, s['A3'].value, [b.id for b in s.row_breaks.brk], s.freeze_panes"),
        "Form|16.0|center|A1:K1 A3:B3|101|12.5|0.00|=C2*2|25|thin|Next|[2]|None");
}

TEST_F(WorkbookFile, WithAPasswordItIsReallyEncrypted) {
    // With the two entries of the fixture these fill rows 5 to 2006, which puts the total in
    // C2007: 30.35 + 2000 = 2030.35.
    for (int row = 0; row < 2000; ++row)
        book.rows.push_back({{QString::number(row * 7919), 1, Decimal(1)}});
    write_workbook(book, path, "gupt\u0101 9");

    // A ZIP package keeps the names of its parts readable even when their contents are compressed,
    // so a workbook that was not encrypted would show this one.
    EXPECT_FALSE(read_file(path).contains("xl/worksheets"));
    EXPECT_EQ(read("s['A1'].value, v['C2007'].value", "gupt\u0101 9"), "Asha Medicals|2030.35");
}
