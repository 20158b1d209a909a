#include "billprint/column_step.h"
#include "billprint/context.h"
#include "billprint/format_rows.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;

TEST(NumericArrange, DecimalsByTheFormatsWayAndAlignment) {
    struct Case {
        const char* picture;
        const char* value;
        char align;
        int mode;
        const char* shown;
    } const cases[] = {
        {"999.999", "12.5", 'R', 1, " 12.500"}, {"999.999", "12.5", 'R', 0, " 12.500"},
        {"999.999", "12.5", 'R', 3, "   12.5"}, {"999.999", "12", 'R', 1, " 12.000"},
        {"999.999", "12", 'R', 0, "     12"},   {"999.999", "12", 'L', 3, "12     "},
        {"99999", "123", 'C', 0, " 123 "},      {"99999", "1234", 'C', 0, "1234 "},
        {"999", "2.6", 'R', 1, "  3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numeric_arrange(c.picture, Decimal(c.value), c.align, c.mode), c.shown)
            << c.picture << " " << c.value;
}

struct Columns : ::testing::Test {
    PrintContext context;
    rows::Product1 item;
    rows::COrder1 sale;

    QString print(format::Row row, std::vector<format::Row> settings = {}) {
        context.frame.is_preview = true;
        settings.push_back(row);
        context.form = format::Format("F", settings);
        build_item_columns(context);
        context.column = {};
        column_step(context, context.columns.dfld_array.front(),
                    {.row = &sale, .item = &item, .hsn_code = "30049099"});
        return context.column.mfld.text();
    }
};

TEST_F(Columns, TextsAreCutOrPaddedAfterTheirLabels) {
    item.packsize = "10 TAB";
    EXPECT_EQ(print(RowBuilder('M', "PACKSIZE", 1).column(4).separators('|', '|').blanks(1, 2).text("P:")),
              "| P:10 T  |");
    EXPECT_TRUE(context.column.yes_data);
    EXPECT_EQ(print(RowBuilder('M', "HSN_4_CODE", 1).column(0)), "3004 ");
    EXPECT_EQ(print(RowBuilder('M', "NO_SUCH", 1).column(6).separators(':', ';')), ":;");
}

TEST_F(Columns, RatesOfGstLoseTheirDecimalsWhenWhole) {
    sale.gst = 18;
    EXPECT_EQ(print(RowBuilder('M', "GST", 1).column(5).picture("99.99")), "   18");
    EXPECT_EQ(print(RowBuilder('M', "SGST", 1).column(5).picture("99.99")), "    9");
    sale.gst = Decimal("2.5");
    EXPECT_EQ(print(RowBuilder('M', "GST", 1).column(5).picture("99.99")), " 2.50");
    sale.gst = 0;
    EXPECT_EQ(print(RowBuilder('M', "GST", 1).column(5).picture("99.99")), "     ");
    EXPECT_FALSE(context.column.yes_data);
}

TEST_F(Columns, ALongNameEndsInAHyphenAndCarriesItsRest) {
    item.item_name = "PARACETAMOL SYRUP";
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(10)), "PARACETAMO");
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(10), {setting("ITEM_IN_2ND_LN", "1")}),
              "PARACETAM-");
    EXPECT_EQ(context.column.xtext1, "OL SYRUP");
    item.item_name = "ABCDEFGHIJK";
    print(RowBuilder('M', "ITEM_NAME", 1).column(10), {setting("ITEM_IN_2ND_LN", "1")});
    EXPECT_EQ(context.column.xtext1, "JK");
    item.item_name = "ABCDEFGHIJ";
    EXPECT_EQ(print(RowBuilder('M', "ITEM_NAME", 1).column(10), {setting("ITEM_IN_2ND_LN", "1")}),
              "ABCDEFGHIJ");
    EXPECT_EQ(context.column.xtext1, "");
}

TEST_F(Columns, StripsAndLooseUnitsOnlyWithAPicture) {
    sale.case_qnt = 2;
    sale.quantity = Decimal("7.5");
    EXPECT_EQ(print(RowBuilder('M', "STRIP", 1).column(4)), "");
    EXPECT_EQ(print(RowBuilder('M', "STRIP", 1).column(4).picture("9999")), "   2");
    EXPECT_EQ(
        print(RowBuilder('M', "LOOSE", 1).column(6).picture("999.99"), {setting("QNT_W_DEC_ZERO", "3")}),
        "   7.5");
    sale.case_qnt = 0;
    EXPECT_EQ(print(RowBuilder('M', "STRIP", 1).column(4).picture("9999")), "    ");
}

} // namespace
} // namespace billprint
