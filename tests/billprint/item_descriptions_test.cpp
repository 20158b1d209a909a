/*
 * Checks the description lines printed below an item, and how they are read from the narration
 * table. Descriptions are a map from item code to its texts; read_descriptions fills it in one go
 * for a list of codes, and item_descr_prn prints the texts of one item into tprn1 using the
 * columns laid out earlier.
 */
#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/item_descriptions.h"
#include "billprint/format_rows.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using ::testing::ElementsAre;

// Always prints for item 7, so a map without that code stands for an item without a description.
// The context belongs to the caller, who can look at its counters afterwards.
std::vector<QString> describe(std::vector<format::Row> rows, const Descriptions& descriptions,
                              PrintContext& context) {
    context.frame.is_preview = true;
    context.form = format::Format("F", std::move(rows));
    build_item_columns(context);
    item_descr_prn(context, {.item_code = 7, .quantity = 2}, descriptions);
    std::vector<QString> lines;
    for (const auto& line : context.tprn1.lines())
        lines.push_back(line.line.text());
    return lines;
}

TEST(ItemDescriptions, EachLineStandsInTheNameColumnAndTheOthersKeepTheirPlaces) {
    PrintContext context;
    const Descriptions descriptions{{7, {"  Sugar free  ", "A description longer than the column"}}};
    // Widths are 3, 12, 5 and 6 with the picture's 7 for the quantity. Texts are trimmed and then
    // cut to the 12 of the name column, so the second ends at "A descriptio". The closing blanks
    // are GST's separator and the 7 of the quantity.
    EXPECT_THAT(
        describe({RowBuilder('M', "SNO", 1).column(3).separators('|', '|'),
                  RowBuilder('M', "ITEM_NAME", 2).column(12).separators(' ', '|'),
                  RowBuilder('M', "GST", 3).column(5).separators(' ', '|'),
                  RowBuilder('M', "QUANTITY", 4).column(6).picture("9999.99")},
                 descriptions, context),
        // Separators after columns stand as blanks, and a column without a place of its own (GST) keeps only
        // its separators.
        ElementsAre("|    Sugar free   " + QString(1 + 7, ' '), "|    A descriptio " + QString(1 + 7, ' ')));
    // Description lines use up room on the page, so they have to be counted like item lines.
    EXPECT_EQ(context.copy.mline_printed, 2);
    EXPECT_THAT(context.tprn1.lines(), ::testing::Each(::testing::Field(&PrintedLine::portion, 'M')));
}

TEST(ItemDescriptions, WordAndUndescribedItemsGetNone) {
    PrintContext context;
    context.run.word = true;
    // The text is there for item 7, so it is the word flag alone that keeps it from printing.
    EXPECT_TRUE(describe({RowBuilder('M', "ITEM_NAME", 1).column(10)}, {{7, {"x"}}}, context).empty());
    PrintContext plain;
    EXPECT_TRUE(describe({RowBuilder('M', "ITEM_NAME", 1).column(10)}, {{8, {"x"}}}, plain).empty());
}

TEST(ItemDescriptions, ReadOnceForAllTheItems) {
    TestCompany company;
    auto& db = company.db();
    for (const auto& [code, text] : {std::pair(7, "first"), std::pair(8, "other"), std::pair(7, "second")})
        db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('IT', ?, ?)", {code, text});
    db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('SL', 7, 'not an item''s')");
    // Code 9 has no text and gets no entry at all, code 8 was not asked for, and the SL row shares
    // number 7 but is of another type.
    const auto descriptions = read_descriptions(db, {7, 9});
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_THAT(descriptions.at(7), ElementsAre("first", "second"));
}

} // namespace
} // namespace billprint
