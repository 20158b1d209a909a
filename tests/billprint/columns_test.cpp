/*
 * Builds item columns from formats of a few rows and checks the geometry that the table is printed
 * from: edges, starts, separators, the blank item line and the table width. The functions under
 * test share one PrintContext: they read its form, frame and run and leave their results in its
 * columns and copy. build_item_columns runs before the separators are cut, since the cut works on
 * the array that it fills.
 */
#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/width_codes.h"
#include "billprint/format_rows.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using ::testing::ElementsAre;

// Sets only the output kind and the form. A test that needs a preview, a mark or a job card sets
// it on the returned context before it builds.
PrintContext printing(std::vector<format::Row> rows, OutputKind output = OutputKind::TextPrinter) {
    PrintContext context;
    context.run.mdos_wind = output;
    context.form = format::Format("F", std::move(rows));
    return context;
}

std::vector<QString> separators_of(const PrintContext& context) {
    std::vector<QString> separators;
    for (const auto& column : context.columns.dfld_array)
        separators.push_back(column.separators);
    return separators;
}

TEST(ItemColumns, RightEdgesScaleEachColumnByItsOwnPitch) {
    // Width 10 and the bar make 11 characters, which end at 5.5 under the factor 0.5 of 160(MC).
    // The second column adds 10 at factor 1 and ends at 15.5. The starts count unscaled
    // characters, hence 11.
    auto context = printing({RowBuilder('M', "ITEM_NAME", 1).column(10).separators('|').pitch("160(MC)"),
                             RowBuilder('M', "QUANTITY", 2).column(10).pitch("80(N)")});
    build_item_columns(context);
    const auto& array = context.columns.dfld_array;
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(array[0].right_edge, Decimal("5.5"));
    EXPECT_EQ(array[1].right_edge, Decimal("15.5"));
    EXPECT_EQ(array[0].start, 0);
    EXPECT_EQ(array[1].start, 11);
    // The codes of the last pitch stay for the header and the table.
    EXPECT_EQ(context.copy.mprn1_cd, (platform::Codes{platform::Code::Pica, platform::Code::CondenseEnd}));

    const auto rows = context.form.rows();
    auto preview = printing({rows.begin(), rows.end()});
    preview.frame.is_preview = true;
    build_item_columns(preview);
    // A preview leaves the factor at 1, so the edge is 11 + 10 = 21.
    EXPECT_EQ(preview.columns.dfld_array[1].right_edge, 21);
    EXPECT_TRUE(preview.copy.mprn1_cd.empty());
}

TEST(ItemColumns, SeparatorsKeepBarsAndBlankArithmetic) {
    // A takes 1 + 3 + 1 = 5 characters and B takes 1 + 1 + 2 + 1 = 5. The + and * of B only hold
    // their places as blanks, while the bar and the colon are kept.
    auto context = printing({RowBuilder('M', "A", 1).column(3).separators('|').blanks(0, 1),
                             RowBuilder('M', "B", 2).column(2).separators('+', '*').blanks(1, 0),
                             RowBuilder('M', "C", 3).column(0).separators(':')});
    build_item_columns(context);
    EXPECT_THAT(separators_of(context), ElementsAre("|    ", "|         ", "|         :"));
    // A column without a width moves neither character count.
    EXPECT_EQ(context.columns.dos_spc_befo, 10);
    EXPECT_EQ(context.columns.gspc_befo, 9);
    EXPECT_EQ(context.columns.mcnt, 3);
}

TEST(ItemColumns, SecondLineFieldsStandUnderTheirColumns) {
    auto context =
        printing({RowBuilder('M', "A", 1).column(4).separators('|'), RowBuilder('M', "A2", 1, 2).column(3),
                  RowBuilder('M', "B", 2).column(5).separators('|'), RowBuilder('M', "B2", 2, 2).column(2)});
    build_item_columns(context);
    const auto& array = context.columns.dfld_array;
    EXPECT_EQ(array[1].right_edge, array[0].right_edge);
    EXPECT_EQ(array[3].start, array[2].start);
    // For B2, the separators through column A are five characters; A2 has taken three of them, so
    // two blanks remain.
    cut_second_line_separators(context);
    // The first field starts the line; the next gets what remains of the separators through the column
    // before its own, after the three characters that the first took.
    EXPECT_THAT(separators_of(context), ElementsAre("|    ", "", "|    |     ", "  "));
}

TEST(ItemColumns, MarkColumnComesFirst) {
    std::vector<format::Row> rows{RowBuilder('M', "ITEM_NAME", 1).column(10).separators('|').blanks(2, 0)};
    auto text = printing(rows);
    text.copy.m2bat_mrp_symbl = "#";
    build_item_columns(text);
    EXPECT_EQ(text.columns.dfld_array[0].start, 1);
    EXPECT_TRUE(text.columns.dfld_array[0].separators.startsWith(" |  "));

    auto pages = printing(rows, OutputKind::Pages);
    pages.copy.m2bat_mrp_symbl = "#";
    build_item_columns(pages);
    const double letter = measuring_font("COURIER NEW", 10, false).width_of("A");
    // The row names no font, so the letters are measured in Courier New 10.
    EXPECT_DOUBLE_EQ(pages.columns.dfld_array[0].start, 8 + 3 * letter);
}

TEST(ItemColumns, JobCardsTakeTheirColumnsAndTheBlankLineTakesAll) {
    auto context = printing({RowBuilder('M', "SNO", 1).column(3).separators(' ', '|'),
                             RowBuilder('M', "ITEM_NAME", 2).column(10).text("Rs"),
                             RowBuilder('M', "CHARGE", 3).column(6).job_card().blanks(1, 2),
                             RowBuilder('M', "REMARK", 3, 2).column(6)});
    // The kind must be set before the build, because it decides which columns are taken.
    context.frame.mprog = Kind::JobCard;
    build_item_columns(context);
    ASSERT_EQ(context.columns.dfld_array.size(), 2u);
    EXPECT_EQ(context.columns.dfld_array[1].row.fld_name, "CHARGE");
    build_blank_item_line(context);
    // ITEM_NAME is not in the array, yet it takes its 10 characters here and two more for the text
    // "Rs". REMARK stands on the second line and adds nothing.
    EXPECT_EQ(context.columns.mstr_line, "   |" + QString(10 + 2, ' ') + QString(1 + 6 + 2, ' '));
}

TEST(ItemColumns, FormatWithoutColumnsGivesAnEmptyArray) {
    auto context = printing({RowBuilder('U', "MBILL_NO", 1).printed()});
    context.copy.mfont_name = "ARIAL";
    build_item_columns(context);
    build_blank_item_line(context);
    measure_item_table(context);
    EXPECT_TRUE(context.columns.dfld_array.empty());
    EXPECT_EQ(context.columns.mcnt, 0);
    EXPECT_EQ(context.columns.mpixel_used, 0);
    EXPECT_EQ(context.columns.mstr_line, "");
    EXPECT_EQ(context.copy.mfont_name, "ARIAL");
}

TEST(ItemColumns, TableWidthAddsRulesWidthsAndTrailingBlanks) {
    auto row = RowBuilder('M', "ITEM_NAME", 1).column(10).blanks(0, 2).separators(' ', '|');
    row.row.gwid = 100;
    row.row.line_bef = 'Y';
    row.row.line_after = 'Y';
    row.row.font_name = "Arial";
    row.row.font_size = 12;
    auto context = printing({row, RowBuilder('M', "SECOND", 1, 2).column(5)});
    measure_item_table(context);
    const double letter = measuring_font("Arial", 12, false).width_of("A");
    // The two rules add 2 each, gwid adds 100, and blanks and separators add three letters. SECOND
    // is on the second line and does not widen the table.
    EXPECT_DOUBLE_EQ(context.columns.mpixel_used, 2 + 100 + 3 * letter + 2);
    EXPECT_EQ(context.copy.mfont_name, "Arial");
    EXPECT_EQ(context.copy.mfont_size, 12);
}

} // namespace
} // namespace billprint
